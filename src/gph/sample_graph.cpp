// The small simulated graph drawn in the menu column while a line or plot colour is
// edited, so the colour can be judged on the kind of mark it is used for.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "gph/colour_roles.h"
#include "gph/colours_menu.h"
#include "gph/graph_model.h"
#include "gph/side_columns.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

constexpr int kColumnRight = 109;  // right edge of the lines inside the sample's box
constexpr int kFirstGridRow = 34;
constexpr int kGridStep = 16;
constexpr int kLine65Row = 74;
constexpr int kFreezingRow = 127;
constexpr int kWalkReach = 16;  // how far the median walk may stray from its start
constexpr int kFirstHalfHeight = 27;

constexpr std::string_view kWords[] = {"Simulated", "median", "temperatures"};
constexpr int kWordRows[] = {5, 14, 23};

// rnd: a number from 0 up to (not including) 1.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}
    float operator()() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }
    // floor(rnd * span + offset)
    int Floor(float span, float offset) {
        return static_cast<int>(std::floor((*this)() * span + offset));
    }

private:
    std::minstd_rand engine_;
};

uint32_t ClockSeed() {
    return static_cast<uint32_t>(
        std::fmod(static_cast<double>(pc::Timer()) * 1000.0, 4294967296.0));
}

// A walk of medians from (3, y0) in steps of 4 pixels, each up to 3 rows up or down
// and never more than kWalkReach rows from where it began.
void DrawMedianWalk(Random& rnd, int y0) {
    pc::PSet(3, y0, HistoricalColour);
    int y = y0;
    for (int x = 7; x <= kColumnRight; x += 4) {
        int next = 0;
        do next = rnd.Floor(7, static_cast<float>(y - 3));
        while (std::abs(next - y0) > kWalkReach);
        pc::Line(x - 4, y, x, next, HistoricalColour);
        y = next;
    }
}

// Bars of lows to highs around the medians with their median ticks; each bar's height
// is close to the one before, and each overlaps the one before.
void DrawBars(Random& rnd, int y0) {
    int previousHalf = kFirstHalfHeight;
    int previousLow = 0, previousHigh = 0;
    bool first = true;
    for (int x = 3; x <= kColumnRight; x += 4) {
        int centre = rnd.Floor(49, static_cast<float>(y0 - 24));
        int half = 0;
        do half = rnd.Floor(24, 0) + 3;
        while (std::abs(half - previousHalf) > 12);
        if (first) {
            previousLow = centre - kFirstHalfHeight;
            previousHigh = centre + kFirstHalfHeight;
            first = false;
        }
        while (centre + half < previousLow || centre - half > previousHigh)
            centre = rnd.Floor(49, static_cast<float>(y0 - 24));
        pc::Line(x, centre - half, x, centre + half, OverlayColour);
        pc::Line(x - 1, centre, x + 1, centre, MedianTickColour);
        previousHalf = half;
        previousLow = centre - half;
        previousHigh = centre + half;
    }
}

}  // namespace

void DrawSampleGraph(int bottomRow) {
    Random rnd(ClockSeed());
    ClearMenuColumn();
    pc::Box(0, 2, 110, bottomRow - 1, GridColour);
    for (int i = 0; i < 3; ++i) {
        const std::string_view word = kWords[i];
        GraphText(55 - 4 * static_cast<int>(word.size()), kWordRows[i], HighlightColour, word,
                  false);
    }
    for (int y = kFirstGridRow; y <= bottomRow - 1; y += kGridStep)
        pc::Line(1, y, kColumnRight, y, GridColour, GridLineStyle);
    pc::Line(0, kLine65Row, kColumnRight, kLine65Row, DegreeDayColour, Line65Style);
    pc::Line(0, kFreezingRow, kColumnRight, kFreezingRow, FreezingColour, FreezingLineStyle);

    const int middle = (bottomRow - 34) / 2 + 34;
    const int y0 = rnd.Floor(5, static_cast<float>(middle - 4));
    DrawMedianWalk(rnd, y0);
    DrawBars(rnd, y0);
}

}  // namespace zemro
