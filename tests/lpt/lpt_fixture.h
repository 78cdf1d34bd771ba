// A fresh machine per printer test: drive C: mapped to an empty temporary folder (the
// data directory), LPT1 and LPT2 spooled into files there, the shared records reset,
// and a front end that hands over scripted keys one at a time, only into an empty
// type-ahead buffer, with a virtual clock and a record of the tunes and beeps.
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
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/printer.h"
#include "pc/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::lpt_test {

inline constexpr std::string_view kClickTune = "MB o3 T220 MS A64";
inline constexpr std::string_view kBeepTune = "BEEP";

struct ScriptRanOut : std::runtime_error {
    ScriptRanOut() : std::runtime_error("the program asked for a key after the script ended") {}
};

// Typed characters as they stand; <Enter>, <Esc>, <F1> and <C-Esc> are keys.
inline std::deque<pc::KeyEvent> ParseKeys(std::string_view script) {
    struct Named {
        std::string_view name;
        uint8_t scan, shift, ascii;
    };
    static constexpr Named kNamed[] = {
        {"Enter", pc::kScanEnter, 0, 13},
        {"Esc", pc::kScanEsc, 0, 27},
        {"F1", pc::kScanF1, 0, 0},
        {"C-Esc", pc::kScanEsc, pc::kCtrl, 0},
    };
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
        for (const Named& key : kNamed) {
            if (key.name != name) continue;
            keys.push_back(pc::BiosKey(key.scan, key.shift, key.ascii));
            known = true;
        }
        if (!known) throw std::invalid_argument(std::string(script));
        i = end;
    }
    return keys;
}

// The text screen's rows (1..25, 80 CP437 characters each) as they stood at one moment.
inline std::vector<std::string> ScreenRows() {
    std::vector<std::string> rows(26);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column)
            rows[row] += static_cast<char>(pc::ScreenChar(row, column));
    }
    return rows;
}

class ScriptedKeys : public pc::FrontEnd {
public:
    double now = 0;
    std::deque<pc::KeyEvent> keys;
    std::vector<std::vector<std::string>> seen;  // the screen as each key was handed over
    std::vector<std::string> tunes;

    double Seconds() override { return now; }
    void PollInput() override {
        if (pc::KeysBuffered() != 0) return;
        if (keys.empty()) throw ScriptRanOut();
        seen.push_back(ScreenRows());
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

class PrinterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        pc::ResetPrinters();
        std::string pattern = (std::filesystem::temp_directory_path() / "zemro-lpt-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ASSERT_EQ(pc::MapDrive('C', folder_), pc::kDosOk);
        ResetSettings();
        ResetSharedState();
        DataDirectory = "C:\\";
        SetScreenColours();
        MessageMemory = {};
        TrapCode = 0;
        KeyDeadline = 0;
        WorkingYear = 0;
        YearLength = 365;
        DefineTrapKeys();
        pc::AttachFrontEnd(&front_);
        Bind(1, "file:" + Spool(1).string());
        Bind(2, "file:" + Spool(2).string());
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        pc::ResetPrinters();
        pc::ResetDos();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Bind(int port, const std::string& sink) {
        std::string error;
        ASSERT_TRUE(pc::SetPrinterSink(port, sink, error)) << error;
    }
    // A fault on the Nth write after opening; the good writes still reach port 1's spool.
    void FailWrite(int n) { Bind(1, "fail:" + std::to_string(n) + ":file:" + Spool(1).string()); }

    std::filesystem::path Spool(int port) const {
        return folder_ / ("lpt" + std::to_string(port) + ".spool");
    }
    std::string Printed(int port = 1) const { return HostText(Spool(port)); }

    static std::string HostText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void Keys(std::string_view script) { front_.keys = ParseKeys(script); }

    static std::string Row(int row) { return ScreenRows()[row]; }
    static int Attr(int foreground, int background) { return background * 16 + foreground; }

    ScriptedKeys front_;
    std::filesystem::path folder_;
};

}  // namespace zemro::lpt_test
