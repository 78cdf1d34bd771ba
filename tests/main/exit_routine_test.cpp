/*
 * Runs ExitRoutine against a scripted keyboard and an emulated drive, and checks the quit flag,
 * the settings file and the messages on the description row. Messages are erased again before the
 * routine returns, so a watching front end records that row at each wait and the tests search the
 * record afterwards. The flag passed in decides the path: 0 leads to the question, -1 means that
 * quitting has already been chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "main/zm2d30.h"
#include "pc/dos/command.h"
#include "util/menu_engine.h"

namespace zemro {
namespace {

// Notes what the description row showed whenever the program waited.
class RowWatch : public fixture::KeyFeed {
public:
    std::vector<std::string> seen;
    void Wait(double seconds) override {
        std::string text;
        for (int column = 1; column <= 80; ++column)
            text += static_cast<char>(pc::ScreenChar(22, column));
        // Repeated waits on an unchanged row add one entry only; a text that comes back after
        // another one is recorded again.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        KeyFeed::Wait(seconds);
    }
};

std::string Centred(const std::string& text) {
    std::string line(80, ' ');
    // \"Thank you!\" has 10 characters and starts at offset 35, which is column 36. The text has
    // to fit the row, since a much longer one would make the unsigned offset wrap.
    line.replace(40 - text.size() / 2, text.size(), text);
    return line;
}

class ExitTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ProgramDirectory = "C:\\";
        DataDirectory = "C:\\";
        // Has to be the row that RowWatch reads, otherwise the messages would go unrecorded.
        DescriptionRow = 22;
        pc::AttachFrontEnd(&watch_);
    }
    void TearDown() override {
        // The watch is a member of this class and is destroyed before the base part, so the base
        // feed is attached again while both still exist.
        pc::AttachFrontEnd(&feed_);
        CoreTest::TearDown();
    }
    bool Seen(const std::string& text) const {
        for (const std::string& row : watch_.seen) {
            // Compares the whole row, so leftovers beside the message count as a mismatch.
            if (row == Centred(text)) return true;
        }
        return false;
    }
    RowWatch watch_;
};

TEST_F(ExitTest, DeclinedQuitKeepsRunningButTheFileIsWritten) {
    for (const pc::KeyEvent& key : {pc::BiosKey(0, 0, 'n'), pc::BiosKey(pc::kScanEsc, 0, 27)}) {
        // Removes the file of the previous pass, so its presence below proves that this call wrote
        // it.
        pc::DeleteFile("C:\\ZEMRO2D.INI");
        watch_.keys = {key};
        int quitChosen = 0;
        ExitRoutine(quitChosen);
        EXPECT_EQ(quitChosen, 0);
        EXPECT_TRUE(pc::FileExists("C:\\ZEMRO2D.INI"));
        EXPECT_EQ(ScreenText(22, 1, 80), std::string(80, ' '));  // the question is erased
        EXPECT_FALSE(Seen("Thank you!"));
    }
}

TEST_F(ExitTest, YesSaysThankYouAndClearsTheScreen) {
    // Keeps the closing picture out of this test.
    Settings.DemoOff = -1;
    watch_.keys = {pc::BiosKey(0, 0, 'Y')};
    int quitChosen = 0;
    ExitRoutine(quitChosen);
    EXPECT_EQ(quitChosen, -1);
    // Needs the record, because the row is already blank when the routine returns.
    EXPECT_TRUE(Seen("Thank you!"));
    EXPECT_EQ(pc::ScreenAttr(22, 40), 0x07);
    EXPECT_EQ(ScreenText(22, 1, 80), std::string(80, ' '));
}

TEST_F(ExitTest, SettingsThatCannotBeWrittenAreSaidAndTheOldFileStays) {
    struct Case {
        const char* what;
        bool readOnly;
        const char* words;
    };
    for (const Case& c :
         {Case{"disk full", false,
               "ZEMRO2D.INI NOT SAVED:- Disk full (error #61).  Press any key. "},
          Case{"read-only file", true,
               "ZEMRO2D.INI NOT SAVED:- Path/File access error (error #75).  Press any key. "}}) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> old = {'o', 'l', 'd'};
        // Written before the fault is set, so that the failure meets only the routine's own save.
        ASSERT_EQ(pc::ReplaceFile("C:\\ZEMRO2D.INI", old), pc::kDosOk);
        if (c.readOnly)
            std::filesystem::permissions(drive_ / "ZEMRO2D.INI",
                                         std::filesystem::perms::owner_read);
        else pc::SetDosFault({pc::DosFault::Kind::Error, 0, pc::kDiskFull});
        Settings.DemoOff = -1;
        watch_.seen.clear();
        // Dismisses the error message. With the flag at -1 there is no question that could take
        // this key instead.
        watch_.keys = {pc::BiosKey(0, 0, 'x')};
        int quitChosen = -1;
        ExitRoutine(quitChosen);
        // Both obstacles are lifted before the file is read back, and before the next case has to
        // replace it.
        pc::SetDosFault({});
        std::filesystem::permissions(drive_ / "ZEMRO2D.INI", std::filesystem::perms::owner_all);

        EXPECT_TRUE(Seen(c.words));
        EXPECT_TRUE(watch_.keys.empty()) << "no key was waited for";
        EXPECT_TRUE(Seen("Thank you!")) << "the exit did not go on";
        std::vector<uint8_t> bytes;
        ASSERT_EQ(pc::ReadWholeFile("C:\\ZEMRO2D.INI", bytes), pc::kDosOk);
        // The old bytes must survive whole: a failed save may neither truncate nor partly
        // overwrite the file.
        EXPECT_EQ(bytes, old);
    }
}

TEST_F(ExitTest, QuitChosenAsAnItemAsksNothing) {
    Settings.DemoOff = -1;
    int quitChosen = -1;
    ExitRoutine(quitChosen);
    EXPECT_EQ(quitChosen, -1);
    EXPECT_TRUE(watch_.keys.empty());
    EXPECT_TRUE(Seen("Thank you!"));
}

TEST_F(ExitTest, TheClosingPictureRunsOnlyWhenWantedAndPresent) {
    int runs = 0;
    std::string tail;
    pc::RegisterProgram("GLOBUS3D", [&](const std::string& t) {
        ++runs;
        tail = t;
        return 0;
    });
    struct Case {
        bool fileThere;
        int16_t demoOff;
        int runs;
    };
    // The picture needs both the file on the drive and DemoOff at 0; each of the first two cases
    // lacks one of these.
    for (const Case& c : {Case{false, 0, 0}, Case{true, -1, 0}, Case{true, 0, 1}}) {
        runs = 0;
        pc::DeleteFile("C:\\GLOBUS3D.EXE");
        if (c.fileThere) {
            const std::string program = pc::ProgramFileContents("GLOBUS3D");
            pc::ReplaceFile("C:\\GLOBUS3D.EXE",
                            std::vector<uint8_t>(program.begin(), program.end()));
        }
        Settings.DemoOff = c.demoOff;
        int quitChosen = -1;
        ExitRoutine(quitChosen);
        EXPECT_EQ(runs, c.runs);
    }
    // Only the last case starts the program, so the tail can be checked after the loop.
    EXPECT_EQ(tail, "/T8");
}

}  // namespace
}  // namespace zemro
