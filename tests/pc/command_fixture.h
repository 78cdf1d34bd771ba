// A machine for command-processor tests: C: and D: on temporary folders (D: takes the
// captured output), Z: set up as the program drive, no front end, an empty screen.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

// Delivers typed keys one at a time, each when the keyboard is checked and empty (the
// BIOS buffer holds only 15). Waiting with no key left ends the machine, so a test that
// runs out of keys fails instead of hanging.
class KeyScript : public pc::FrontEnd {
public:
    double Seconds() override { return now_; }
    void PollInput() override {
        if (!keys.empty() && pc::KeysBuffered() == 0) {
            pc::PushKey(keys.front());
            keys.pop_front();
        }
    }
    void Wait(double seconds) override {
        if (keys.empty()) throw pc::MachineStop{-1};
        now_ += seconds;
        PollInput();
    }
    void Present(const pc::Picture&) override {}

    std::deque<pc::KeyEvent> keys;

private:
    double now_ = 0;
};

class CommandFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zemro-command-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        for (const char* folder : {"C", "D", "Z"})
            std::filesystem::create_directory(root_ / folder);
        pc::AttachFrontEnd(&script_);
        pc::ResetMachine();
        pc::ResetDos();
        ASSERT_EQ(pc::MapDrive('C', root_ / "C"), pc::kDosOk);
        ASSERT_EQ(pc::MapDrive('D', root_ / "D"), pc::kDosOk);
        ASSERT_EQ(pc::SetCurrentDrive('C'), pc::kDosOk);
        ASSERT_EQ(pc::SetUpProgramDrive((root_ / "Z").string()), pc::kDosOk);
    }

    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        pc::ResetDos();
        pc::ResetKeyboard();
        std::filesystem::remove_all(root_);
    }

    // The host path of a file on C: ("SUB/A.TXT").
    std::filesystem::path Host(const std::string& relative) const { return root_ / "C" / relative; }

    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(Host(relative).parent_path());
        std::ofstream(Host(relative), std::ios::binary) << bytes;
    }

    std::string ReadHost(const std::filesystem::path& host) const {
        std::ifstream in(host, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string Read(const std::string& relative) const { return ReadHost(Host(relative)); }

    // Runs a command line with its output captured in a file (through a second command
    // processor, so a batch file's output is captured whole).
    std::string Run(const std::string& line) {
        std::filesystem::remove(root_ / "D" / "OUT.TXT");
        pc::Shell("COMMAND /C " + line + " > D:\\OUT.TXT");
        return ReadHost(root_ / "D" / "OUT.TXT");
    }

    // Screen row as text, trailing blanks removed.
    static std::string ScreenRow(int row) {
        std::string text;
        for (int column = 1; column <= pc::kTextColumns; ++column)
            text += static_cast<char>(pc::ScreenChar(row, column));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // Types keys: characters as they stand, "<Name>" for a named key.
    void Type(const std::string& keys) {
        struct Named {
            const char* name;
            uint8_t scan;
            uint8_t ascii;
        };
        static const Named kNamed[] = {
            {"<Enter>", pc::kScanEnter, '\r'}, {"<Esc>", pc::kScanEsc, 27},
            {"<Bksp>", pc::kScanBackspace, 8}, {"<Left>", pc::kScanLeft, 0},
            {"<Right>", pc::kScanRight, 0},    {"<Home>", pc::kScanHome, 0},
            {"<End>", pc::kScanEnd, 0},        {"<Del>", pc::kScanDel, 0},
            {"<Ins>", pc::kScanIns, 0},        {"<Up>", pc::kScanUp, 0},
            {"<Down>", pc::kScanDown, 0},      {"<F3>", pc::kScanF1 + 2, 0},
            {"<F6>", pc::kScanF1 + 5, 0},
        };
        for (size_t i = 0; i < keys.size();) {
            bool named = false;
            for (const Named& key : kNamed) {
                if (keys.compare(i, std::char_traits<char>::length(key.name), key.name) == 0) {
                    script_.keys.push_back(pc::BiosKey(key.scan, 0, key.ascii));
                    i += std::char_traits<char>::length(key.name);
                    named = true;
                    break;
                }
            }
            if (!named) script_.keys.push_back(pc::BiosKey(0, 0, static_cast<uint8_t>(keys[i++])));
        }
    }

    std::filesystem::path root_;
    KeyScript script_;
};
