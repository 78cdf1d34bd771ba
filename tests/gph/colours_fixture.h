// The colours menu over a graph screen: the drawing fixture with a front end that hands
// scripted keys over one at a time, only into an empty type-ahead buffer, and lets a
// test look at the screen and the palette each time the program waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../support/scripted_front_end.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "draw_fixture.h"
#include "gph/colours_menu.h"
#include "gph/palettes.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"

namespace zemro::fixture {

using testing::kClickTune;

// One step of a colours script: a key, or "<wait>", which holds the next key back long
// enough for exactly one 0.12-second key time-out to pass.
struct ScriptStep {
    pc::KeyEvent key;
    bool wait = false;
};

// "<Enter>r<wait><Down>" is Enter, r, a wait and Down.
inline std::deque<ScriptStep> ParseColoursKeys(std::string_view script) {
    std::deque<ScriptStep> steps;
    testing::ParseScript(
        script, [&](const pc::KeyEvent& key) { steps.push_back({key}); },
        [&](std::string_view name) {
            if (name != "wait") return false;
            steps.push_back({{}, true});
            return true;
        });
    return steps;
}

class ColoursKeys : public testing::VirtualFrontEnd {
public:
    double holdUntil = 0;
    std::deque<ScriptStep> steps;
    // Called with the number of the key (from 0) just before it is handed over.
    std::function<void(int)> beforeKey;
    int handed = 0;

    void PollInput() override {
        if (pc::KeysBuffered() != 0 || now < holdUntil) return;
        if (steps.empty()) throw testing::ScriptRanOut();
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
