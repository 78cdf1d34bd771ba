// The colours menu over a graph screen: the drawing fixture with a front end that hands
// scripted keys over one at a time, only into an empty type-ahead buffer, and lets a
// test look at the screen and the palette each time the program waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/database_tables.h"
#include "core/settings.h"
#include "draw_fixture.h"
#include "gph/colours_menu.h"
#include "gph/palettes.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace zemro::fixture {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";

// Key names of the scripts: "<Enter>r<Down>" is Enter, r, Down. "<wait>" holds the next
// key back long enough for exactly one 0.12-second key time-out to pass.
struct ColoursKeyName {
    std::string_view name;
    uint8_t scan, shift, ascii;
};
inline constexpr ColoursKeyName kColoursKeyNames[] = {
    {"Enter", pc::kScanEnter, 0, 13}, {"Esc", pc::kScanEsc, 0, 27},  {"Tab", pc::kScanTab, 0, 9},
    {"S-Tab", pc::kScanTab, pc::kShiftLeft, 0}, {"Bksp", pc::kScanBackspace, 0, 8},
    {"Up", pc::kScanUp, 0, 0},        {"Down", pc::kScanDown, 0, 0},  {"Home", pc::kScanHome, 0, 0},
    {"End", pc::kScanEnd, 0, 0},      {"PgUp", pc::kScanPgUp, 0, 0},  {"PgDn", pc::kScanPgDn, 0, 0},
    {"Ins", pc::kScanIns, 0, 0},      {"Del", pc::kScanDel, 0, 0},
};

struct ScriptStep {
    pc::KeyEvent key;
    bool wait = false;
};

inline std::deque<ScriptStep> ParseColoursKeys(std::string_view script) {
    std::deque<ScriptStep> steps;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            steps.push_back({pc::BiosKey(0, 0, static_cast<uint8_t>(script[i]))});
            continue;
        }
        const std::size_t end = script.find('>', i);
        if (end == std::string_view::npos) throw std::invalid_argument(std::string(script));
        const std::string_view name = script.substr(i + 1, end - i - 1);
        if (name == "wait") {
            steps.push_back({{}, true});
        } else {
            const auto* key = std::find_if(std::begin(kColoursKeyNames), std::end(kColoursKeyNames),
                                           [&](const ColoursKeyName& k) { return k.name == name; });
            if (key == std::end(kColoursKeyNames)) throw std::invalid_argument(std::string(name));
            steps.push_back({pc::BiosKey(key->scan, key->shift, key->ascii)});
        }
        i = end;
    }
    return steps;
}

class ColoursKeys : public pc::FrontEnd {
public:
    double now = 0;
    double holdUntil = 0;
    std::deque<ScriptStep> steps;
    std::vector<std::string> tunes;
    // Called with the number of the key (from 0) just before it is handed over.
    std::function<void(int)> beforeKey;
    int handed = 0;

    double Seconds() override { return now; }
    void PollInput() override {
        if (pc::KeysBuffered() != 0 || now < holdUntil) return;
        if (steps.empty()) throw std::runtime_error("the program asked for a key after the script ended");
        const ScriptStep step = steps.front();
        steps.pop_front();
        if (step.wait) {
            // Past one 0.12-second time-out, short of a second one.
            holdUntil = now + 0.18;
            return;
        }
        if (beforeKey) beforeKey(handed);
        ++handed;
        pc::PushKey(step.key);
    }
    void Wait(double seconds) override {
        if (seconds > 0) now += seconds;
    }
    void Present(const pc::Picture&) override {}
    void PlayTones(std::string_view mml, const pc::Tune&) override { tunes.emplace_back(mml); }
};

// The default graph palette on the colour scheme, a striped picture under the menu
// and no colours-menu item remembered.
class ColoursTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        pc::AttachFrontEnd(&keys_);
        BuildPalettes(2);
        Settings.ColourScheme = 0;
        ColoursMenuItem = 0;
        for (int y = 0; y < 350; y += 2) pc::Line(0, y, 639, y, 1 + y % 9);
        ApplyPalette(GraphPalette);
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        DrawTest::TearDown();
    }

    // Sets the keys of the next run; `look` sees the screen while key n is awaited.
    void Script(std::string_view script, std::function<void(int)> look = {}) {
        keys_.steps = ParseColoursKeys(script);
        keys_.beforeKey = std::move(look);
        keys_.handed = 0;
        keys_.holdUntil = keys_.now;
        keys_.tunes.clear();
    }
    int KeysLeft() const { return static_cast<int>(keys_.steps.size()); }

    static std::vector<int> DisplayPalette() {
        std::vector<int> entries;
        for (int a = 0; a < kPaletteEntries; ++a) entries.push_back(pc::PaletteEntry(a));
        return entries;
    }
    static std::vector<int> Entries(const int16_t (&palette)[kPaletteEntries]) {
        return {std::begin(palette), std::end(palette)};
    }
    static std::vector<uint8_t> Pixels() {
        const uint8_t* frame = pc::FrameBuffer();
        return {frame, frame + 640 * 350};
    }

    ColoursKeys keys_;
};

}  // namespace zemro::fixture
