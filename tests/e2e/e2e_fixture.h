// End-to-end runs of ZM2D30 in the headless machine: a scratch drive C: with an
// installation made by the program's own code, the built zemro-pc binary driven by a key
// script, and the dumps it leaves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../pc/child_process.h"
#include "core/initialization.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "main/zm2d30.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/machine.h"
#include "stup/default_installation.h"

namespace zemro::e2e {

namespace fs = std::filesystem;

class ZemroRun : public ::testing::Test {
protected:
    ZemroRun() : home_("zemro-e2e") {
        fs::create_directories(drive());
        fs::create_directories(dumps());
    }

    fs::path drive() const { return home_.path() / "C"; }
    fs::path dumps() const { return home_.path() / "dumps"; }
    fs::path program() const { return drive() / "ZEMRO"; }

    // The distribution folder the build makes, drive A:.
    static fs::path Distribution() { return fs::path(ZEMRO_PC_BINARY).parent_path() / "dist"; }

    // Makes C:\ZEMRO from A: as the first-run installation does, then lets `tweak` change
    // the settings before the initialization file is written again.
    void Install(const std::function<void()>& tweak = {}) {
        pc::ResetDos();
        ASSERT_EQ(pc::MapDrive('C', drive()), pc::kDosOk);
        ASSERT_EQ(pc::MapDrive('A', Distribution(), true), pc::kDosOk);
        if (!pc::ProgramRegistered("ZM2D30")) pc::RegisterProgram("ZM2D30", Zm2d30Main);
        ASSERT_TRUE(MakeDefaultInstallation());
        if (tweak) {
            tweak();
            ASSERT_EQ(WriteInitialization(), pc::kDosOk);
        }
        pc::ResetDos();
    }

    // The installation with the sample locality MNOQ current and the opening logo and the
    // closing picture turned off, as most runs want it.
    void InstallSample(const std::function<void()>& tweak = {}) {
        Install([&] {
            Settings.LogoOff = -1;
            Settings.DemoOff = -1;
            Settings.Locality = "MNOQ";
            if (tweak) tweak();
        });
    }

    // A file of C:\ZEMRO as it stands.
    std::string File(const std::string& name) const {
        return pc::testing::ReadWholeFile(program() / name);
    }

    // The dump of a graphics screen has no text rows.
    bool Graphics(const std::string& dump) const {
        for (const std::string& row : Rows(dump)) {
            if (!row.empty()) return false;
        }
        return true;
    }

    // Takes the MNOQ sample data the installation unpacked away again.
    void RemoveSampleData() {
        for (const auto& entry : fs::directory_iterator(program())) {
            if (entry.path().filename().string().rfind("MNOQ", 0) == 0) fs::remove(entry.path());
        }
    }

    // Holds the runs that follow to a small address space (512 MiB unless told), so that
    // one that reads a huge file whole fails; false under the address sanitizer, whose
    // shadow memory needs more.
    bool LimitMemory(uint64_t mebibytes = 512) {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#endif
#endif
        memoryLimitKiB_ = mebibytes * 1024;
        return true;
    }

    // A sparse file of 4 GiB ending in `tail`: it takes no room on the disk.
    static void WriteHugeFile(const fs::path& file, const std::string& tail = "") {
        std::ofstream(file, std::ios::binary | std::ios::trunc).close();
        fs::resize_file(file, (uint64_t{4} << 30) - tail.size());
        std::ofstream(file, std::ios::binary | std::ios::app) << tail;
    }

    // Runs a DOS command line from C:\ZEMRO with the key script; returns the exit status.
    int Run(const std::string& keys, const std::string& command, double linger = 5,
            const std::string& cd = "C:\\ZEMRO") {
        pc::testing::WriteWholeFile(home_.path() / "keys.txt", keys);
        std::vector<std::string> args = {"--frontend=headless",
                                         "--drive=C:" + drive().string(),
                                         "--cd=" + cd,
                                         "--keys=" + (home_.path() / "keys.txt").string(),
                                         "--dump-dir=" + dumps().string(),
                                         "--linger=" + std::to_string(linger),
                                         "--date=1993-06-01",
                                         "--time=10:00:00"};
        std::istringstream words(command);
        for (std::string word; words >> word;) args.push_back(word);
        return RunBinary(ZEMRO_PC_BINARY, args);
    }

    // Runs a built binary with `args` under the memory limit; its standard output goes to
    // output_, its standard error to errors_. Returns the exit status.
    int RunBinary(std::string program, std::vector<std::string> args) {
        if (memoryLimitKiB_ > 0) {
            args.insert(
                args.begin(),
                {"-c", "ulimit -v " + std::to_string(memoryLimitKiB_) + " && exec \"$0\" \"$@\"",
                 program});
            program = "bash";
        }
        pc::testing::ChildProcess child(program, args,
                                        pc::testing::IsolatedEnvironment(home_.path()),
                                        home_.path() / "errors.txt", home_.path() / "output.txt");
        const int status = child.Wait();
        peakKiB_ = child.PeakKiB();
        errors_ = pc::testing::ReadWholeFile(home_.path() / "errors.txt");
        output_ = pc::testing::ReadWholeFile(home_.path() / "output.txt");
        return status;
    }

    // Rows 1..n of a text dump as CP437 bytes (trailing blanks cut, as dumped), so that
    // byte i of a row is the character of column i + 1.
    std::vector<std::string> Rows(const std::string& dump) const {
        std::istringstream text(pc::testing::ReadWholeFile(dumps() / (dump + ".txt")));
        std::vector<std::string> rows;
        for (std::string line; std::getline(text, line);) rows.push_back(pc::Utf8ToCp437(line));
        rows.resize(std::max<size_t>(rows.size(), 43));
        return rows;
    }

    // The attribute of a cell (1-based) in an attribute dump.
    int Attr(const std::string& dump, int row, int column) const {
        std::istringstream text(pc::testing::ReadWholeFile(dumps() / (dump + ".attr")));
        std::string line;
        for (int r = 1; r <= row && std::getline(text, line); ++r) {}
        const size_t at = static_cast<size_t>(column - 1) * 2;
        return at + 2 <= line.size() ? std::stoi(line.substr(at, 2), nullptr, 16) : -1;
    }

    // A text centred as the program centres it (from column 41 - LEN\2), trailing blanks cut.
    static std::string Centred(const std::string& text) {
        std::string line = std::string(40 - text.size() / 2, ' ') + text;
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }

    pc::testing::ScratchFolder home_;
    std::string errors_;
    std::string output_;
    long peakKiB_ = 0;             // the last run's peak resident size
    uint64_t memoryLimitKiB_ = 0;  // 0: no limit
};

}  // namespace zemro::e2e
