/*
 * Runs SeekFile against a scratch drive C for a file that is present, missing, created meanwhile
 * or impossible to create. Each test queues its keys and screen checks first, and SeekFile then
 * consumes them. The outcome is read from RunFlag, -1 to go on and 0 when withdrawn, together with
 * the screen, the tunes played and the files on the drive.
 */
#include "menu/seek_file.h"

#include <string>

#include "../elic/elic_fixture.h"
#include "core/calendar.h"

namespace zemro::elic_test {
namespace {

class SeekFileTest : public ElicTest {
protected:
    // The cursor is placed on row 12 because the seeking message appears on the cursor's row.
    void SetUp() override {
        ElicTest::SetUp();
        FileNameText = "MNOQ1992.ZMS";
        WorkingYear = 1992;
        pc::Locate(12, 1);
    }
    std::string fullName_;
};

TEST_F(SeekFileTest, AFileThatIsThereIsFoundAtOnce) {
    Files({"MNOQ1992.ZMS"});
    SeekFile(1, fullName_);
    EXPECT_EQ(RunFlag, -1);
    EXPECT_EQ(fullName_, "C:\\MNOQ1992.ZMS");
    EXPECT_TRUE(ShowsCentred(12, "Seeking file C:\\MNOQ1992.ZMS"));
    EXPECT_EQ(Played(kClickTune), 0);
}

TEST_F(SeekFileTest, AMissingFileIsWithdrawnFromOrCreated) {
    // One row per way out of the menu; Withdraw is highlighted first, so Enter alone creates
    // nothing.
    struct Case {
        const char* keys;
        bool created;
        int runFlag;
        int alerts;
    };
    const Case cases[] = {
        {"<Enter>", false, 0, 0}, {"w", false, 0, 0},
        {"<Esc>", false, 0, 0},   {"<F5>", false, 0, 1},  // a function key: nothing there to open
        {"c", true, -1, 0},       {"<Down><Enter>", true, -1, 0},
    };
    for (const Case& c : cases) {
        // Earlier cases may have created the file, and RunFlag starts at -1 so that a 0 must come
        // from SeekFile.
        std::filesystem::remove(drive_ / "MNOQ1992.ZMS");
        RunFlag = -1;
        script_.tunes.clear();
        Then([&] {
            EXPECT_TRUE(ShowsCentred(8, "Unable to find file C:\\MNOQ1992.ZMS")) << c.keys;
            EXPECT_TRUE(ShowsAt(12, 33, "Withdraw.")) << c.keys;  // column 28, indent 5
        });
        Keys(c.keys);
        SeekFile(1, fullName_);
        EXPECT_EQ(Exists("MNOQ1992.ZMS"), c.created) << c.keys;
        EXPECT_EQ(RunFlag, c.runFlag) << c.keys;
        EXPECT_EQ(Played(kAlertTune), c.alerts) << c.keys;
    }
    // The last case creates the file, so it is still there to be measured.
    EXPECT_EQ(Host("MNOQ1992.ZMS").size(), 732u);  // the working year's length
}

// The first retry still fails. The queued check then makes the file itself, between the two
// keystrokes, so the second retry succeeds.
TEST_F(SeekFileTest, TryAgainFindsAFileMadeMeanwhile) {
    Keys("t");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(8, "Unable to find file C:\\MNOQ1992.ZMS"));  // still missing
        Files({"MNOQ1992.ZMS"});
    });
    Keys("t");
    SeekFile(1, fullName_);
    EXPECT_EQ(RunFlag, -1);
    EXPECT_TRUE(ShowsCentred(8, "Seeking file C:\\MNOQ1992.ZMS"));  // over the subtitle
    EXPECT_EQ(pc::CursorRow(), 8);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(SeekFileTest, ACreationThatFailsIsReportedAndWithdrawn) {
    pc::ResetDos();
    // Drive C is mapped anew with the last argument true, under which the creation is expected to
    // fail.
    ASSERT_EQ(pc::MapDrive('C', drive_, true), pc::kDosOk);
    Keys("c");
    Then([&] { EXPECT_TRUE(ShowsCentred(6, "Unable to create file C:\\MNOQ1992.ZMS.")); });
    Keys(" ");
    SeekFile(1, fullName_);
    EXPECT_EQ(RunFlag, 0);
    EXPECT_FALSE(Exists("MNOQ1992.ZMS"));
}

}  // namespace
}  // namespace zemro::elic_test
