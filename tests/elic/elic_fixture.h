// In-process tests of the locality, picker and shell screens: drive C: on a scratch
// folder with DataDirectory C:\, and a front end that hands over scripted keys one at a
// time, only into an empty type-ahead buffer, with checks that run at chosen points.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../core/core_fixture.h"
#include "../support/scripted_front_end.h"
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/localities.h"
#include "elic/pickers.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/menu_engine.h"

namespace zemro::elic_test {

using testing::kAlertTune;
using testing::kClickTune;

// One step of a script: a key to hand over, or a check to run when the program next
// waits for a key.
struct ScriptStep {
    pc::KeyEvent key;
    std::function<void()> check;
};

class ScriptFeed : public fixture::KeyFeed {
public:
    std::deque<ScriptStep> steps;
    std::function<void()> pauseCheck;  // runs at the next pause of half a second or more

    void PollInput() override {
        if (pc::KeysBuffered() != 0) return;
        while (!steps.empty() && steps.front().check) {
            const std::function<void()> check = std::move(steps.front().check);
            steps.pop_front();
            check();
        }
        if (steps.empty()) return;
        pc::PushKey(steps.front().key);
        steps.pop_front();
    }
    // A script that ran out while the program still waits for a key fails the test
    // instead of waiting for ever.
    void Wait(double seconds) override {
        if (seconds >= 0.5 && pauseCheck) std::exchange(pauseCheck, nullptr)();
        if (seconds > 0) now += seconds;
        if (steps.empty() && now > 3600)
            throw std::runtime_error("the program waited for a key after the script ended");
    }
};

class ElicTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        pc::AttachFrontEnd(&script_);
        DataDirectory = "C:\\";
        ProgramDirectory = "C:\\";
    }

    // Appends keys to the script: "ab<Down><C-Esc>" types a, b, Down and Ctrl+Esc.
    void Keys(std::string_view script) {
        for (const pc::KeyEvent& key : testing::ParseKeys(script))
            script_.steps.push_back({key, {}});
    }
    // Appends a check that runs when the program next waits for a key.
    void Then(std::function<void()> check) { script_.steps.push_back({{}, std::move(check)}); }
    // A check for the screen as the program next pauses (for messages that stand only
    // during a pause).
    void AtNextPause(std::function<void()> check) { script_.pauseCheck = std::move(check); }

    bool ScriptDone() const { return script_.steps.empty(); }
    int Played(std::string_view tune) const { return script_.Count(tune); }

    // Data files on the host side of C:.
    void Files(const std::vector<std::string>& names, std::size_t size = 730) {
        for (const std::string& name : names) Put(name, std::vector<uint8_t>(size, 255));
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(drive_ / name); }
    // A database file: statistics and options left missing, then the years, the caption
    // and the credit line.
    static std::vector<uint8_t> DatabaseBytes(const std::vector<int>& years,
                                              const std::string& caption = "",
                                              const std::string& creditLine = "") {
        std::vector<uint8_t> bytes(kDatabaseYearCountOffset, 255);
        bytes.push_back(static_cast<uint8_t>(48 + years.size()));
        for (int year : years) bytes.push_back(static_cast<uint8_t>(year - 1795));
        for (const std::string& text : {caption, creditLine}) {
            bytes.insert(bytes.end(), text.begin(), text.end());
            bytes.push_back(0);
        }
        return bytes;
    }

    // A screen row (1..25) as CP437 text, 80 characters.
    static std::string Row(int row) { return ScreenText(row, 1, 80); }
    static std::string Text(int row, int column, int length) {
        return ScreenText(row, column, column + length - 1);
    }
    // A text centred as the screens centre it, from column 41 - LEN\2.
    static int CentredColumn(std::string_view text) {
        return 41 - static_cast<int>(text.size()) / 2;
    }
    static bool ShowsCentred(int row, std::string_view text) {
        return Text(row, CentredColumn(text), static_cast<int>(text.size())) == text;
    }
    static bool ShowsAt(int row, int column, std::string_view text) {
        return Text(row, column, static_cast<int>(text.size())) == text;
    }
    static int Attr(int row, int column) { return pc::ScreenAttr(row, column); }
    static int Colours(int foreground, int background) { return background * 16 + foreground; }

    ScriptFeed script_;
};

}  // namespace zemro::elic_test
