// A front end for the editor tests: keys from a short script, handed over one at a time
// and only into an empty type-ahead buffer (so GetKey's flush never eats them), a
// virtual clock, the tunes played, and the screen as it stood when each key was taken.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::edit_test {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";
inline constexpr std::string_view kAlertTune = "MS o2 T220 L64 F G";

// The program waited for a key after the script had run out.
struct ScriptRanOut : std::runtime_error {
    ScriptRanOut() : std::runtime_error("the program asked for a key after the script ended") {}
};

// The text screen at one moment.
struct Snapshot {
    std::vector<std::string> rows;  // rows[1..25], 80 CP437 characters each
    int cursorRow = 0;
    int cursorColumn = 0;
    bool cursorVisible = false;

    static Snapshot Take() {
        Snapshot shot;
        shot.rows.resize(26);
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column)
                shot.rows[row] += static_cast<char>(pc::ScreenChar(row, column));
        }
        shot.cursorRow = pc::CursorRow();
        shot.cursorColumn = pc::CursorColumn();
        shot.cursorVisible = pc::CursorVisible();
        return shot;
    }
    std::string Text(int row, int column, int length) const {
        return rows[row].substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
};

// Key names of the scripts: "ab<Left><C-Ins>" types a, b, Left and Ctrl+Ins.
struct NamedKey {
    std::string_view name;
    uint8_t scan, shift, ascii;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", pc::kScanEnter, 0, 13},   {"Esc", pc::kScanEsc, 0, 27},
    {"Bksp", pc::kScanBackspace, 0, 8}, {"Tab", pc::kScanTab, 0, 9},
    {"S-Tab", pc::kScanTab, pc::kShiftLeft, 0},
    {"Left", pc::kScanLeft, 0, 0},      {"Right", pc::kScanRight, 0, 0},
    {"Up", pc::kScanUp, 0, 0},          {"Home", pc::kScanHome, 0, 0},
    {"End", pc::kScanEnd, 0, 0},        {"PgDn", pc::kScanPgDn, 0, 0},
    {"Ins", pc::kScanIns, 0, 0},        {"Del", pc::kScanDel, 0, 0},
    {"F1", pc::kScanF1, 0, 0},          {"F10", pc::kScanF10, 0, 0},
    {"C-Ins", pc::kScanIns, pc::kCtrl, 0},     {"C-Del", pc::kScanDel, pc::kCtrl, 0},
    {"C-Esc", pc::kScanEsc, pc::kCtrl, 0},     {"C-Left", pc::kScanLeft, pc::kCtrl, 0},
    {"C-Right", pc::kScanRight, pc::kCtrl, 0}, {"C-Home", pc::kScanHome, pc::kCtrl, 0},
    {"C-End", pc::kScanEnd, pc::kCtrl, 0},
};

inline std::deque<pc::KeyEvent> ParseKeys(std::string_view script) {
    std::deque<pc::KeyEvent> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            keys.push_back(pc::BiosKey(0, 0, static_cast<uint8_t>(script[i])));
            continue;
        }
        const std::size_t end = script.find('>', i);
        const std::string_view name = script.substr(i + 1, end - i - 1);
        bool known = false;
        for (const NamedKey& key : kNamedKeys) {
            if (key.name != name) continue;
            keys.push_back(pc::BiosKey(key.scan, key.shift, key.ascii));
            known = true;
        }
        if (!known || end == std::string_view::npos) throw std::invalid_argument(std::string(script));
        i = end;
    }
    return keys;
}

class ScriptedKeys : public pc::FrontEnd {
public:
    double now = 0;
    std::deque<pc::KeyEvent> keys;
    std::vector<Snapshot> seen;  // the screen as each key was handed over
    std::vector<std::string> tunes;

    double Seconds() override { return now; }
    void PollInput() override {
        if (pc::KeysBuffered() != 0) return;
        if (keys.empty()) throw ScriptRanOut();
        seen.push_back(Snapshot::Take());
        pc::PushKey(keys.front());
        keys.pop_front();
    }
    void Wait(double seconds) override {
        if (seconds > 0) now += seconds;
    }
    void Present(const pc::Picture&) override {}
    void PlayTones(std::string_view mml, const pc::Tune&) override { tunes.emplace_back(mml); }

    int Count(std::string_view tune) const {
        int count = 0;
        for (const std::string& played : tunes) count += played == tune ? 1 : 0;
        return count;
    }
};

// A fresh machine and fresh shared records per test, with the scripted front end attached.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetMachine();
        ResetSettings();
        ResetSharedState();
        SetScreenColours();
        MessageMemory = {};
        TrapCode = 0;
        KeyDeadline = 0;
        DefineTrapKeys();
        pc::AttachFrontEnd(&front_);
    }
    void TearDown() override { pc::AttachFrontEnd(nullptr); }

    // Starts a new case: a fresh screen and the script's keys.
    void Script(std::string_view script) {
        pc::ResetMachine();
        DefineTrapKeys();
        front_.keys = ParseKeys(script);
        front_.seen.clear();
        front_.tunes.clear();
        front_.now = 0;
    }

    static std::string ScreenText(int row, int column, int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += static_cast<char>(pc::ScreenChar(row, column + i));
        return text;
    }
    static int Attr(int foreground, int background) { return background * 16 + foreground; }

    ScriptedKeys front_;
};

}  // namespace zemro::edit_test
