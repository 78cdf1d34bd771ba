// Bytes the terminal output writes for screen changes, against the lower bound of one
// byte per changed cell. "ratio" is bytes written / cells changed.
#include <benchmark/benchmark.h>

#include <string>

#include "pc/frontends/tty/tty_graphics.h"
#include "pc/frontends/tty/tty_output.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "pc/text_screen.h"

namespace {

// Fills rows first..last with text in `attr`; `variant` picks one of two texts that
// differ in every cell.
void FillRows(int first, int last, int variant, uint8_t attr) {
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= pc::kTextColumns; ++column) {
            char c = static_cast<char>('a' + (row * 7 + column + variant * 13) % 26);
            pc::PokeCell(row, column, static_cast<uint8_t>(c), attr);
        }
    }
}

// A screen as the programs draw them: title bar, a framed menu in other colours, a hint row.
void FillMenuScreen(int variant) {
    FillRows(1, 25, variant, 0x1E);
    FillRows(1, 1, variant, 0x70);
    for (int row = 6; row <= 18; ++row) {
        for (int column = 20; column <= 60; ++column) {
            uint8_t attr = (column == 22 + variant) ? 0x1F : 0x3F;
            pc::PokeCell(row, column, pc::ScreenChar(row, column), attr);
        }
    }
    FillRows(25, 25, variant, 0x4F);
}

// Paints the first picture, then alternates between two states, counting bytes.
template <typename Change>
void MeasureText(benchmark::State& state, int cellsChanged, Change change) {
    pc::ResetMachine();
    pc::tty::TextPainter painter;
    std::string out;
    change(0);
    painter.Paint(pc::TakePicture(), out);
    size_t bytes = 0;
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        change(variant);
        out.clear();
        painter.Paint(pc::TakePicture(), out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    double perUpdate = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes"] = perUpdate;
    state.counters["ratio"] = perUpdate / cellsChanged;
}

void BM_TtyOneCell(benchmark::State& state) {
    MeasureText(state, 1, [](int variant) { pc::PokeCell(12, 40, variant ? 'x' : 'y', 0x07); });
}
BENCHMARK(BM_TtyOneCell);

void BM_TtyOneRow(benchmark::State& state) {
    MeasureText(state, 80, [](int variant) { FillRows(12, 12, variant, 0x07); });
}
BENCHMARK(BM_TtyOneRow);

void BM_TtyFullScreen(benchmark::State& state) {
    MeasureText(state, 2000, [](int variant) { FillRows(1, 25, variant, 0x07); });
}
BENCHMARK(BM_TtyFullScreen);

void BM_TtyFullMenuScreen(benchmark::State& state) {
    MeasureText(state, 2000, [](int variant) { FillMenuScreen(variant); });
}
BENCHMARK(BM_TtyFullMenuScreen);

// The block picture of graphics: every cell changes colour between two frames.
void BM_TtyBlockFullChange(benchmark::State& state) {
    pc::ResetMachine();
    pc::SetScreenMode(pc::kModeEga640x350);
    int width = 0, height = 0;
    pc::tty::BlockPictureSize(80, 25, width, height);
    pc::tty::BlockPainter painter(pc::tty::ColourDepth::TrueColour);
    std::string out;
    size_t bytes = 0;
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        for (int band = 0; band < 10; ++band) pc::FillBox(0, band * 35, 639, band * 35 + 34, (band + variant) % 16);
        out.clear();
        painter.Paint(pc::TakePicture(), width, height, out);
        bytes += out.size();
    }
    double perUpdate = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes"] = perUpdate;
    state.counters["ratio"] = perUpdate / (width * height);
    pc::ResetMachine();
}
BENCHMARK(BM_TtyBlockFullChange);

}  // namespace
