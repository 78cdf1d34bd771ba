// The instruction's steps, typed on the sample data of a new installation in one run
// from the main menu: each step's words stand in the instruction, and its keys reach the
// screen they describe.
#include "e2e_fixture.h"

#include <string>
#include <vector>

#include "show/manuscript.h"

namespace zemro::e2e {
namespace {

using TutorialRun = ZemroRun;

// The steps share one run, so a step's screen results from the keys of the steps before it as well
// as its own. With an empty keys string the same screen is dumped once more and searched for
// another text, as for "<F1> Save revisions." on row 17.
struct TutorialStep {
    const char* says;  // the instruction's words for the step
    const char* keys;  // typed after the steps before
    int row;           // the row that shows the text, 0 for any row
    const char* text;  // CP437; nullptr for the graph screen
};

// Order matters: inserting, dropping or moving a step changes where the later keys land. The F2
// step, for instance, relies on the graph that was saved and left just before it. The says texts
// must match the instruction letter for letter apart from runs of blanks, so a change of its
// wording has to be made here too.
const TutorialStep kSteps[] = {
    {"Every feature starts from the main menu and returns to it", "", 0, "MAIN MENU"},
    {"Choose \"Locality.\" and then:", "l", 0, "Pick an existing locality."},
    {"For this instruction pick MNOQ. With only one locality in the data directory the program "
     "says so",
     "p", 0, "\"MNOQ\" is the only locality code in the database."},
    {"and makes it current at once.", " <Esc>", 0, "Current locality: MNOQ"},
    {"Choose \"Record daily temperatures.\" The list shows MNOQ's years, newest first.", "r", 4,
     "MNOQ1993   MNOQ1988"},
    {"Press Esc to key in a year instead:", "<Esc>", 0, "Enter the year to be added or edited:"},
    {"type 1993 and Enter.", "1993<Enter>", 2, "JANUARY 1993"},
    {"the screen opens on January 1; press PgDn five times to go to June 1,",
     "<PgDn><PgDn><PgDn><PgDn><PgDn>", 2, "JUNE 1993"},
    {"then type 58 Enter 77 Enter.", "58<Enter>77<Enter>", 8, "1 TUE   58      77"},
    {"\"<F1> Save revisions.\" appears.", "", 17, "<F1> Save revisions."},
    {"Press F1 and answer Y to \"Save revisions for sure? (Y/N)\".", "<F1>", 24,
     "Save revisions for sure? (Y/N)"},
    {"The whole year is written anew", "y", 24, "Revisions have been saved."},
    {"F1 Recall the last data-entry screen accessed.", " <Esc>", 0,
     "F1  :- Recall the last data-entry screen accessed."},
    {"Back at the main menu F1 brings you to the same year again.", "<F1>", 25,
     "File C:\\ZEMRO\\MNOQ1993.ZMS"},
    {"View a database in ASCII values. on the screen, section by section", "<Esc>dv<wait 2>", 2,
     "Contents of database MNOQ00ZM.DBS"},
    {"The view pages through the days with PgDn and PgUp", "<PgDn>", 23, "Box 2 of 88"},
    {"\"Compare monthly temperatures.\" sets the same month of many years side by side.",
     "<Esc>mc<Enter><wait 5>", 11, "1993     41    -21"},
    {"PgDn, PgUp scroll eight years", "<PgDn>", 11, "1985"},
    {"Right, Left the next month, the month before", "<Right>", 6, "FEBRUARY"},
    {"\"Options.\" sets what every new graph, printout and entry screen uses:", "<Esc>o", 0,
     "SELECT PROGRAM OPTIONS"},
    {"Choose \"Build a database.\" The file picker lists MNOQ1964.ZMS to MNOQ1993.ZMS, all of "
     "them ticked.",
     "<Esc>b", 0, "PRE-SELECTED weather files."},
    {"Choose the current year, 1993:", "<Enter>", 0,
     "Select the year to be compared against the average"},
    {"The histograph appears,", "<Enter><wait 3>", 0, nullptr},
    {"Press S to save it as MNOQ01ZM.DBS, the first free number.", "S<wait 3>", 0, nullptr},
    {"Leaving the graph records the database for the F2 short-cut.", "<Esc>Y", 0,
     "F2  :- Recall the last built-up database viewed."},
    {"F2 Recall the last built-up database viewed.", "<F2><wait 3>", 0, nullptr},
    {"Read it on the screen,", "<Esc>Yu<Enter><wait 2>", 0, "Getting started: learn by doing"},
};

// The instruction as shipped, its lines joined by blanks and every run of blanks one.
std::string InstructionText(const fs::path& distribution) {
    const std::string file = pc::testing::ReadWholeFile(distribution / "ZM2DTUT.MAN");
    ManuscriptDocument doc;
    // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
    // value.
    EXPECT_EQ(ParseManuscript(std::vector<uint8_t>(file.begin(), file.end()), doc).fault,
              ManuscriptFault::None);
    std::string text;
    // Lines count from 1, so element 0 is passed over and lineCount itself is included.
    for (int i = 1; i <= doc.lineCount; ++i) {
        // The added blank keeps the last word of a line apart from the first of the next, so a
        // sentence that wraps is still found as one string.
        for (const char c : doc.lines[static_cast<std::size_t>(i)].text + " ") {
            // A blank goes in only after a non-blank, which also drops blanks at the start: "  ab
            // c" gives "ab c" and one closing blank.
            if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
        }
    }
    return text;
}

TEST_F(TutorialRun, EveryStepReachesTheScreenItDescribes) {
    // Both are set to -1 so that the run opens on the main menu: step 0 types nothing and expects
    // it there.
    Install([] {
        Settings.LogoOff = -1;
        Settings.DemoOff = -1;
    });
    std::string keys;
    // Step 1 adds "l<dump step1>", step 2 "p<dump step2>" and so on, which makes one script that
    // saves a screen under the step's index after its keys.
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        keys += std::string(kSteps[i].keys) + "<dump step" + std::to_string(i) + ">";
    ASSERT_EQ(Run(keys + "<Esc><Esc>q", "ZM2D30"), 0) << errors_;
    const std::string instruction = InstructionText(Distribution());

    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const TutorialStep& s = kSteps[i];
        SCOPED_TRACE(s.says);
        EXPECT_NE(instruction.find(s.says), std::string::npos) << "not in the instruction";
        const std::string dump = "step" + std::to_string(i);
        // Tested first, because a null text must not reach find() below.
        if (s.text == nullptr) {
            EXPECT_TRUE(Graphics(dump));
            continue;
        }
        const std::vector<std::string> rows = Rows(dump);
        bool shown = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Rows are numbered from 1 and the vector from 0: row 17 is rows[16]. With row 0
            // nothing is skipped.
            if (s.row != 0 && r + 1 != static_cast<std::size_t>(s.row)) continue;
            shown = shown || rows[r].find(s.text) != std::string::npos;
        }
        EXPECT_TRUE(shown) << (s.row != 0 ? rows[static_cast<std::size_t>(s.row - 1)] : rows[0]);
    }
    // The saved database is the first free number.
    EXPECT_TRUE(fs::exists(program() / "MNOQ01ZM.DBS"));
}

}  // namespace
}  // namespace zemro::e2e
