// A fresh machine per printer test: drive C: mapped to an empty temporary folder (the
// data directory), LPT1 and LPT2 spooled into files there, the shared records reset,
// and a front end that hands over scripted keys one at a time, only into an empty
// type-ahead buffer, with a virtual clock and a record of the tunes and beeps.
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
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/host/printer.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::lpt_test {

using testing::kClickTune;
inline constexpr std::string_view kBeepTune = "BEEP";

using testing::ParseKeys;
using testing::ScreenRows;
using testing::ScriptRanOut;

// Keys from a script, one at a time, with the screen's rows as each key was handed over.
class ScriptedKeys : public testing::ScriptedFrontEnd {
public:
    std::vector<std::vector<std::string>> seen;

    // A long operation looks for its trap keys: the next key comes only when it is one,
    // as the headless front end hands them over.
    void PollTrapInput() override {
        if (!keys.empty() && pc::KeyIsTrapped(keys.front())) PollInput();
    }

protected:
    void OnKeyTaken() override { seen.push_back(ScreenRows()); }
};

class PrinterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        pc::ResetPrinters();
        drive_.emplace("zemro-lpt");
        folder_ = drive_->path();
        ResetProgramState();
        DataDirectory = "C:\\";
        DefineTrapKeys();
        pc::AttachFrontEnd(&front_);
        Bind(1, "file:" + Spool(1).string());
        Bind(2, "file:" + Spool(2).string());
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        pc::ResetPrinters();
        drive_.reset();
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
    std::optional<testing::TempDrive> drive_;
    std::filesystem::path folder_;  // the drive's host folder
};

}  // namespace zemro::lpt_test
