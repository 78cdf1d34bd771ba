// The data-entry screen under test: drive C: mapped to a temporary folder, annual files
// written byte by byte, and a front end that hands over the keys of a short script one
// at a time, only into an empty type-ahead buffer, keeping the screen (characters and
// attributes) as it stood when each key was taken.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../support/scripted_front_end.h"
#include "../support/temp_drive.h"
#include "core/calendar.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/entry_screen.h"
#include "elic/entry_tables.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::entry_test {

using testing::kAlertTune;
using testing::kClickTune;
using testing::ParseKeys;
using testing::ScriptRanOut;
using testing::Snapshot;
// Keys from a script, one at a time, with the screen as each key was taken.
using ScriptedKeys = testing::RecordingFrontEnd;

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
        temp_.emplace("zemro-entry");
        drive_ = temp_->path();
        ResetProgramState();
        DefineTrapKeys();
        pc::AttachFrontEnd(&front_);
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        temp_.reset();
    }

    // A year file on C: whose first days hold `days`; every later value is missing.
    // Returns its DOS path.
    std::string MakeYear(int year, const std::vector<TestDay>& days,
                         const std::string& name = "MNOQ") {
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
        temp_->Put(name, bytes);
    }
    std::vector<uint8_t> Host(const std::string& name) const { return temp_->Read(name); }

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
        for (const Snapshot& shot : front_.seen)
            count += shot.rows[row].find(text) != std::string::npos;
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
    std::optional<testing::TempDrive> temp_;
    std::filesystem::path drive_;  // the drive's host folder
};

}  // namespace zemro::entry_test
