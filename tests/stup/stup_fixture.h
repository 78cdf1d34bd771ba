// Setup in process: a scratch drive C:, drive A: holding a copy of the distribution
// folder the build makes, and a scripted front end that keeps the screen as each key was
// taken.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "../pc/child_process.h"
#include "../support/scripted_front_end.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/machine.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::stup_test {

namespace fs = std::filesystem;
using testing::ParseKeys;
using testing::Snapshot;

class SetupTest : public ::testing::Test {
protected:
    SetupTest() : home_("zemro-setup") {}

    static fs::path BuiltDistribution() { return fs::path(ZEMRO_PC_BINARY).parent_path() / "dist"; }

    void SetUp() override {
        fs::create_directories(c());
        fs::copy(BuiltDistribution(), a());
        pc::ResetDos();
        pc::ResetMachine();
        ResetSettings();
        ResetSharedState();
        SetScreenColours();
        MessageMemory = {};
        TrapCode = 0;
        KeyDeadline = 0;
        DefineTrapKeys();
        ASSERT_EQ(pc::MapDrive('A', a()), pc::kDosOk);
        ASSERT_EQ(pc::MapDrive('C', c()), pc::kDosOk);
        ASSERT_EQ(pc::SetCurrentDrive('A'), pc::kDosOk);
        pc::AttachFrontEnd(&front_);
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        pc::ResetDos();
    }

    fs::path a() const { return home_.path() / "A"; }
    fs::path c() const { return home_.path() / "C"; }

    void Keys(std::string_view script) { front_.keys = ParseKeys(script); }
    static std::string Host(const fs::path& file) { return pc::testing::ReadWholeFile(file); }

    // The row's text with trailing blanks cut.
    static std::string Line(int row) { return Snapshot::Take().Line(row); }

    // A text centred as the program centres it (from column 41 - LEN\2), trailing blanks cut.
    static std::string Centred(const std::string& text) {
        std::string line = std::string(40 - text.size() / 2, ' ') + text;
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }

    pc::testing::ScratchFolder home_;
    testing::RecordingFrontEnd front_;
};

}  // namespace zemro::stup_test
