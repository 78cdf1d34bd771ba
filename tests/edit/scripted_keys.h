// A front end for the editor tests: keys from a short script, handed over one at a time
// and only into an empty type-ahead buffer (so GetKey's flush never eats them), a
// virtual clock, the tunes played, and the screen as it stood when each key was taken.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../support/scripted_front_end.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "main/program_state.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::edit_test {

using testing::kAlertTune;
using testing::kClickTune;
using testing::ParseKeys;
using testing::ScriptRanOut;
using testing::Snapshot;
// Keys from a script, one at a time, with the screen as each key was handed over.
using ScriptedKeys = testing::RecordingFrontEnd;

// A fresh machine and fresh shared records per test, with the scripted front end attached.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetMachine();
        ResetProgramState();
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
