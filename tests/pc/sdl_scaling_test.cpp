// The window's scaling: the layout arithmetic for typical windows, the picture drawn by the
// window's own scaler read back pixel by pixel, and its redrawing of only what changed.
#ifdef ZEMRO_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pc/frontends/sdl/frame_scaler.h"
#include "pc/frontends/sdl/sdl_scaling.h"

namespace pc::sdl {
namespace {

constexpr int kSourceWidth = 640, kSourceHeight = 350;

TEST(SdlScaling, LayoutsForTypicalWindows) {
    struct Case {
        int w, h;
        WindowScale scale;
        ScaleLayout want;
    };
    const WindowScale S = WindowScale::Sharp, I = WindowScale::Integer;
    const Case cases[] = {
        // Sharp: whole multiples that fit the 4:3 area, then linearly onto all of it.
        {960, 720, S, {1, 2, 640, 700, {0, 0, 960, 720}}},
        {1024, 768, S, {1, 2, 640, 700, {0, 0, 1024, 768}}},
        {1920, 1080, S, {2, 3, 1280, 1050, {240, 0, 1440, 1080}}},
        {640, 480, S, {1, 1, 640, 350, {0, 0, 640, 480}}},
        {900, 500, S, {1, 1, 640, 350, {117, 0, 666, 500}}},
        {320, 240, S, {1, 1, 640, 350, {0, 0, 320, 240}}},
        // Integer: the multiples nearest 4:3 that fit, centred, shown as they are.
        {960, 720, I, {1, 1, 640, 350, {160, 185, 640, 350}}},
        {1024, 768, I, {1, 1, 640, 350, {192, 209, 640, 350}}},
        {1920, 1080, I, {2, 3, 1280, 1050, {320, 15, 1280, 1050}}},
        {2560, 1440, I, {3, 4, 1920, 1400, {320, 20, 1920, 1400}}},
        {640, 480, I, {1, 1, 640, 350, {0, 65, 640, 350}}},
        {1400, 360, I, {1, 1, 640, 350, {380, 5, 640, 350}}},
        // Smaller than the source: no whole multiple fits, shrunk as the sharp layout does.
        {320, 240, I, {1, 1, 640, 350, {0, 0, 320, 240}}},
    };
    for (const Case& c : cases) {
        const ScaleLayout got = ComputeScaleLayout(c.w, c.h, kSourceWidth, kSourceHeight, c.scale);
        EXPECT_EQ(got, c.want) << c.w << "x" << c.h << (c.scale == I ? " integer" : " sharp")
                               << ": factors " << got.factorX << "x" << got.factorY << ", middle "
                               << got.middleWidth << "x" << got.middleHeight << ", destination "
                               << got.destination.x << "," << got.destination.y << " "
                               << got.destination.w << "x" << got.destination.h;
    }
}

// One-pixel white lines on every fourth column and row, black between them.
RgbImage GridPicture() {
    RgbImage image;
    image.width = kSourceWidth;
    image.height = kSourceHeight;
    image.pixels.resize(static_cast<size_t>(kSourceWidth) * kSourceHeight);
    for (int y = 0; y < kSourceHeight; ++y) {
        for (int x = 0; x < kSourceWidth; ++x) {
            image.pixels[static_cast<size_t>(y) * kSourceWidth + x] =
                x % 4 == 0 || y % 4 == 0 ? 0xFFFFFF : 0x000000;
        }
    }
    return image;
}

// The window's drawing of `picture` into a w x h output, as 0x00RRGGBB pixels.
std::vector<uint32_t> DrawScaled(const RgbImage& picture, int w, int h, WindowScale scale) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xABCDEF);
    FrameScaler scaler(scale);
    scaler.Take(picture);
    scaler.Draw(w, h, pixels.data(), w);
    return pixels;
}

// How one line of output across the grid's lines looks.
struct Profile {
    std::vector<int> whiteRuns, blackRuns;  // widths of the runs above and below half white
    double inkError = 0;    // largest |light of one line - its expected width|, in pixels
    int blurredEdges = 0;   // most pixels neither black nor white around one line
    int partialPixels = 0;  // pixels neither black nor white in all
};

// `light`: brightness 0..1 of the output pixels across the destination, through
// `lines` source lines (every fourth source pixel) at `scale` output pixels per source pixel.
Profile Measure(const std::vector<double>& light, int lines, double scale) {
    Profile p;
    int run = 0;
    for (size_t i = 0; i < light.size(); ++i) {
        ++run;
        const bool white = light[i] > 0.5;
        if (i + 1 == light.size() || white != (light[i + 1] > 0.5)) {
            (white ? p.whiteRuns : p.blackRuns).push_back(run);
            run = 0;
        }
    }
    for (int line = 0; line < lines; ++line) {
        // From the middle of the gap before the line to the middle of the gap after it.
        const int from = std::max(0, static_cast<int>(std::lround((4 * line - 1.5) * scale)));
        const int to = std::min(static_cast<int>(light.size()),
                                static_cast<int>(std::lround((4 * line + 2.5) * scale)));
        double ink = 0;
        int blurred = 0;
        for (int i = from; i < to; ++i) {
            ink += light[i];
            blurred += light[i] > 0.04 && light[i] < 0.96;
        }
        p.inkError = std::max(p.inkError, std::abs(ink - scale));
        p.blurredEdges = std::max(p.blurredEdges, blurred);
    }
    for (double v : light) p.partialPixels += v > 0 && v < 1;
    return p;
}

int Spread(const std::vector<int>& runs) {
    const auto [low, high] = std::minmax_element(runs.begin(), runs.end());
    return *high - *low;
}

TEST(SdlScaling, OnePixelLinesKeepOneWidthAcrossTheImage) {
    struct Case {
        int w, h;
        WindowScale scale;
    };
    const Case cases[] = {
        {960, 720, WindowScale::Sharp},     {1024, 768, WindowScale::Sharp},
        {1920, 1080, WindowScale::Sharp},   {960, 720, WindowScale::Integer},
        {1920, 1080, WindowScale::Integer},
    };
    const RgbImage grid = GridPicture();
    for (const Case& c : cases) {
        const bool integer = c.scale == WindowScale::Integer;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (integer ? " integer" : " sharp"));
        const std::vector<uint32_t> out = DrawScaled(grid, c.w, c.h, c.scale);
        const ScaleLayout layout =
            ComputeScaleLayout(c.w, c.h, kSourceWidth, kSourceHeight, c.scale);
        const Rect& d = layout.destination;
        const auto light = [&](int x, int y) {
            return (out[static_cast<size_t>(y) * c.w + x] >> 8 & 0xFF) / 255.0;
        };
        // Black around the picture.
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const bool inside = x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h;
                if (!inside) {
                    ASSERT_EQ(out[static_cast<size_t>(y) * c.w + x], 0u) << x << "," << y;
                }
            }
        }
        // Across the vertical lines along source rows between horizontal ones, and the other way.
        const double scaleX = static_cast<double>(d.w) / kSourceWidth;
        const double scaleY = static_cast<double>(d.h) / kSourceHeight;
        for (int sourceRow : {2, 174, 346}) {
            const int y = d.y + static_cast<int>((sourceRow + 0.5) * scaleY);
            std::vector<double> across;
            for (int x = d.x; x < d.x + d.w; ++x) across.push_back(light(x, y));
            const Profile p = Measure(across, kSourceWidth / 4, scaleX);
            SCOPED_TRACE("across source row " + std::to_string(sourceRow));
            ASSERT_EQ(p.whiteRuns.size(), static_cast<size_t>(kSourceWidth / 4));
            if (integer) {
                EXPECT_EQ(p.partialPixels, 0);
                EXPECT_EQ(Spread(p.whiteRuns), 0);
                EXPECT_EQ(p.whiteRuns.front(), layout.factorX);
                EXPECT_EQ(Spread(p.blackRuns), 0);
            } else {
                EXPECT_LE(Spread(p.whiteRuns), 1);
                EXPECT_LE(Spread(p.blackRuns), 1);
                EXPECT_LE(p.inkError, 0.35);
                EXPECT_LE(p.blurredEdges, 4);
            }
        }
        for (int sourceColumn : {2, 318, 638}) {
            const int x = d.x + static_cast<int>((sourceColumn + 0.5) * scaleX);
            std::vector<double> down;
            for (int y = d.y; y < d.y + d.h; ++y) down.push_back(light(x, y));
            const Profile p = Measure(down, (kSourceHeight + 3) / 4, scaleY);
            SCOPED_TRACE("down source column " + std::to_string(sourceColumn));
            ASSERT_EQ(p.whiteRuns.size(), static_cast<size_t>((kSourceHeight + 3) / 4));
            if (integer) {
                EXPECT_EQ(p.partialPixels, 0);
                EXPECT_EQ(Spread(p.whiteRuns), 0);
                EXPECT_EQ(p.whiteRuns.front(), layout.factorY);
            } else {
                EXPECT_LE(Spread(p.whiteRuns), 1);
                EXPECT_LE(p.inkError, 0.35);
                EXPECT_LE(p.blurredEdges, 4);
            }
        }
    }
}

TEST(SdlScaling, AxisTapsSampleAtPixelCentresClampedAtTheEdges) {
    // 960 columns of a 640-pixel source through a middle of the same 640: pixel centres
    // land at u = (d + 0.5) * 2 / 3 - 0.5 of the source.
    const std::vector<Tap> wide = AxisTaps(960, 640, 1);
    EXPECT_EQ(wide[0], (Tap{0, 0, 0}));    // clamped at the edge
    EXPECT_EQ(wide[1], (Tap{0, 1, 128}));  // u = 0.5
    EXPECT_EQ(wide[2], (Tap{1, 2, 43}));   // u = 1.17
    EXPECT_EQ(wide[3], (Tap{1, 2, 213}));  // u = 1.83
    EXPECT_EQ(wide[959], (Tap{639, 639, 0}));
    // 720 rows of 350 through a middle of 700: blends only across a source row's edge.
    const std::vector<Tap> tall = AxisTaps(720, 350, 2);
    for (int y = 0; y < 720; ++y) {
        const Tap& t = tall[y];
        ASSERT_TRUE(t.weight == 0 ? t.first == t.second : t.second == t.first + 1) << y;
    }
    EXPECT_EQ(tall[719], (Tap{349, 349, 0}));
    // A middle as large as the output: whole multiples, no blend.
    const std::vector<Tap> exact = AxisTaps(1280, 640, 2);
    EXPECT_EQ(exact[5], (Tap{2, 2, 0}));
    EXPECT_EQ(exact[1279], (Tap{639, 639, 0}));
}

// A picture changed in a few pixels is redrawn in those pixels' rectangles only, and the
// window then holds exactly what a whole drawing of the new picture gives.
TEST(SdlScaling, AChangedPictureRedrawsOnlyItsChangedRectangles) {
    struct Case {
        int w, h;
        WindowScale scale;
    };
    const Case cases[] = {{960, 720, WindowScale::Sharp},
                          {1920, 1080, WindowScale::Sharp},
                          {1024, 768, WindowScale::Integer},
                          {500, 300, WindowScale::Sharp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RgbImage picture = GridPicture();
        FrameScaler scaler(c.scale);
        std::vector<uint32_t> window(static_cast<size_t>(c.w) * c.h, 0xABCDEF);
        scaler.Take(picture);
        const std::vector<Rect> first = scaler.Draw(c.w, c.h, window.data(), c.w);
        EXPECT_EQ(first, (std::vector<Rect>{{0, 0, c.w, c.h}})) << "the first drawing is whole";

        // Nothing changed: nothing drawn.
        scaler.Take(picture);
        EXPECT_TRUE(scaler.Draw(c.w, c.h, window.data(), c.w).empty());

        // A block of 3x2 pixels and a single pixel far from it.
        for (int y = 100; y < 102; ++y) {
            for (int x = 200; x < 203; ++x)
                picture.pixels[static_cast<size_t>(y) * kSourceWidth + x] = 0xFF0000;
        }
        picture.pixels[300 * kSourceWidth + 600] = 0x00FF00;
        const std::vector<uint32_t> before = window;
        scaler.Take(picture);
        const std::vector<Rect> redrawn = scaler.Draw(c.w, c.h, window.data(), c.w);
        ASSERT_EQ(redrawn.size(), 2u);
        const ScaleLayout layout =
            ComputeScaleLayout(c.w, c.h, kSourceWidth, kSourceHeight, c.scale);
        const double sx = static_cast<double>(layout.destination.w) / kSourceWidth;
        const double sy = static_cast<double>(layout.destination.h) / kSourceHeight;
        for (const Rect& r : redrawn) {
            // Each about as large as the pixels it shows: at most one output pixel of blend around.
            EXPECT_LE(r.w, (r.x < layout.destination.x + 400 * sx ? 3 : 1) * sx + 3)
                << r.x << "," << r.y;
            EXPECT_LE(r.h, (r.y < layout.destination.y + 200 * sy ? 2 : 1) * sy + 3)
                << r.x << "," << r.y;
        }
        const std::vector<uint32_t> whole = DrawScaled(picture, c.w, c.h, c.scale);
        size_t outside = 0, wrong = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const size_t i = static_cast<size_t>(y) * c.w + x;
                wrong += window[i] != whole[i];
                const bool inRect = std::any_of(redrawn.begin(), redrawn.end(), [&](const Rect& r) {
                    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                });
                outside += !inRect && window[i] != before[i];
            }
        }
        EXPECT_EQ(wrong, 0u) << "the window differs from a whole drawing";
        EXPECT_EQ(outside, 0u) << "pixels outside the rectangles changed";

        // Another window size: drawn whole again.
        std::vector<uint32_t> larger(static_cast<size_t>(c.w + 10) * c.h);
        EXPECT_EQ(scaler.Draw(c.w + 10, c.h, larger.data(), c.w + 10),
                  (std::vector<Rect>{{0, 0, c.w + 10, c.h}}));
        EXPECT_EQ(larger, DrawScaled(picture, c.w + 10, c.h, c.scale));
    }
}

}  // namespace
}  // namespace pc::sdl

#endif  // ZEMRO_HAVE_SDL
