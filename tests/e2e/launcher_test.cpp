// The launcher on an empty home: host options alone install on the first run and start
// the program; a DOS command line runs that command; `dos` and --prompt give the prompt;
// `setup` runs the setup procedure.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../pc/child_process.h"
#include "pc/machine/cp437.h"

namespace {

namespace fs = std::filesystem;
using pc::testing::ReadWholeFile;

class Launcher : public ::testing::Test {
protected:
    Launcher() : home_("zemro-launcher") {}

    fs::path drive() const { return home_.path() / "data" / "zemro" / "C"; }
    fs::path floppy() const { return home_.path() / "data" / "zemro" / "A"; }
    fs::path dumps() const { return home_.path() / "dumps"; }

    // Runs ./zemro with `words` before the headless options and the key script.
    int Launch(const std::vector<std::string>& words, const std::string& keys) {
        pc::testing::WriteWholeFile(home_.path() / "keys.txt", keys);
        std::vector<std::string> args = {std::string(ZEMRO_SOURCE_DIR) + "/zemro"};
        args.insert(args.end(), words.begin(), words.end());
        args.insert(args.end(),
                    {"--frontend=headless", "--keys=" + (home_.path() / "keys.txt").string(),
                     "--dump-dir=" + dumps().string(), "--linger=2"});
        auto env = pc::testing::IsolatedEnvironment(home_.path());
        env.emplace_back("ZEMRO_PC", ZEMRO_PC_BINARY);
        pc::testing::ChildProcess child("bash", args, env, home_.path() / "errors.txt");
        const int status = child.Wait();
        errors_ = ReadWholeFile(home_.path() / "errors.txt");
        return status;
    }

    // The text of a dump as one string (CP437).
    std::string Screen(const std::string& dump) const {
        return pc::Utf8ToCp437(ReadWholeFile(dumps() / (dump + ".txt")));
    }

    pc::testing::ScratchFolder home_;
    std::string errors_;
};

TEST_F(Launcher, HostOptionsAloneInstallOnTheFirstRunThenStartTheProgram) {
    ASSERT_EQ(Launch({}, "<dump first>Q"), 0) << errors_;
    EXPECT_TRUE(fs::exists(drive() / "ZEMRO" / "ZEMRO2D.INI"));
    EXPECT_TRUE(fs::exists(drive() / "ZEMRO.BAT"));
    EXPECT_NE(Screen("first").find("MAIN MENU"), std::string::npos) << Screen("first");

    // Later runs find the installation and go straight to the program.
    ASSERT_EQ(Launch({"--adapter=ega"}, "<dump again>Q"), 0) << errors_;
    EXPECT_NE(Screen("again").find("MAIN MENU"), std::string::npos) << Screen("again");
}

TEST_F(Launcher, ACommandLineRunsThatCommandAndInstallsNothing) {
    ASSERT_EQ(Launch({"ECHO", "launched"}, ""), 0) << errors_;
    EXPECT_NE(Screen("final").find("launched"), std::string::npos) << Screen("final");
    EXPECT_FALSE(fs::exists(drive() / "ZEMRO"));
}

TEST_F(Launcher, DosAndPromptOpenTheDosPrompt) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{"dos"}, {"--prompt"}}) {
        SCOPED_TRACE(words[0]);
        ASSERT_EQ(Launch(words, "<dump prompt>EXIT<Enter>"), 0) << errors_;
        EXPECT_NE(Screen("prompt").find("C:\\>"), std::string::npos) << Screen("prompt");
        EXPECT_FALSE(fs::exists(drive() / "ZEMRO"));
    }
}

TEST_F(Launcher, SetupRunsFromAWorkingCopyOfTheDistributionDisk) {
    ASSERT_EQ(Launch({"setup"}, "<dump first>"), 0) << errors_;
    EXPECT_NE(Screen("first").find("WEATHER HISTOGRAPH FACILITY, version 3.0, SETUP PROCEDURE"),
              std::string::npos)
        << Screen("first");
    EXPECT_TRUE(fs::exists(home_.path() / "data" / "zemro" / "A" / "SETUP.COM"));
}

// An installation that setup made elsewhere is the one later runs start: no second copy
// in C:\ZEMRO, and no question about its ZEMRO.BAT.
TEST_F(Launcher, AfterSetupIntoAnotherDirectoryTheLauncherStartsThatInstallation) {
    ASSERT_EQ(Launch({"setup"}, "  C<End><Bksp><Bksp><Bksp><Bksp><Bksp>WX<Enter>C<Enter>YI "), 0)
        << errors_;
    ASSERT_TRUE(fs::exists(drive() / "WX" / "ZEMRO2D.INI"));
    ASSERT_EQ(Launch({}, "<dump menu>Q"), 0) << errors_;
    EXPECT_NE(Screen("menu").find("MAIN MENU"), std::string::npos) << Screen("menu");
    EXPECT_FALSE(fs::exists(drive() / "ZEMRO"));
}

// Setup may install the program and data files onto its working copy of drive A:.
// Running setup again brings back the distribution's files (the ones setup erased to make
// room, a document of an older build) and leaves every file of that installation as it
// was, its .ZMS data files among them.
TEST_F(Launcher, SetupAgainKeepsTheInstallationOnItsCopyOfDriveA) {
    ASSERT_EQ(Launch({"setup"}, "  AAYI "), 0) << errors_;
    ASSERT_TRUE(fs::exists(floppy() / "ZEMRO.BAT"));
    ASSERT_FALSE(fs::exists(floppy() / "SETUP.COM"));  // erased to make room
    pc::testing::WriteWholeFile(floppy() / "USERPREF.ZMS", "the user's graph options");
    pc::testing::WriteWholeFile(floppy() / "ZM2DTUT.MAN", "an older build's document");
    const fs::path dist = fs::path(ZEMRO_PC_BINARY).parent_path() / "dist";
    std::map<std::string, std::string> kept;
    for (const auto& entry : fs::directory_iterator(floppy())) {
        const std::string name = entry.path().filename().string();
        if (!fs::exists(dist / name) || entry.path().extension() == ".ZMS")
            kept[name] = ReadWholeFile(entry.path());
    }
    ASSERT_TRUE(kept.count("ZEMRO2D.INI") && kept.count("MNOQ1993.ZMS"));

    ASSERT_EQ(Launch({"setup"}, "<dump again>"), 0) << errors_;
    EXPECT_NE(Screen("again").find("SETUP PROCEDURE"), std::string::npos) << Screen("again");
    for (const auto& [name, bytes] : kept) EXPECT_EQ(ReadWholeFile(floppy() / name), bytes) << name;
    for (const auto& entry : fs::directory_iterator(dist)) {
        const std::string name = entry.path().filename().string();
        if (kept.count(name) == 0) {
            EXPECT_EQ(ReadWholeFile(floppy() / name), ReadWholeFile(entry.path())) << name;
        }
    }
    for (const auto& entry : fs::directory_iterator(floppy()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();  // nothing half copied
}

}  // namespace
