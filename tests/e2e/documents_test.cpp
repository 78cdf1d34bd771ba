// Whole runs of ZM2D30 with its documents: the documentation menu's two items, the
// INTRO command line, and a damaged manuscript.
#include "e2e_fixture.h"

#include <cctype>

namespace zemro::e2e {
namespace {

class DocumentRuns : public ZemroRun {
protected:
    // The installation brings both documents.
    void InstallDocuments() {
        Install([] {
            Settings.LogoOff = -1;
            Settings.DemoOff = -1;
        });
    }
    static std::string Trimmed(std::string row) {
        row.erase(row.find_last_not_of(' ') + 1);
        return row.substr(std::min(row.find_first_not_of(' '), row.size()));
    }
};

TEST_F(DocumentRuns, DocumentationMenuOpensBothDocuments) {
    InstallDocuments();
    ASSERT_EQ(Run("u<Enter><dump tut><End><dump end><Esc><Down><Enter><dump fwd><Esc>"
                  "<dump menu><Esc>q",
                  "ZM2D30"),
              0)
        << errors_;
    // Rows() counts from 0: [3] is row 4, document line 3.
    EXPECT_EQ(Trimmed(Rows("tut")[3]), "Getting started: learn by doing");
    EXPECT_EQ(Trimmed(Rows("fwd")[3]), "Introduction: purpose, features, limits");
    // End shows the last page: "Pg N of N".
    const std::string indicator = Trimmed(Rows("end")[24].substr(54, 12));
    const std::size_t of = indicator.find(" of ");
    ASSERT_NE(of, std::string::npos) << indicator;
    EXPECT_EQ(indicator.substr(0, 3), "Pg ");
    EXPECT_EQ(indicator.substr(3, of - 3), indicator.substr(of + 4));
    EXPECT_NE(Rows("menu")[10].find("Getting started."), std::string::npos);
}

TEST_F(DocumentRuns, IntroCommandLineShowsTheIntroductionInMonochrome) {
    InstallDocuments();
    ASSERT_EQ(Run("<dump intro><Esc>", "ZM2D30 INTRO"), 0) << errors_;
    EXPECT_EQ(Trimmed(Rows("intro")[3]), "Introduction: purpose, features, limits");
    EXPECT_EQ(Attr("intro", 3, 2), 0x0F);  // bright white on black
    for (const std::string& row : Rows("final")) EXPECT_EQ(Trimmed(row), "");
    EXPECT_FALSE(fs::exists(program() / "INTRO.DOC"));
}

TEST_F(DocumentRuns, IntroExportsTheIntroductionAsText) {
    InstallDocuments();
    ASSERT_EQ(Run("fy<Esc>", "ZM2D30 INTRO"), 0) << errors_;
    const std::string text = pc::testing::ReadWholeFile(program() / "INTRO.DOC");
    EXPECT_NE(text.find("1. What the facility is for ..."), std::string::npos);
    EXPECT_NE(text.find("The sample temperatures are simulated, not observed"), std::string::npos);
}

TEST_F(DocumentRuns, DamagedManuscriptIsReportedAndTheMenuComesBack) {
    InstallDocuments();
    std::string tut = pc::testing::ReadWholeFile(program() / "ZM2DTUT.MAN");
    tut.erase(100, tut.size() - 102);  // the text part cut short, q kept
    pc::testing::WriteWholeFile(program() / "ZM2DTUT.MAN", tut);
    ASSERT_EQ(Run("u<Enter><dump damaged>x<dump back><Esc>q", "ZM2D30"), 0) << errors_;
    const auto damaged = Rows("damaged");
    EXPECT_EQ(Trimmed(damaged[21]), "Manuscript C:\\ZEMRO\\ZM2DTUT.MAN is damaged. Press any key.");
    EXPECT_EQ(Trimmed(damaged[22]), "The file ends before its last line.");
    EXPECT_NE(Rows("back")[10].find("Getting started."), std::string::npos);
}

// A manuscript cut off at its end: its last two bytes are text, not its line count, and
// the file is reported damaged, not too big for the memory.
TEST_F(DocumentRuns, ManuscriptCutAtItsEndIsReportedDamaged) {
    InstallDocuments();
    std::string tut = pc::testing::ReadWholeFile(program() / "ZM2DTUT.MAN");
    std::size_t length = tut.size() / 2;
    while (!std::isalpha(static_cast<unsigned char>(tut[length - 1])) ||
           !std::isalpha(static_cast<unsigned char>(tut[length - 2])))
        --length;
    tut.resize(length);
    const int q = static_cast<uint8_t>(tut[length - 2]) | static_cast<uint8_t>(tut[length - 1])
                                                              << 8;
    ASSERT_GT((q + 23) / 23 * 23 * 128, 420000) << "a count the default memory cannot hold";
    pc::testing::WriteWholeFile(program() / "ZM2DTUT.MAN", tut);
    ASSERT_EQ(Run("u<Enter><dump damaged>x<dump back><Esc>q", "ZM2D30"), 0) << errors_;
    const auto damaged = Rows("damaged");
    EXPECT_EQ(Trimmed(damaged[21]), "Manuscript C:\\ZEMRO\\ZM2DTUT.MAN is damaged. Press any key.");
    EXPECT_EQ(Trimmed(damaged[22]), "The file ends before its last line.");
    for (const std::string& row : damaged) EXPECT_EQ(row.find("memory"), std::string::npos) << row;
    EXPECT_NE(Rows("back")[10].find("Getting started."), std::string::npos);
}

// A file far longer than any manuscript of its lines can be is refused before it is read,
// in a run held to a small address space.
TEST_F(DocumentRuns, AHugeManuscriptIsRefusedUnread) {
    if (!LimitMemory()) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    InstallDocuments();
    WriteHugeFile(program() / "ZM2DTUT.MAN", std::string("\x17\0", 2));  // 23 lines
    ASSERT_EQ(Run("u<Enter><dump damaged>x<Esc>q", "ZM2D30"), 0) << errors_;
    const auto damaged = Rows("damaged");
    EXPECT_EQ(Trimmed(damaged[21]), "Manuscript C:\\ZEMRO\\ZM2DTUT.MAN is damaged. Press any key.");
    EXPECT_EQ(Trimmed(damaged[22]), "The file is longer than a manuscript of its lines can be.");
}

}  // namespace
}  // namespace zemro::e2e
