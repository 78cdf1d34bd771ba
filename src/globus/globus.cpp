// GLOBUS3D: shows the globe turning for a while, then gives the text screen back.
#include "globus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "globe_view.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

namespace {

constexpr double kDefaultSeconds = 8;
constexpr double kLongestSeconds = 3600;
constexpr double kFrameSeconds = 1.0 / 15;
constexpr double kDegreesPerSecond = 30;  // a full turn in twelve seconds
constexpr double kFirstLongitude = 20;    // Europe and Africa face the viewer at first
constexpr int kTitleRow = 22;
constexpr std::string_view kTitle = "ZEMRO";

// The seconds of "/Tn" in the tail (letter case free); the default when it is absent
// or not a number.
double ShowSeconds(const std::string& tail) {
    for (size_t i = 0; i + 1 < tail.size(); ++i) {
        if (tail[i] != '/' || std::toupper(static_cast<unsigned char>(tail[i + 1])) != 'T')
            continue;
        double seconds = 0;
        size_t j = i + 2;
        for (; j < tail.size() && std::isdigit(static_cast<unsigned char>(tail[j])); ++j) {
            seconds = std::min(kLongestSeconds, seconds * 10 + (tail[j] - '0'));
        }
        return j > i + 2 ? seconds : kDefaultSeconds;
    }
    return kDefaultSeconds;
}

// The text screen as the demonstration found it: both pages, cursor and colours.
struct TextScreen {
    bool valid = false;  // the screen was in text mode
    int rows = 25;
    std::array<std::vector<uint8_t>, 2> chars, attrs;  // per page, row by row
    int activePage = 0, visiblePage = 0;
    int cursorRow = 1, cursorColumn = 1;
    bool cursorVisible = false;
    int foreground = 7, background = 0;
};

TextScreen SaveTextScreen() {
    TextScreen saved;
    if (pc::ScreenModeNow() != pc::kModeText) return saved;
    saved.valid = true;
    saved.rows = pc::TextRows();
    saved.activePage = pc::ActivePage();
    saved.visiblePage = pc::VisiblePage();
    for (int page = 0; page < 2; ++page) {
        pc::SetActivePage(page);
        for (int row = 1; row <= saved.rows; ++row) {
            for (int column = 1; column <= pc::kTextColumns; ++column) {
                saved.chars[page].push_back(pc::ScreenChar(row, column));
                saved.attrs[page].push_back(pc::ScreenAttr(row, column));
            }
        }
    }
    pc::SetActivePage(saved.activePage);
    saved.cursorRow = pc::CursorRow();
    saved.cursorColumn = pc::CursorColumn();
    saved.cursorVisible = pc::CursorVisible();
    saved.foreground = pc::ForegroundColour();
    saved.background = pc::BackgroundColour();
    return saved;
}

void RestoreTextScreen(const TextScreen& saved) {
    pc::SetScreenMode(pc::kModeText);
    if (!saved.valid) return;
    if (saved.rows != pc::TextRows()) pc::SetTextRows(saved.rows);
    for (int page = 0; page < 2; ++page) {
        pc::SetActivePage(page);
        size_t i = 0;
        for (int row = 1; row <= saved.rows; ++row) {
            for (int column = 1; column <= pc::kTextColumns; ++column, ++i) {
                pc::PokeCell(row, column, saved.chars[page][i], saved.attrs[page][i]);
            }
        }
    }
    pc::SetVisiblePage(saved.visiblePage);
    pc::SetActivePage(saved.activePage);
    pc::Color(saved.foreground, saved.background);
    pc::Locate(saved.cursorRow, saved.cursorColumn);
    pc::ShowCursor(saved.cursorVisible);
}

void DrawTitle() {
    pc::Color(15);
    pc::Locate(kTitleRow, 41 - static_cast<int>(kTitle.size()) / 2);  // centred
    pc::Print(kTitle);
}

}  // namespace

int Globus3dMain(const std::string& tail) {
    const double seconds = ShowSeconds(tail);
    const TextScreen saved = SaveTextScreen();
    if (!pc::SetScreenMode(pc::kModeEga640x350)) return 1;

    const globus::GlobeGeometry globe;
    const globus::GlobeView view(globe);
    globus::SetGlobePalette();
    globus::DrawBackdrop(globe);
    DrawTitle();

    // Frames are paced against the start, so slow drawing does not stretch the show.
    const double start = pc::Uptime();
    for (int frame = 1;; ++frame) {
        const double elapsed = pc::Uptime() - start;
        // A frame is drawn only when it may be seen before the next one replaces it.
        if (pc::PictureSeenWithin(kFrameSeconds))
            view.Draw(kFirstLongitude - kDegreesPerSecond * elapsed);
        const double due = std::min(seconds, frame * kFrameSeconds);
        pc::Delay(std::max(0.0, due - (pc::Uptime() - start)));
        if (!pc::InKey().empty()) break;
        if (pc::Uptime() - start >= seconds - 1e-9) break;
    }

    RestoreTextScreen(saved);
    return 0;
}
