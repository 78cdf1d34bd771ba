// Saving and leaving: F1 with its save or restore, Esc with and without revisions, what
// reaches the file (and nothing else), failed and killed saves, LastAnnualFile, and the
// run flag of the assembling mode.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "entry_fixture.h"

namespace zemro::entry_test {
namespace {

class EntrySaveTest : public EntryTest {
protected:
    // Every day to March 10 holds 40/60, so the screen opens on March 11 (day 70).
    std::string MakeMarchYear() { return MakeYear(1993, Filled(69, 40, 60)); }
    // A day takes two bytes in the file, its low before its high, so day 70 has its low at offset
    // 2 * 69 = 138 and its high at 139.
    static constexpr std::size_t kMarch11Low = 2 * (70 - 1);
    static constexpr std::size_t kMarch11High = kMarch11Low + 1;

    // The byte positions at which two files differ.
    static std::vector<std::size_t> Differences(const std::vector<uint8_t>& a,
                                                const std::vector<uint8_t>& b) {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) positions.push_back(i);
        return positions;
    }
};

TEST_F(EntrySaveTest, F1SavesOnlyTheChangedBytes) {
    const std::string path = MakeMarchYear();
    const std::vector<uint8_t> before = Host("MNOQ1993.ZMS");
    // A low of 55 saved, then a high of 66 saved again through the reopened file.
    Run(path, "55<Enter><F1>y<Enter>66<Enter><F1>y<Enter><Esc>");
    // The Enter after each y answers the notice of that save. The final Esc finds no revisions
    // left, so it leaves without a question.
    EXPECT_EQ(CountShown(24, "Save revisions for sure? (Y/N) "), 2);
    EXPECT_EQ(CountShown(24, "Revisions have been saved.  Press any key to continue."), 2);
    const std::vector<uint8_t> after = Host("MNOQ1993.ZMS");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(Differences(before, after), (std::vector<std::size_t>{kMarch11Low, kMarch11High}));
    // A value is stored as 156 minus its degrees, so 55 becomes 101 and 66 becomes 90.
    EXPECT_EQ(after[kMarch11Low], 156 - 55);
    EXPECT_EQ(after[kMarch11High], 156 - 66);
    EXPECT_EQ(Settings.LastAnnualFile.Trimmed(), "MNOQ1993.ZMS");
    // The revision hint came and went with the revisions.
    EXPECT_EQ(front_.seen[3].Text(17, 55, 20), "<F1> Save revisions.");
    EXPECT_EQ(Last().Text(17, 55, 20), std::string(20, ' '));
}

// The revision hint is erased in the screen's own colours, not in the entry field's,
// through the questions and messages that follow F1 and Esc.
TEST_F(EntrySaveTest, RevisionHintIsErasedInTheScreenColours) {
    const int screen = Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    const struct {
        const char* keys;
        const char* question;
        const char* message;
    } cases[] = {
        {"55<Enter><F1>y<Enter><Esc>", "Save revisions for sure? (Y/N) ",
         "Revisions have been saved.  Press any key to continue."},
        {"55<Enter><Esc>y<Enter>", "SAVE REVISIONS? (Y/N) ",
         "Revisions have been saved.  Press any key to exit."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Run(MakeMarchYear(), c.keys);
        for (const char* shown : {c.question, c.message}) {
            const Snapshot* shot = FindShown(24, shown);
            ASSERT_NE(shot, nullptr) << shown;
            EXPECT_EQ(shot->Text(17, 55, 23), std::string(23, ' '));
            for (int column = 55; column <= 77; ++column)
                EXPECT_EQ(shot->Attr(17, column), screen) << column;
        }
    }
}

// Esc asks only when revisions are pending. Typing 40 over March 10's 40 makes none, and F1 with
// n, y takes them back, while F1 with n, n leaves them for Esc to ask about.
TEST_F(EntrySaveTest, LeavingWithRevisions) {
    const struct {
        const char* name;
        const char* keys;
        bool asked;
        bool saved;
    } cases[] = {
        {"saved on leaving", "55<Enter><Esc>y<Enter>", true, true},
        {"dropped on leaving", "55<Enter><Esc>n", true, false},
        {"no revisions", "<Esc>", false, false},
        {"the same value again is no revision", "<Up>40<Enter><Esc>", false, false},
        {"restored before leaving", "55<Enter><F1>ny<Enter><Esc>", false, false},
        {"neither saved nor restored", "55<Enter><F1>nn<Esc>y<Enter>", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeMarchYear();
        const std::vector<uint8_t> before = Host("MNOQ1993.ZMS");
        Run(path, c.keys);
        EXPECT_EQ(FindShown(24, "SAVE REVISIONS? (Y/N) ") != nullptr, c.asked);
        if (c.saved) {
            EXPECT_NE(FindShown(24, "Revisions have been saved.  Press any key to exit."), nullptr);
        }
        const std::vector<uint8_t> after = Host("MNOQ1993.ZMS");
        EXPECT_EQ(after[kMarch11Low], c.saved ? 156 - 55 : 255);
        EXPECT_EQ(Differences(before, after).size(), c.saved ? 1u : 0u);
    }
}

TEST_F(EntrySaveTest, F1WithoutRevisionsAndRestore) {
    Run(MakeMarchYear(), "<F1><Enter><Esc>");
    EXPECT_NE(FindShown(24, "There are no revisions to save.  Press any key to continue."),
              nullptr);

    // Restoring puts back the loaded values, on the page too.
    Run(MakeMarchYear(), "<Up>55<Enter><F1>ny<Enter><Esc>");
    const Snapshot* restored =
        FindShown(24, "All original data has been restored.  Press any key to continue.");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(EntryDays[69].Low, 40);
    EXPECT_EQ(restored->Text(17, 12, 3), " 40");  // March 10, a Wednesday
    EXPECT_EQ(restored->Text(17, 55, 20), std::string(20, ' '));
    EXPECT_FALSE(EntryState.revisions);

    // Neither: the revisions stay, and so does their hint.
    Run(MakeMarchYear(), "55<Enter><F1>nn<Esc>n");
    EXPECT_EQ(Last().Text(24, 30, 22), "SAVE REVISIONS? (Y/N) ");
    EXPECT_EQ(front_.seen[front_.seen.size() - 2].Text(17, 55, 20), "<F1> Save revisions.");
}

TEST_F(EntrySaveTest, FailedSaveKeepsTheRevisionsAndTheFile) {
    const std::string path = MakeMarchYear();
    const std::vector<uint8_t> before = Host("MNOQ1993.ZMS");
    pc::SetDosFault({pc::DosFault::Kind::Error, 100, pc::kDiskFull});
    // The save asked for on leaving fails: the screen stays, and only a second Esc
    // with "N" leaves it.
    Run(path, "55<Enter><Esc>y<Enter><Esc>n");
    const std::string notice =
        "NOTICE:- Revisions not saved: " + pc::DosErrorText(pc::kDiskFull) + ".  Press any key. ";
    EXPECT_EQ(CountShown(23, notice), 1);
    EXPECT_EQ(CountShown(24, "SAVE REVISIONS? (Y/N) "), 2);
    EXPECT_EQ(FindShown(24, "Revisions have been saved."), nullptr);
    EXPECT_EQ(Host("MNOQ1993.ZMS"), before);
    EXPECT_TRUE(EntryState.revisions);
}

TEST_F(EntrySaveTest, SaveKeepsTheFileLengthOrCompletesAShortFile) {
    const struct {
        std::size_t length;
        std::size_t saved;
    } cases[] = {{730, 730}, {740, 740}, {600, 730}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> bytes(c.length, 255);
        for (std::size_t i = 0; i < 2 * 69 && i < c.length; ++i)
            bytes[i] = i % 2 ? Byte(60) : Byte(40);
        for (std::size_t i = 730; i < c.length; ++i) bytes[i] = 7;  // past the year: kept
        PutHost("MNOQ1993.ZMS", bytes);
        WorkingYear = 1993;
        // A file of another length is named once, when it opens; a key goes on.
        const bool other = c.length != 730;
        Run("C:\\MNOQ1993.ZMS", std::string(other ? " " : "") + "55<Enter><F1>y<Enter><Esc>");
        EXPECT_EQ(CountShown(kNoticeRow, "NOTICE:- MNOQ1993.ZMS is " + std::to_string(c.length) +
                                             " bytes long; 1993 has 365 days.") > 0,
                  other);
        std::vector<uint8_t> expected = bytes;
        expected.resize(c.saved, 255);
        expected[kMarch11Low] = 156 - 55;
        EXPECT_EQ(Host("MNOQ1993.ZMS"), expected);
    }
}

// A read-only file is opened for viewing; a save of it is refused in words.
TEST_F(EntrySaveTest, AReadOnlyYearIsShownAndItsSaveRefused) {
    const std::string path = MakeMarchYear();
    const std::vector<uint8_t> original = Host("MNOQ1993.ZMS");
    std::filesystem::permissions(drive_ / "MNOQ1993.ZMS", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read |
                                                              std::filesystem::perms::others_read);
    Run(path, "55<Enter><F1>y <Esc>n");
    EXPECT_GT(CountShown(2, "MARCH 1993"), 0);  // the year is on the screen
    EXPECT_EQ(CountShown(kNoticeRow, "NOTICE:- Revisions not saved: the file is read-only."), 1);
    EXPECT_EQ(Host("MNOQ1993.ZMS"), original);
}

// Kills at 0, 1, 139 and 729 bytes cut the save short, 139 being just after the changed byte at
// offset 138; at 730 the save is complete and the process lives. The file must hold the old year
// or the new one, not a mixture.
TEST_F(EntrySaveTest, KilledSaveLeavesTheYearAsItWasOrAsSaved) {
    const std::string path = MakeMarchYear();
    const std::vector<uint8_t> original = Host("MNOQ1993.ZMS");
    std::vector<uint8_t> saved = original;
    saved[kMarch11Low] = 156 - 55;
    // The process is killed after so many bytes of the save have been written.
    for (const uint64_t afterBytes : {0, 1, 139, 729, 730}) {
        SCOPED_TRACE(afterBytes);
        PutHost("MNOQ1993.ZMS", original);
        // SIGKILL cannot be caught, so the run goes into a child process; the parent outlives it
        // and reads the file left on the drive.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            pc::SetDosFault({pc::DosFault::Kind::Kill, afterBytes, pc::kDosOk});
            try {
                Run(path, "55<Enter><F1>y<Enter><Esc>");
            } catch (...) {
                // _exit keeps the child from returning into the test runner, which is the parent's
                // to finish. The 3 tells an exception from a normal end.
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_EQ(killed, afterBytes < 730);
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(Host("MNOQ1993.ZMS"), killed ? original : saved);
    }
}

// A save leaves RunFlag at -1, and leaving without one sets it to 0. The raw file is empty, so the
// screen opens on January 1 and the 20 goes to byte 0 as 136.
TEST_F(EntrySaveTest, AssemblingModeSignalsASaveThroughTheRunFlag) {
    Settings.NewDatabaseFile = "MNOQ00ZM.DBS";
    const struct {
        const char* keys;
        int16_t runFlag;
    } cases[] = {{"20<Enter><F1>y<Enter><Esc>", -1}, {"20<Enter><Esc>n", 0}, {"<Esc>", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        PutHost("MNOQBA$E.RAW", std::vector<uint8_t>(730, 255));
        RunFlag = -1;
        Run("C:\\MNOQBA$E.RAW", c.keys);
        EXPECT_EQ(RunFlag, c.runFlag);
        EXPECT_EQ(Host("MNOQBA$E.RAW")[0], c.runFlag ? 156 - 20 : 255);
        EXPECT_TRUE(Settings.LastAnnualFile.Blank());
    }
}

TEST_F(EntrySaveTest, MissingFileIsReportedNotCreated) {
    WorkingYear = 1993;
    // Starts at -1 so that the 0 expected below must come from the run itself.
    RunFlag = -1;
    Run("C:\\MNOQ1993.ZMS", "<Enter>");
    EXPECT_NE(FindShown(23, "Cannot access MNOQ1993.ZMS: "), nullptr);
    EXPECT_FALSE(std::filesystem::exists(drive_ / "MNOQ1993.ZMS"));
    EXPECT_EQ(RunFlag, 0);
    EXPECT_TRUE(Settings.LastAnnualFile.Blank());
}

TEST_F(EntrySaveTest, F10FilesTheYearAndRedrawsTheScreen) {
    DataDirectory = "C:\\";
    Run(MakeMarchYear(), "<F10><Esc><F10>fy<Esc>");
    // Screen 0 is the page, 1 the box after F10 and 2 the page after Esc. The second F10 files the
    // year, and the last screen must match the first.
    const Snapshot& box = front_.seen[1];
    EXPECT_EQ(box.Text(18, 55, 21), "<F> File year's data.");
    EXPECT_EQ(box.Text(19, 55, 22), "<P> Print year's data.");
    EXPECT_EQ(box.Text(20, 55, 15), "<Esc> Withdraw.");
    // CP437's double-line upper left corner. Rows count from 1 but the characters in a row from 0,
    // so this is row 17, column 53.
    EXPECT_EQ(static_cast<uint8_t>(box.rows[17][52]), 201);
    // Esc closed the box and the page came back whole.
    EXPECT_EQ(front_.seen[2].rows, front_.seen[0].rows);
    EXPECT_TRUE(std::filesystem::exists(drive_ / "MNOQ1993.ZMF"));
    EXPECT_EQ(Last().rows, front_.seen[0].rows);
}

}  // namespace
}  // namespace zemro::entry_test
