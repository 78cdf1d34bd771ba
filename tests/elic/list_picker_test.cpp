/*
 * Runs ListPicker on small made-up lists with scripted keys and checks the entry it ends on, the
 * ticks, the colours drawn and the RunFlag left behind. Keys and the checks given to Then are
 * queued before the picker is called, and it meets them in that order while it runs. The record
 * carries data both ways: modeResult goes in as the mode and comes back as the result, so another
 * run needs a freshly built list.
 */
#include <string>

#include "elic_fixture.h"

namespace zemro::elic_test {
namespace {

class ListPickerTest : public ElicTest {
protected:
    // n names "NAME01".. laid out 4 to a column from row 4, ticked when `ticked`.
    static PickerListRecord List(int n, int mode, int first, bool ticked = false) {
        PickerListRecord list;
        // Entry 0 is a filler, so that entries and positions count from 1.
        list.names.assign(static_cast<std::size_t>(n) + 1, NameEntry{});
        for (int i = 1; i <= n; ++i) {
            list.names[i].name = "NAME" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            list.names[i].chosen = ticked ? -1 : 0;
        }
        LayOutNames(list.names, n, 4, 3, true);
        list.rowsPerColumn = 4;
        list.shownWidth = 8;
        list.modeResult = static_cast<int16_t>(mode);
        list.firstPosition = static_cast<int16_t>(first);
        return list;
    }
};

TEST_F(ListPickerTest, CursorKeysMoveWithinTheList) {
    struct Case {
        int first;
        const char* keys;
        int chosen;
        int clicks;
    };
    // Seven names make columns of four and three, and <Left> or <Right> moves by 4: 6 goes back to
    // 2, while 5 + 4 = 9 is held at 7.
    const Case cases[] = {
        {3, "<Left><Enter>", 1, 0},  // less than a column back: the first
        {6, "<Left><Enter>", 2, 0},
        {1, "<Right><Enter>", 5, 0},
        {5, "<Right><Enter>", 7, 0},  // past the end: the last
        {1, "<Up><Enter>", 1, 0},
        {7, "<Down><Enter>", 7, 0},
        {2, "<End><Home><Down><Enter>", 2, 0},
        {0, "<Enter>", 1, 0},  // no first position: the first
        {4, "<PgDn><F5><Ins><Enter>", 4, 3},
        {2, "x<Space><Enter>", 2, 2},  // no ticking when choosing one
        {2, "<C-Esc><Enter>", 2, 1},   // a trapped key is not Esc
    };
    for (const Case& c : cases) {
        PickerListRecord list = List(7, 1, c.first);
        // The clicks are counted for one case, so the tunes of the case before must go.
        script_.tunes.clear();
        Keys(c.keys);
        ListPicker(list);
        EXPECT_EQ(list.modeResult, c.chosen) << c.keys;
        EXPECT_EQ(list.firstPosition, c.chosen) << c.keys;
        EXPECT_EQ(RunFlag, -1) << c.keys;
        EXPECT_EQ(Played(kClickTune), c.clicks) << c.keys;
    }
}

TEST_F(ListPickerTest, PositionsFollowTheOrderValues) {
    PickerListRecord list = List(3, 1, 1);
    // Position 1 now belongs to entry 3, so <Enter> at once gives 3: the result is the index in
    // names, not the position.
    list.names[1].order = 3;
    list.names[3].order = 1;
    Keys("<Enter>");
    ListPicker(list);
    EXPECT_EQ(list.modeResult, 3);
}

TEST_F(ListPickerTest, EndingKeysSetTheResultAndRunFlag) {
    struct Case {
        int mode;
        bool ticked;
        const char* keys;
        int result;
        int runFlag;
    };
    const Case cases[] = {
        {1, false, "<Down><Esc>", -1, 0},
        {-1, false, "<Down><Tab>", 2, 0},         // Tab allowed: the highlighted entry
        {1, false, "<Down><Tab><Enter>", 2, -1},  // not allowed: a click
        {0, false, "<Enter>", 0, 0},              // nothing ticked: withdrawn
        {0, true, "<Enter>", 0, -1},
        {0, false, "<Down><Space><Enter>", 0, -1},
        {0, true, "<Space><Down><Space><Down><Space><Enter>", 0, 0},
        {0, true, "<Tab><Space><Space><Enter>", 0, -1},
    };
    // RunFlag is not reset in this loop, so a -1 expected after a case that left 0 also shows that
    // the picker sets it itself.
    for (const Case& c : cases) {
        PickerListRecord list = List(3, c.mode, 1, c.ticked);
        Keys(c.keys);
        ListPicker(list);
        EXPECT_EQ(list.modeResult, c.result) << c.keys;
        EXPECT_EQ(RunFlag, c.runFlag) << c.keys;
        EXPECT_TRUE(ScriptDone()) << c.keys;
    }
}

TEST_F(ListPickerTest, SpaceTogglesTheTickOfTheHighlightedEntry) {
    PickerListRecord list = List(3, 0, 1, true);
    Keys("<Down><Space><Enter>");
    ListPicker(list);
    EXPECT_EQ(list.names[1].chosen, -1);
    EXPECT_EQ(list.names[2].chosen, 0);
    EXPECT_EQ(list.names[3].chosen, -1);
}

TEST_F(ListPickerTest, HighlightAndTicksAreShownInTheirColours) {
    // Entry 1 at row 4, column 4: drawn from column 3 as a blank, the name and a blank.
    const int bar = Colours(14, 3);
    PickerListRecord choose = List(2, 1, 1);
    // Ten cells, columns 3 to 12: a blank, the shown width of 8 and a blank.
    Then([&] {
        EXPECT_EQ(Text(4, 3, 10), " NAME01   ");
        EXPECT_EQ(Attr(4, 3), bar);
        EXPECT_EQ(Attr(4, 12), bar);
        EXPECT_EQ(Attr(4, 13), Colours(7, 0));  // untouched beyond the entry
    });
    Keys("<Down>");
    Then([&] {
        EXPECT_EQ(Attr(4, 3), Colours(11, 1));
        EXPECT_EQ(Attr(5, 5), bar);
    });
    Keys("<Enter>");
    ListPicker(choose);

    // When ticking, the second colour value follows the tick (3 ticked, 1 not) and the first
    // becomes 14 under the cursor, so the two states stay apart on the highlighted entry too.
    PickerListRecord tick = List(2, 0, 1, true);
    Then([&] { EXPECT_EQ(Attr(4, 5), bar); });
    Keys("<Space>");
    Then([&] { EXPECT_EQ(Attr(4, 5), Colours(14, 1)); });  // unticked under the cursor
    Keys("<Down>");
    Then([&] {
        EXPECT_EQ(Attr(4, 5), Colours(7, 1));  // unticked
        EXPECT_EQ(Attr(5, 5), bar);
    });
    Keys("<Up>");
    Then([&] { EXPECT_EQ(Attr(5, 5), Colours(0, 3)); });  // ticked
    Keys("<Enter>");
    ListPicker(tick);
    // Without this, a queued check that was never reached would go unnoticed.
    EXPECT_TRUE(ScriptDone());
}

}  // namespace
}  // namespace zemro::elic_test
