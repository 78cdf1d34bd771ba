// A fresh machine per test: drive C: mapped to an empty temporary folder, the facility's
// shared records reset, and a small front end with a virtual clock that hands over one
// queued key each time the program looks at the keyboard.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../support/scripted_front_end.h"
#include "../support/temp_drive.h"
#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/deadline.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::fixture {

// Hands over one queued key each time the program looks at the keyboard, whatever the
// type-ahead buffer holds, and never runs out: with nothing queued it hands over nothing.
class KeyFeed : public testing::ScriptedFrontEnd {
protected:
    bool ReadyForKey() override { return true; }
    void OnRanOut() override {}
    // A test that forgot to queue a key would wait forever: after an hour of virtual
    // time with nothing queued it fails instead.
    void OnWait(double) override {
        if (keys.empty() && now > 3600)
            throw std::runtime_error("waited an hour for a key never queued");
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        pc::AttachFrontEnd(&feed_);
        temp_.emplace("zemro-core");
        drive_ = temp_->path();
        ResetProgramState();
        DefineTrapKeys();
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        temp_.reset();
    }

    void Type(const pc::KeyEvent& key) { feed_.keys.push_back(key); }

    // Host-side file access, relative to the C: folder.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        temp_->Put(name, bytes);
    }
    std::vector<uint8_t> Host(const std::string& name) const { return temp_->Read(name); }

    // The text of a screen row between two columns.
    static std::string ScreenText(int row, int first, int last) {
        std::string text;
        for (int column = first; column <= last; ++column)
            text += static_cast<char>(pc::ScreenChar(row, column));
        return text;
    }

    KeyFeed feed_;
    std::optional<testing::TempDrive> temp_;
    std::filesystem::path drive_;
};

// Deterministic pseudo-random bytes for corrupt-input tables.
inline std::vector<uint8_t> NoiseBytes(std::size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

}  // namespace zemro::fixture
