// GLOBUS3D: runs for its time on the virtual clock, shows a shaded turning globe, ends on
// a key, and gives the text screen back exactly as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "fake_front_end.h"
#include "globus/globus.h"
#include "pc/host/png.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// What a picture shows: lit pixels, and the distinct shades of blue and green among them.
struct Census {
    size_t lit = 0;
    std::set<uint32_t> blues, greens;
};

Census TakeCensus(const RgbImage& image) {
    Census census;
    for (const uint32_t rgb : image.pixels) {
        if (rgb == 0) continue;
        ++census.lit;
        const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (b > r && b > g) census.blues.insert(rgb);
        if (g > r && g > b) census.greens.insert(rgb);
    }
    return census;
}

// A globe of shaded ocean and land covering a good part of the screen.
void ExpectShadedGlobe(const RgbImage& image, const std::string& what) {
    const Census census = TakeCensus(image);
    EXPECT_GT(census.lit, image.pixels.size() / 5) << what;
    EXPECT_GE(census.blues.size(), 3u) << what << ": shades of ocean";
    EXPECT_GE(census.greens.size(), 2u) << what << ": shades of land";
}

// The text state the program must give back.
struct TextState {
    std::vector<uint8_t> cells;  // character and attribute of every cell of both pages
    int rows, activePage, visiblePage, cursorRow, cursorColumn, foreground, background;
    bool cursorVisible;
    bool operator==(const TextState&) const = default;
};

TextState CaptureText() {
    TextState state{};
    state.rows = TextRows();
    state.activePage = ActivePage();
    state.visiblePage = VisiblePage();
    for (int page = 0; page < 2; ++page) {
        SetActivePage(page);
        for (int row = 1; row <= state.rows; ++row) {
            for (int column = 1; column <= kTextColumns; ++column) {
                state.cells.push_back(ScreenChar(row, column));
                state.cells.push_back(ScreenAttr(row, column));
            }
        }
    }
    SetActivePage(state.activePage);
    state.cursorRow = CursorRow();
    state.cursorColumn = CursorColumn();
    state.cursorVisible = CursorVisible();
    state.foreground = ForegroundColour();
    state.background = BackgroundColour();
    return state;
}

// A screen that is not the power-on one: both pages written, blinking colours, the cursor
// shown somewhere in the middle, and page 1 active while page 0 is shown.
void PaintTextScreen(int rows) {
    ASSERT_TRUE(SetTextRows(rows));
    for (int page = 1; page >= 0; --page) {
        SetActivePage(page);
        Color(14, 1);
        Cls();
        for (int row = 1; row <= rows; row += 3) {
            Locate(row, 1 + row % 50);
            Color(row % 16 + (row % 2 ? 16 : 0), page + 2);
            Print(page ? "second page \xDB\xB1" : "WEATHER \x01 HISTOGRAPH");
        }
    }
    SetVisiblePage(0);
    SetActivePage(1);
    Color(27, 3);
    Locate(rows / 2, 34);
    ShowCursor(true);
}

class Globus3d : public ::testing::Test {
protected:
    void SetUp() override {
        AttachFrontEnd(nullptr);
        ResetMachine();
        SetAdapter(Adapter::Ega);
    }
    void TearDown() override {
        ResetMachine();
        SetAdapter(Adapter::Ega);
    }
};

TEST_F(Globus3d, RunsForItsTimeAndGivesBackTheTextScreen) {
    struct Case {
        const char* tail;
        int rows;
        double seconds;
    } const cases[] = {
        {"/T1", 25, 1}, {" /t2", 43, 2}, {"X /T3 Y", 25, 3},
        {"/T0", 25, 0}, {"", 25, 8},     {"/Tx", 25, 8},
    };
    for (const Case& c : cases) {
        PaintTextScreen(c.rows);
        const TextState before = CaptureText();
        const double start = Uptime();
        EXPECT_EQ(Globus3dMain(c.tail), 0) << c.tail;
        // Frames come every 1/15 s; the show ends at the first frame past its time.
        EXPECT_NEAR(Uptime() - start, c.seconds, 1.0 / 15) << c.tail;
        EXPECT_EQ(ScreenModeNow(), kModeText) << c.tail;
        EXPECT_TRUE(CaptureText() == before) << c.tail << ": the text screen changed";
    }
}

TEST_F(Globus3d, RefusedGraphicsEndsAtOnceAndLeavesTheScreenAlone) {
    for (const Adapter adapter : {Adapter::Cga, Adapter::Mono}) {
        SetAdapter(adapter);
        PaintTextScreen(25);
        const TextState before = CaptureText();
        const double start = Uptime();
        EXPECT_EQ(Globus3dMain("/T8"), 1);
        EXPECT_EQ(Uptime(), start);
        EXPECT_TRUE(CaptureText() == before);
    }
}

TEST_F(Globus3d, AKeyEndsItEarlyAndIsTakenByIt) {
    PaintTextScreen(25);
    const TextState before = CaptureText();
    PushKey(BiosKey(kScanSpace, 0, ' '));
    const double start = Uptime();
    EXPECT_EQ(Globus3dMain("/T8"), 0);
    EXPECT_LT(Uptime() - start, 0.2);
    EXPECT_FALSE(KeyReady());
    EXPECT_TRUE(CaptureText() == before);
}

// Records the graphics frames the machine presents.
class FrameRecorder : public testing::FakeFrontEnd {
public:
    std::vector<RgbImage> frames;
    void Present(const Picture& picture) override {
        if (picture.mode == kModeEga640x350) frames.push_back(Render(picture));
    }
};

TEST_F(Globus3d, ShowsAShadedGlobeThatTurns) {
    FrameRecorder recorder;
    testing::ScopedFrontEnd attached(recorder);
    EXPECT_EQ(Globus3dMain("/T1"), 0);
    ASSERT_GE(recorder.frames.size(), 10u);
    ExpectShadedGlobe(recorder.frames.front(), "first frame");
    ExpectShadedGlobe(recorder.frames.back(), "last frame");

    const RgbImage& first = recorder.frames.front();
    const RgbImage& last = recorder.frames.back();
    ASSERT_EQ(first.pixels.size(), last.pixels.size());
    size_t changed = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) changed += first.pixels[i] != last.pixels[i];
    EXPECT_GT(changed, first.pixels.size() / 100) << "the globe did not turn";
}

// Sees the picture only around one moment, as a scripted run with one dump does
// (a moment below 0: every moment, as a window does).
class GlanceRecorder : public FrameRecorder {
public:
    explicit GlanceRecorder(double glanceAt) : glanceAt_(glanceAt) {}
    std::vector<double> times;  // when each recorded frame was presented
    void Present(const Picture& picture) override {
        FrameRecorder::Present(picture);
        times.resize(frames.size(), now);
    }
    bool PictureSeenWithin(double seconds) override {
        return glanceAt_ < 0 || (now <= glanceAt_ && glanceAt_ <= now + seconds);
    }

private:
    double glanceAt_;
};

TEST_F(Globus3d, FramesNobodySeesAreNotDrawnAndTheSeenOneIsExact) {
    GlanceRecorder window(-1), glance(0.5);
    for (GlanceRecorder* recorder : {&window, &glance}) {
        testing::ScopedFrontEnd attached(*recorder);
        EXPECT_EQ(Globus3dMain("/T1"), 0);
    }
    ASSERT_GE(window.frames.size(), 10u);
    ASSERT_EQ(glance.frames.size(), 2u) << "the backdrop, then the one frame the glance sees";
    const double shownAt = glance.times.back();
    EXPECT_LE(shownAt, 0.5);
    EXPECT_GT(shownAt, 0.5 - 1.0 / 15);
    const auto same = std::find_if(window.times.begin(), window.times.end(),
                                   [&](double t) { return std::abs(t - shownAt) < 1e-9; });
    ASSERT_NE(same, window.times.end());
    EXPECT_TRUE(window.frames[static_cast<size_t>(same - window.times.begin())].pixels ==
                glance.frames.back().pixels);
}

TEST(Globus3dBinary, HeadlessRunEndsByItselfAfterShowingTheGlobe) {
    testing::ScratchFolder folder("zemro-globus");
    const fs::path drive = folder.path() / "c", dumps = folder.path() / "dumps";
    fs::create_directories(drive);
    testing::WriteWholeFile(folder.path() / "keys.txt", "<wait 1><dump globe>");
    testing::ChildProcess run(ZEMRO_PC_BINARY,
                              {"--frontend=headless", "--drive=C:" + drive.string(), "--cd=C:\\",
                               "--keys=" + (folder.path() / "keys.txt").string(),
                               "--dump-dir=" + dumps.string(), "--linger=30", "GLOBUS3D", "/T3"},
                              testing::IsolatedEnvironment(folder.path() / "home"),
                              folder.path() / "errors.txt");
    EXPECT_EQ(run.Wait(), 0) << testing::ReadWholeFile(folder.path() / "errors.txt");

    RgbImage globe;
    std::string error;
    ASSERT_TRUE(ReadPng((dumps / "globe.png").string(), globe, error)) << error;
    ExpectShadedGlobe(globe, "dump during the run");

    // It ended by itself (before the linger time) and left the text screen behind.
    RgbImage final;
    ASSERT_TRUE(ReadPng((dumps / "final.png").string(), final, error)) << error;
    EXPECT_EQ(final.height, 350);
    EXPECT_LT(TakeCensus(final).lit, final.pixels.size() / 20);
}

}  // namespace
}  // namespace pc
