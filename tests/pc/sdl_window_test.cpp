// The window front end in a real X server (Xvfb): typed keys reach the DOS prompt, the
// window shows the same picture as a headless run, F12 saves that picture exactly, closing
// ends the machine cleanly, and full screen and back (Alt+Enter) keep the picture whole in
// a window of the right size, with a window manager and without one.
#ifdef ZEMRO_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "child_process.h"
#include "pc/host/png.h"
#include "pc/machine/render.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

using testing::ChildProcess;
using testing::ScratchFolder;

// How long to wait for another process (an X server, a window, a grab showing a change):
// long, as a loaded machine may take its time; a passing test waits only as long as needed.
constexpr double kPatience = 30;

// Polls `done` every 50 ms for at most `seconds`. Only for waiting on other processes
// (an X server starting, a window appearing); no result depends on how long it took.
bool PollUntil(double seconds, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool HaveTool(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb server of its own, stopped at the end. The server picks a free display itself
// and writes its number to its standard output (-displayfd), so tests running side by
// side never share a display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& logs) {
        const fs::path number = logs / "xvfb-display.txt";
        auto server = std::make_unique<ChildProcess>(
            "Xvfb",
            std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten",
                                     "tcp"},
            std::vector<std::pair<std::string, std::string>>{}, logs / "xvfb.txt", number);
        std::string text;
        const bool up = PollUntil(kPatience, [&] {
            text = testing::ReadWholeFile(number);
            return text.find('\n') != std::string::npos || server->Poll();
        });
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        if (up && !server->Poll() && !text.empty()) {
            display_ = ":" + text;
            server_ = std::move(server);
        }
    }
    ~VirtualDisplay() {
        if (server_) server_->Terminate();
    }
    const std::string& name() const { return display_; }  // empty when none could start

    // Runs a shell command against this display; its standard output, or nothing on failure.
    std::optional<std::string> Run(const std::string& command) const {
        FILE* pipe = popen(("DISPLAY=" + display_ + " " + command + " 2>/dev/null").c_str(), "r");
        if (!pipe) return std::nullopt;
        std::string out;
        char buffer[256];
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
        return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
    }

private:
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
};

// A binary PPM (P6, maxval 255) as 0x00RRGGBB pixels.
bool ReadPpm(const fs::path& file, RgbImage& image) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> image.width >> image.height >> maxval;
    if (!in || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0)
        return false;
    in.get();
    std::vector<unsigned char> bytes(static_cast<size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return false;
    image.pixels.resize(bytes.size() / 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = bytes[3 * i] << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
    }
    return true;
}

int ColourDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}

bool CloseColours(uint32_t a, uint32_t b) { return ColourDistance(a, b) <= 8; }

// Whether `shown` at the centre of picture pixel (x, y) is that pixel: its colour, or, where
// the window's linear step blends it with a differing neighbour, nearer its own colour than
// that neighbour's.
bool ShowsPixel(uint32_t shown, const RgbImage& picture, int x, int y) {
    const auto at = [&](int px, int py) {
        px = std::clamp(px, 0, picture.width - 1);
        py = std::clamp(py, 0, picture.height - 1);
        return picture.pixels[static_cast<size_t>(py) * picture.width + px];
    };
    const uint32_t own = at(x, y);
    if (CloseColours(shown, own)) return true;
    bool edge = false;
    for (const uint32_t neighbour : {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) {
        if (neighbour == own) continue;
        edge = true;
        if (ColourDistance(shown, neighbour) <= ColourDistance(shown, own)) return false;
    }
    return edge;
}

// How many pixels of `picture` the window grab shows wrongly. The monitor fills the
// largest centred 4:3 rectangle of the window; each picture pixel is looked up at its
// centre there (see ShowsPixel).
size_t Mismatches(const RgbImage& window, const RgbImage& picture) {
    int w = window.width, h = window.height;
    if (w * 3 > h * 4) w = h * 4 / 3;
    else h = w * 3 / 4;
    const int left = (window.width - w) / 2, top = (window.height - h) / 2;
    size_t wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        const int wy = top + static_cast<int>((y + 0.5) * h / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const int wx = left + static_cast<int>((x + 0.5) * w / picture.width);
            const uint32_t shown = window.pixels[static_cast<size_t>(wy) * window.width + wx];
            wrong += !ShowsPixel(shown, picture, x, y);
        }
    }
    return wrong;
}

bool ReadPicture(const fs::path& file, RgbImage& image) {
    std::string error;
    return ReadPng(file.string(), image, error);
}

// The blinking cursor (an underline of at most three scan lines) may be in either phase
// in a grab: that many pixels may differ.
constexpr size_t kCursorPixels = 3 * 8;

// Trims the line end and blanks from a tool's output.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// A scratch folder with the headless machine's pictures of the DOS prompt before and after
// typing "echo hello", and an Xvfb display to open the window on.
class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"}) {
            if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
        }
        ASSERT_FALSE(folder_.path().empty());
        fs::create_directories(drive_);
        testing::WriteWholeFile(folder_.path() / "keys.txt",
                                "<dump start>echo hello<Enter><dump typed>");
        {
            ChildProcess headless(ZEMRO_PC_BINARY,
                                  {"--frontend=headless", "--drive=C:" + drive_.string(),
                                   "--cd=C:\\", "--keys=" + (folder_.path() / "keys.txt").string(),
                                   "--dump-dir=" + dumps_.string(), "--linger=1"},
                                  testing::IsolatedEnvironment(home_),
                                  folder_.path() / "headless.txt");
            ASSERT_EQ(headless.Wait(), 0)
                << testing::ReadWholeFile(folder_.path() / "headless.txt");
        }
        ASSERT_TRUE(ReadPicture(dumps_ / "start.png", start_));
        ASSERT_TRUE(ReadPicture(dumps_ / "typed.png", typed_));
        ASSERT_GT(Mismatches(typed_, start_), 4 * kCursorPixels) << "the typing must show";

        display_ = std::make_unique<VirtualDisplay>(folder_.path());
        ASSERT_FALSE(display_->name().empty())
            << testing::ReadWholeFile(folder_.path() / "xvfb.txt");
    }

    // The environment of a program on the display.
    std::vector<std::pair<std::string, std::string>> DisplayEnvironment() const {
        auto env = testing::IsolatedEnvironment(home_);
        env.push_back({"DISPLAY", display_->name()});
        return env;
    }

    // Opens the window on the DOS prompt and waits until it shows the prompt.
    void OpenWindow() {
        auto env = DisplayEnvironment();
        env.push_back({"SDL_AUDIODRIVER", "dummy"});
        // The X and D-Bus libraries keep a few allocations to the end of the process; in a
        // sanitized build the leak check would fail the window run for them.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(
            {"ASAN_OPTIONS", (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0"});
        window_ = std::make_unique<ChildProcess>(
            ZEMRO_PC_BINARY,
            std::vector<std::string>{"--frontend=sdl", "--drive=C:" + drive_.string(), "--cd=C:\\"},
            env, errors_);
        ASSERT_TRUE(
            PollUntil(
                kPatience,
                [&] {
                    if (window_->Poll()) return true;
                    id_ = Trimmed(
                        display_->Run("xdotool search --name '^ZEMRO$' | head -n 1").value_or(""));
                    return !id_.empty();
                }) &&
            !window_->Poll())
            << "no window: " << testing::ReadWholeFile(errors_);
        ASSERT_TRUE(WindowShows(start_)) << wrong_ << " pixels differ from the prompt";
    }

    // Whether a grab of the window comes to show `picture`, the monitor filling the largest
    // 4:3 rectangle of the grab; wrong_ and grabbed_ tell the last grab.
    bool WindowShows(const RgbImage& picture) {
        const fs::path grabFile = folder_.path() / "grab.ppm";
        return PollUntil(kPatience, [&] {
            RgbImage grab;
            if (!display_->Run("import -window " + id_ + " -depth 8 ppm:" + grabFile.string()) ||
                !ReadPpm(grabFile, grab)) {
                return false;
            }
            grabbed_ = std::to_string(grab.width) + "x" + std::to_string(grab.height);
            wrong_ = Mismatches(grab, picture);
            return wrong_ <= kCursorPixels;
        });
    }

    // The window's size as the X server has it, "WxH".
    std::string WindowSize() const {
        const std::string shell =
            display_->Run("xdotool getwindowgeometry --shell " + id_).value_or("");
        const auto value = [&](const std::string& name) {
            const size_t at = shell.find(name + "=");
            return at == std::string::npos
                       ? std::string()
                       : shell.substr(at + name.size() + 1,
                                      shell.find('\n', at) - at - name.size() - 1);
        };
        return value("WIDTH") + "x" + value("HEIGHT");
    }

    // Types "echo hello", then Alt+Enter twice: full screen and back. Each time the window
    // must take the size asked for and show the whole picture in it.
    void FullScreenRoundTrip() {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_EQ(WindowSize(), "960x720");
        ASSERT_TRUE(display_->Run("xdotool windowfocus " + id_ + " type --delay 20 'echo hello'"));
        ASSERT_TRUE(display_->Run("xdotool key --delay 20 Return"));
        ASSERT_TRUE(WindowShows(typed_)) << wrong_ << " pixels differ after typing";

        ASSERT_TRUE(display_->Run("xdotool key alt+Return"));
        EXPECT_TRUE(PollUntil(kPatience, [&] { return WindowSize() == "1024x768"; }))
            << WindowSize();
        EXPECT_TRUE(WindowShows(typed_)) << wrong_ << " pixels differ in full screen, " << grabbed_;

        ASSERT_TRUE(display_->Run("xdotool key alt+Return"));
        EXPECT_TRUE(PollUntil(kPatience, [&] { return WindowSize() == "960x720"; }))
            << WindowSize();
        EXPECT_TRUE(WindowShows(typed_))
            << wrong_ << " pixels differ back in the window, " << grabbed_;

        kill(window_->pid(), SIGTERM);
        ASSERT_TRUE(PollUntil(kPatience, [&] { return window_->Poll().has_value(); }));
        EXPECT_EQ(*window_->Poll(), 0) << testing::ReadWholeFile(errors_);
    }

    ScratchFolder folder_{"zemro-window"};
    const fs::path drive_ = folder_.path() / "c", dumps_ = folder_.path() / "dumps";
    const fs::path home_ = folder_.path() / "home", errors_ = folder_.path() / "window.txt";
    RgbImage start_, typed_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<ChildProcess> window_;
    std::string id_, grabbed_;
    size_t wrong_ = 0;
};

TEST_F(SdlWindow, ShowsTypesSavesAndClosesLikeTheHeadlessMachine) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(display_->Run("xdotool windowfocus " + id_ + " type --delay 20 'echo hello'"));
    ASSERT_TRUE(display_->Run("xdotool key --delay 20 Return"));
    ASSERT_TRUE(WindowShows(typed_)) << wrong_ << " pixels differ after typing";

    // A wide window: the monitor stays 4:3, between black bars. Twice the picture's height,
    // so that only the columns go through the linear step's blending.
    ASSERT_TRUE(display_->Run("xdotool windowsize " + id_ + " 980 700"));
    ASSERT_TRUE(WindowShows(typed_)) << wrong_ << " pixels differ in the resized window";

    // F12 saves the picture itself, unscaled: exactly the headless one.
    const fs::path shot = home_ / "data" / "zemro" / "screenshots" / "zemro-0001.png";
    ASSERT_TRUE(display_->Run("xdotool key F12"));
    RgbImage saved;
    ASSERT_TRUE(PollUntil(kPatience, [&] { return ReadPicture(shot, saved); }))
        << testing::ReadWholeFile(errors_);
    EXPECT_EQ(saved.width, typed_.width);
    EXPECT_EQ(saved.height, typed_.height);
    EXPECT_TRUE(saved.pixels == typed_.pixels) << "the screenshot differs from the headless dump";

    // A quit request (as from the window's close button) ends the machine with status 0.
    // SIGTERM, since a shell may have started the test with SIGINT ignored.
    kill(window_->pid(), SIGTERM);
    ASSERT_TRUE(PollUntil(kPatience, [&] { return window_->Poll().has_value(); }));
    EXPECT_EQ(*window_->Poll(), 0) << testing::ReadWholeFile(errors_);
}

// No window manager: nobody takes the full-screen request, so the window does it itself.
TEST_F(SdlWindow, FullScreenAndBackWithoutAWindowManager) { FullScreenRoundTrip(); }

// A small window manager of Debian's that takes full-screen requests.
TEST_F(SdlWindow, FullScreenAndBackUnderAWindowManager) {
    if (!HaveTool("openbox") || !HaveTool("xprop"))
        GTEST_SKIP() << "openbox or xprop is not installed";
    ChildProcess manager("openbox", {}, DisplayEnvironment(), folder_.path() / "openbox.txt");
    ASSERT_TRUE(PollUntil(kPatience,
                          [&] {
                              return manager.Poll() ||
                                     display_->Run("xprop -root _NET_SUPPORTING_WM_CHECK")
                                             .value_or("")
                                             .find("window id") != std::string::npos;
                          }) &&
                !manager.Poll())
        << testing::ReadWholeFile(folder_.path() / "openbox.txt");
    FullScreenRoundTrip();
    manager.Terminate();
}

}  // namespace
}  // namespace pc

#endif  // ZEMRO_HAVE_SDL
