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
#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/current_locality.h"
#include "elic/localities.h"
#include "elic/pickers.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/text_screen.h"
#include "util/menu_engine.h"

namespace zemro::elic_test {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";
inline constexpr std::string_view kAlertTune = "MS o2 T220 L64 F G";

// Key names of the scripts: "ab<Down><C-Esc>" types a, b, Down and Ctrl+Esc.
struct NamedKey {
    std::string_view name;
    uint8_t scan, shift, ascii;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", pc::kScanEnter, 0, 13}, {"Esc", pc::kScanEsc, 0, 27},
    {"Tab", pc::kScanTab, 0, 9},      {"Bksp", pc::kScanBackspace, 0, 8},
    {"Space", pc::kScanSpace, 0, 32},
    {"Up", pc::kScanUp, 0, 0},        {"Down", pc::kScanDown, 0, 0},
    {"Left", pc::kScanLeft, 0, 0},    {"Right", pc::kScanRight, 0, 0},
    {"Home", pc::kScanHome, 0, 0},    {"End", pc::kScanEnd, 0, 0},
    {"PgUp", pc::kScanPgUp, 0, 0},    {"PgDn", pc::kScanPgDn, 0, 0},
    {"Del", pc::kScanDel, 0, 0},      {"Ins", pc::kScanIns, 0, 0},
    {"F1", pc::kScanF1, 0, 0},        {"F2", pc::kScanF1 + 1, 0, 0},
    {"F5", pc::kScanF1 + 4, 0, 0},    {"C-Esc", pc::kScanEsc, pc::kCtrl, 0},
};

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
        if (steps.empty() && now > 3600) throw std::runtime_error("the program waited for a key after the script ended");
    }
};

class ElicTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        pc::AttachFrontEnd(&script_);
        DataDirectory = "C:\\";
        ProgramDirectory = "C:\\";
        CurrentLocalityText.clear();
        LocalityList.clear();
        PickerList = PickerListRecord{};
        FileNameText.clear();
        DatabaseYearList.clear();
        SubtitleText.clear();
        DescriptionRow = 0;
    }

    // Appends keys to the script.
    void Keys(std::string_view script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (script[i] != '<') {
                script_.steps.push_back({pc::BiosKey(0, 0, static_cast<uint8_t>(script[i])), {}});
                continue;
            }
            const std::size_t end = script.find('>', i);
            const std::string_view name = script.substr(i + 1, end - i - 1);
            bool known = false;
            for (const NamedKey& key : kNamedKeys) {
                if (key.name != name) continue;
                script_.steps.push_back({pc::BiosKey(key.scan, key.shift, key.ascii), {}});
                known = true;
            }
            if (!known || end == std::string_view::npos) throw std::invalid_argument(std::string(script));
            i = end;
        }
    }
    // Appends a check that runs when the program next waits for a key.
    void Then(std::function<void()> check) { script_.steps.push_back({{}, std::move(check)}); }
    // A check for the screen as the program next pauses (for messages that stand only
    // during a pause).
    void AtNextPause(std::function<void()> check) { script_.pauseCheck = std::move(check); }

    bool ScriptDone() const { return script_.steps.empty(); }
    int Played(std::string_view tune) const {
        int count = 0;
        for (const std::string& played : script_.tunes) count += played == tune ? 1 : 0;
        return count;
    }

    // Data files on the host side of C:.
    void Files(const std::vector<std::string>& names, std::size_t size = 730) {
        for (const std::string& name : names) Put(name, std::vector<uint8_t>(size, 255));
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(drive_ / name); }
    // A database file: statistics and options left missing, then the years, the caption
    // and the credit line.
    static std::vector<uint8_t> DatabaseBytes(const std::vector<int>& years, const std::string& caption = "",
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
    static int CentredColumn(std::string_view text) { return 41 - static_cast<int>(text.size()) / 2; }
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
