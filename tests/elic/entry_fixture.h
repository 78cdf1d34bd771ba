// The data-entry screen under test: drive C: mapped to a temporary folder, annual files
// written byte by byte, and a front end that hands over the keys of a short script one
// at a time, only into an empty type-ahead buffer, keeping the screen (characters and
// attributes) as it stood when each key was taken.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/entry_screen.h"
#include "elic/entry_tables.h"
#include "pc/cp437.h"
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::entry_test {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";
inline constexpr std::string_view kAlertTune = "MS o2 T220 L64 F G";

struct ScriptRanOut : std::runtime_error {
    ScriptRanOut() : std::runtime_error("the screen asked for a key after the script ended") {}
};

// The text screen at one moment.
struct Snapshot {
    std::vector<std::string> rows;   // rows[1..25], 80 CP437 characters each
    std::vector<std::string> attrs;  // the attribute bytes of the same cells
    int cursorRow = 0;
    int cursorColumn = 0;
    std::size_t tunesBefore = 0;     // tunes played before this key was taken

    static Snapshot Take(std::size_t tunes) {
        Snapshot shot;
        shot.rows.resize(26);
        shot.attrs.resize(26);
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                shot.rows[row] += static_cast<char>(pc::ScreenChar(row, column));
                shot.attrs[row] += static_cast<char>(pc::ScreenAttr(row, column));
            }
        }
        shot.cursorRow = pc::CursorRow();
        shot.cursorColumn = pc::CursorColumn();
        shot.tunesBefore = tunes;
        return shot;
    }
    std::string Text(int row, int column, int length) const {
        return rows[row].substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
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

struct NamedKey {
    std::string_view name;
    uint8_t scan, ascii;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", pc::kScanEnter, 13}, {"Esc", pc::kScanEsc, 27},   {"Up", pc::kScanUp, 0},
    {"Down", pc::kScanDown, 0},    {"Left", pc::kScanLeft, 0},  {"Right", pc::kScanRight, 0},
    {"PgUp", pc::kScanPgUp, 0},    {"PgDn", pc::kScanPgDn, 0},  {"Home", pc::kScanHome, 0},
    {"End", pc::kScanEnd, 0},      {"F1", pc::kScanF1, 0},      {"F2", pc::kScanF1 + 1, 0},
    {"F10", pc::kScanF10, 0},
};

// "40<Enter><Down>" types 4, 0, Enter and Down.
inline std::deque<pc::KeyEvent> ParseKeys(std::string_view script) {
    std::deque<pc::KeyEvent> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            keys.push_back(pc::BiosKey(0, 0, static_cast<uint8_t>(script[i])));
            continue;
        }
        const std::size_t end = script.find('>', i);
        if (end == std::string_view::npos) throw std::invalid_argument(std::string(script));
        const std::string_view name = script.substr(i + 1, end - i - 1);
        bool known = false;
        for (const NamedKey& key : kNamedKeys) {
            if (key.name != name) continue;
            keys.push_back(pc::BiosKey(key.scan, 0, key.ascii));
            known = true;
        }
        if (!known) throw std::invalid_argument(std::string(name));
        i = end;
    }
    return keys;
}

class ScriptedKeys : public pc::FrontEnd {
public:
    double now = 0;
    std::deque<pc::KeyEvent> keys;
    std::vector<Snapshot> seen;  // the screen as each key was taken
    std::vector<std::string> tunes;

    double Seconds() override { return now; }
    void PollInput() override {
        if (pc::KeysBuffered() != 0) return;
        if (keys.empty()) throw ScriptRanOut();
        seen.push_back(Snapshot::Take(tunes.size()));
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

// One day of a year file: low and high in degrees F, NonTemperature for missing.
struct TestDay {
    int16_t low;
    int16_t high;
};

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        std::string pattern = (std::filesystem::temp_directory_path() / "zemro-entry-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        drive_ = pattern;
        ASSERT_EQ(pc::MapDrive('C', drive_), pc::kDosOk);
        ResetSettings();
        ResetSharedState();
        SetScreenColours();
        MessageMemory = {};
        TrapCode = 0;
        KeyDeadline = 0;
        DefineTrapKeys();
        pc::AttachFrontEnd(&front_);
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        pc::ResetDos();
        std::error_code ec;
        std::filesystem::remove_all(drive_, ec);
    }

    // A year file on C: whose first days hold `days`; every later value is missing.
    // Returns its DOS path.
    std::string MakeYear(int year, const std::vector<TestDay>& days, const std::string& name = "MNOQ") {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        std::vector<uint8_t> bytes(leap ? 732 : 730, 255);
        for (std::size_t i = 0; i < days.size(); ++i) {
            bytes[2 * i] = Byte(days[i].low);
            bytes[2 * i + 1] = Byte(days[i].high);
        }
        const std::string file = name + std::to_string(year) + ".ZMS";
        PutHost(file, bytes);
        WorkingYear = static_cast<int16_t>(year);
        return "C:\\" + file;
    }
    // The same low and high on the first `count` days.
    static std::vector<TestDay> Filled(int count, int16_t low, int16_t high) {
        return std::vector<TestDay>(static_cast<std::size_t>(count), TestDay{low, high});
    }
    static uint8_t Byte(int16_t t) { return t == -99 ? 255 : static_cast<uint8_t>(156 - t); }

    void PutHost(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(drive_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Host(const std::string& name) const {
        std::ifstream in(drive_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the screen on the file with the keys of the script.
    void Run(const std::string& path, std::string_view script) {
        front_.keys = ParseKeys(script);
        front_.seen.clear();
        front_.tunes.clear();
        EntryScreen(path);
    }

    // The first snapshot whose row holds the text (UTF-8), or nullptr.
    const Snapshot* FindShown(int row, std::string_view utf8) const {
        const std::string text = pc::Utf8ToCp437(utf8);
        for (const Snapshot& shot : front_.seen)
            if (shot.rows[row].find(text) != std::string::npos) return &shot;
        return nullptr;
    }
    int CountShown(int row, std::string_view utf8) const {
        const std::string text = pc::Utf8ToCp437(utf8);
        int count = 0;
        for (const Snapshot& shot : front_.seen) count += shot.rows[row].find(text) != std::string::npos;
        return count;
    }
    const Snapshot& First() const { return front_.seen.front(); }
    const Snapshot& Last() const { return front_.seen.back(); }

    static int Attr(int foreground, int background) { return background * 16 + foreground; }
    // A UTF-8 text as Snapshot::Line shows it centred from column 41 - LEN\2.
    static std::string Centred(std::string_view utf8) {
        const std::size_t length = pc::Utf8ToCp437(utf8).size();
        std::string line = std::string(40 - length / 2, ' ') + std::string(utf8);
        line.erase(line.find_last_not_of(' ') + 1);
        return line;
    }

    ScriptedKeys front_;
    std::filesystem::path drive_;
};

}  // namespace zemro::entry_test
