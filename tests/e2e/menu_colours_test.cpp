// The highlight bar and erased messages leave no colour behind: after moves through every
// menu, only the highlighted item carries the bar's background.
#include "e2e_fixture.h"

#include "util/screen_colours.h"

namespace zemro::e2e {
namespace {

constexpr char kBarMark = '\xD7';

class MenuColours : public ZemroRun {
protected:
    int Background(const std::string& dump, int row, int column) const {
        return (Attr(dump, row, column) >> 4) & 7;
    }

    // Rows (1-based) with any cell on the bar's background.
    std::vector<int> BarRows(const std::string& dump) const {
        std::vector<int> rows;
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                if (Background(dump, row, column) == ScreenColourSet{}.BarColour) {
                    rows.push_back(row);
                    break;
                }
            }
        }
        return rows;
    }

    // A menu: one row carries the bar, the row marked at both ends, and on it the bar
    // fills exactly the columns between the marks but one blank on each side.
    void ExpectOnlyTheHighlightedItem(const std::string& dump) const {
        SCOPED_TRACE(dump);
        const auto rows = Rows(dump);
        const std::vector<int> barRows = BarRows(dump);
        ASSERT_EQ(barRows.size(), 1u);
        const std::string& line = rows[barRows[0] - 1];
        const size_t left = line.find(kBarMark);
        const size_t right = line.rfind(kBarMark);
        ASSERT_NE(left, std::string::npos);
        ASSERT_LT(left + 3, right);
        for (int column = 1; column <= 80; ++column) {
            const bool inBar =
                column >= static_cast<int>(left) + 3 && column <= static_cast<int>(right) - 1;
            EXPECT_EQ(Background(dump, barRows[0], column) == ScreenColourSet{}.BarColour, inBar)
                << column;
        }
    }

    void ExpectNoBarOnRow(const std::string& dump, int row) const {
        for (int column = 1; column <= 80; ++column) {
            EXPECT_EQ(Background(dump, row, column), ScreenColourSet{}.BackgroundColour)
                << dump << " row " << row << " column " << column;
        }
    }
};

TEST_F(MenuColours, MovesThroughEveryMenuLeaveNoTrail) {
    // The first run installs the sample data, so every menu can be reached.
    const std::string keys =
        "<Down><Down><dump main><Esc><dump quit>n"
        "l<Down><Down><Up><dump locality><Esc>"
        "d<Down><Down><dump text><Esc>"
        "e<End><Home><Down><dump delete><Esc>"
        "u<Down><dump docs><Esc>"
        "g<Down><Up><dump graph><Enter><dump picker><Esc><Esc>"
        "r<Esc>1950<Enter><Down><Down><dump missing><Esc>"
        "o<Down><Down><Up><dump options><End><Up><Up><Enter><dump toggle>n<dump toggled><Esc>"
        "<Down><Up><Up><dump back>";
    ASSERT_EQ(Run(keys, "ZMSTART", 5, "C:\\"), 0) << errors_;
    for (const char* dump : {"main", "locality", "text", "delete", "docs", "graph", "missing",
                             "options", "toggled", "back"}) {
        ExpectOnlyTheHighlightedItem(dump);
    }
    // The main menu's description row, and the quit question put on it.
    ExpectNoBarOnRow("main", 22);
    EXPECT_NE(Rows("quit")[21].find("Quit? (Y/N)"), std::string::npos);
    ExpectNoBarOnRow("quit", 22);
    ExpectNoBarOnRow("back", 22);
    // The options menu's description row, with its yes/no question and after it.
    EXPECT_NE(Rows("toggle")[18].find("Turn it off? [Y/N]:"), std::string::npos);
    for (const char* dump : {"options", "toggle", "toggled"}) ExpectNoBarOnRow(dump, 19);
    // The picker: its highlighted entry is the only bar, and its key line carries none.
    const auto picker = Rows("picker");
    EXPECT_EQ(BarRows("picker"), std::vector<int>{4});
    int keyLine = 0;
    for (int row = 1; row <= 25; ++row) {
        if (picker[row - 1].find("PROCEED") != std::string::npos) keyLine = row;
    }
    ASSERT_NE(keyLine, 0);
    ExpectNoBarOnRow("picker", keyLine);
}

}  // namespace
}  // namespace zemro::e2e
