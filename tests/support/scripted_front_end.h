// The pieces the in-process fixtures share: key scripts ("ab<Enter><Esc><F1>" types a,
// b, Enter, Esc and F1), a front end with a virtual clock and a log of the tunes, one
// that hands over scripted keys one at a time and only into an empty type-ahead buffer
// (so GetKey's flush never eats them), and snapshots of the text screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/cp437.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

namespace zemro::testing {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";
inline constexpr std::string_view kAlertTune = "MS o2 T220 L64 F G";

// The program waited for a key after the script had run out.
struct ScriptRanOut : std::runtime_error {
    explicit ScriptRanOut(const char* what = "the program asked for a key after the script ended")
        : std::runtime_error(what) {}
};

// The text screen's rows (1..25, index 0 unused, 80 CP437 characters each) as they stand.
inline std::vector<std::string> ScreenRows() {
    std::vector<std::string> rows(26);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column)
            rows[row] += static_cast<char>(pc::ScreenChar(row, column));
    }
    return rows;
}

// The text screen at one moment.
struct Snapshot {
    std::vector<std::string> rows;   // rows[1..25], 80 CP437 characters each
    std::vector<std::string> attrs;  // the attribute bytes of the same cells
    int cursorRow = 0;
    int cursorColumn = 0;
    bool cursorVisible = false;
    std::size_t tunesBefore = 0;  // tunes played before this snapshot was taken

    static Snapshot Take(std::size_t tunes = 0) {
        Snapshot shot;
        shot.rows = ScreenRows();
        shot.attrs.resize(26);
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column)
                shot.attrs[row] += static_cast<char>(pc::ScreenAttr(row, column));
        }
        shot.cursorRow = pc::CursorRow();
        shot.cursorColumn = pc::CursorColumn();
        shot.cursorVisible = pc::CursorVisible();
        shot.tunesBefore = tunes;
        return shot;
    }
    std::string Text(int row, int column, int length) const {
        return rows[row].substr(static_cast<std::size_t>(column - 1),
                                static_cast<std::size_t>(length));
    }
    int Attr(int row, int column) const {
        return static_cast<uint8_t>(attrs[row][static_cast<std::size_t>(column - 1)]);
    }
    // The row as UTF-8, trimmed, for readable failures.
    std::string Line(int row) const {
        std::string text = pc::Cp437ToUtf8(rows[row]);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

// The key names of the scripts; "S-" is Shift, "C-" Ctrl.
struct KeyName {
    std::string_view name;
    uint8_t scan, shift, ascii;
};
inline constexpr KeyName kKeyNames[] = {
    {"Enter", pc::kScanEnter, 0, 13},
    {"Esc", pc::kScanEsc, 0, 27},
    {"Bksp", pc::kScanBackspace, 0, 8},
    {"Tab", pc::kScanTab, 0, 9},
    {"S-Tab", pc::kScanTab, pc::kShiftLeft, 0},
    {"Space", pc::kScanSpace, 0, 32},
    {"Left", pc::kScanLeft, 0, 0},
    {"Right", pc::kScanRight, 0, 0},
    {"Up", pc::kScanUp, 0, 0},
    {"Down", pc::kScanDown, 0, 0},
    {"Home", pc::kScanHome, 0, 0},
    {"End", pc::kScanEnd, 0, 0},
    {"PgUp", pc::kScanPgUp, 0, 0},
    {"PgDn", pc::kScanPgDn, 0, 0},
    {"Ins", pc::kScanIns, 0, 0},
    {"Del", pc::kScanDel, 0, 0},
    {"KP5", pc::kScanKeypad5, 0, 0},
    {"F1", pc::kScanF1, 0, 0},
    {"F2", pc::kScanF1 + 1, 0, 0},
    {"F3", pc::kScanF1 + 2, 0, 0},
    {"F5", pc::kScanF1 + 4, 0, 0},
    {"F10", pc::kScanF10, 0, 0},
    {"C-Ins", pc::kScanIns, pc::kCtrl, 0},
    {"C-Del", pc::kScanDel, pc::kCtrl, 0},
    {"C-Esc", pc::kScanEsc, pc::kCtrl, 0},
    {"C-Left", pc::kScanLeft, pc::kCtrl, 0},
    {"C-Right", pc::kScanRight, pc::kCtrl, 0},
    {"C-Home", pc::kScanHome, pc::kCtrl, 0},
    {"C-End", pc::kScanEnd, pc::kCtrl, 0},
};

// The key of a name, or nothing for a name that is not in the table.
inline std::optional<pc::KeyEvent> FindNamedKey(std::string_view name) {
    for (const KeyName& key : kKeyNames) {
        if (key.name == name) return pc::BiosKey(key.scan, key.shift, key.ascii);
    }
    return std::nullopt;
}
inline pc::KeyEvent NamedKey(std::string_view name) {
    if (const std::optional<pc::KeyEvent> key = FindNamedKey(name)) return *key;
    throw std::invalid_argument("unknown key " + std::string(name));
}

// Walks a script: each typed character and each <Name> of the table goes to onKey(key);
// any other <token> goes to onOther(token), which returns false for a token it does not
// know either.
template <typename OnKey, typename OnOther>
void ParseScript(std::string_view script, OnKey&& onKey, OnOther&& onOther) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            onKey(pc::BiosKey(0, 0, static_cast<uint8_t>(script[i])));
            continue;
        }
        const std::size_t end = script.find('>', i);
        if (end == std::string_view::npos) throw std::invalid_argument(std::string(script));
        const std::string_view name = script.substr(i + 1, end - i - 1);
        if (const std::optional<pc::KeyEvent> key = FindNamedKey(name)) {
            onKey(*key);
        } else if (!onOther(name)) {
            throw std::invalid_argument("unknown key " + std::string(name));
        }
        i = end;
    }
}

// The keys of a script made of typed characters and key names only.
inline std::deque<pc::KeyEvent> ParseKeys(std::string_view script) {
    std::deque<pc::KeyEvent> keys;
    ParseScript(
        script, [&](const pc::KeyEvent& key) { keys.push_back(key); },
        [](std::string_view) { return false; });
    return keys;
}

// A front end with a virtual clock that only advances when the program waits, a log of
// the tunes played, and no picture.
class VirtualFrontEnd : public pc::FrontEnd {
public:
    double now = 0;
    std::vector<std::string> tunes;

    double Seconds() override { return now; }
    void Wait(double seconds) override {
        if (seconds > 0) now += seconds;
        OnWait(seconds);
    }
    void Present(const pc::Picture&) override {}
    void PlayTones(std::string_view mml, const pc::Tune&) override { tunes.emplace_back(mml); }

    // How often the tune was played.
    int Count(std::string_view tune) const {
        int count = 0;
        for (const std::string& played : tunes) count += played == tune ? 1 : 0;
        return count;
    }

protected:
    // Time passed: called after each wait, the clock already advanced.
    virtual void OnWait(double seconds) { (void)seconds; }
};

// Hands the queued keys over one at a time, each only into an empty type-ahead buffer;
// asking for a key after the last one throws ScriptRanOut.
class ScriptedFrontEnd : public VirtualFrontEnd {
public:
    std::deque<pc::KeyEvent> keys;

    void PollInput() override {
        if (!ReadyForKey()) return;
        if (keys.empty()) {
            OnRanOut();
            return;
        }
        OnKeyTaken();
        pc::PushKey(keys.front());
        keys.pop_front();
    }

protected:
    // Whether the next key may be handed over now.
    virtual bool ReadyForKey() { return pc::KeysBuffered() == 0; }
    // A key is about to be handed over.
    virtual void OnKeyTaken() {}
    // The program looked for a key and none is left.
    virtual void OnRanOut() { throw ScriptRanOut(); }
};

// A scripted front end that keeps the screen as each key was taken.
class RecordingFrontEnd : public ScriptedFrontEnd {
public:
    std::vector<Snapshot> seen;

protected:
    void OnKeyTaken() override { seen.push_back(Snapshot::Take(tunes.size())); }
};

}  // namespace zemro::testing
