// The simulated graph of the colours menu: its frame, words and lines, and the rules
// its random median walk and bars keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "colours_fixture.h"
#include "gph/colours_menu.h"
#include "pc/machine/graphics.h"

namespace zemro {
namespace {

using fixture::ReadText;
using fixture::StyleBit;

class SampleGraphTest : public fixture::ColoursTest {};

// The argument is one row past the frame: 170 puts the bottom edge on row 169. The untouched point
// at x 112 must still hold 1 + 100 % 9 = 2, which differs from the 0 of the cleared column.
TEST_F(SampleGraphTest, FrameWordsAndLinesInTheMenuColumn) {
    DrawSampleGraph(170);
    for (const auto& [x, y] : {std::pair{0, 2}, {110, 2}, {0, 169}, {110, 169}, {55, 2}, {55, 169}})
        EXPECT_EQ(pc::Point(x, y), 10) << x << "," << y;
    EXPECT_EQ(pc::Point(50, 200), 0) << "the column is cleared below the box";
    EXPECT_EQ(pc::Point(111, 100), 0) << "the column is cleared right of the box";
    EXPECT_EQ(pc::Point(112, 100), 1 + 100 % 9) << "nothing drawn beyond the column";
    EXPECT_EQ(ReadText(19, 5, "Simulated", 6), "Simulated");
    EXPECT_EQ(ReadText(31, 14, "median", 6), "median");
    EXPECT_EQ(ReadText(7, 23, "temperatures", 6), "temperatures");

    // Grid rows 34, 50, ... 162; the bars and the walk never reach the first and last.
    for (int y = 34; y <= 169; y += 16) {
        int dots = 0;
        // Style 0x5555 lights even x here, so a free row has 54 dots in colour 10 from x 2 to 108.
        // Asking for 40 leaves room for bars, ticks and walk to cover some of them.
        for (int x = 2; x <= 108; x += 2) dots += pc::Point(x, y) == 10 ? 1 : 0;
        EXPECT_GE(dots, 40) << "grid row " << y;
    }
    for (int y : {34, 162})
        for (int x = 1; x <= 109; ++x)
            EXPECT_EQ(pc::Point(x, y), StyleBit(0x5555, x - 1) ? 10 : 0) << x << "," << y;
    // The freezing line where neither bars nor ticks stand (x = 1, 5, 9, ...).
    for (int x = 1; x <= 109; x += 4)
        EXPECT_EQ(pc::Point(x, 127), StyleBit(0x7878, x) ? 4 : 0) << x;
    int dashes65 = 0;
    // Steps of 4 from x 2 give 27 dash positions, and up to 7 may be hidden by what is drawn over
    // the line.
    for (int x = 2; x <= 109; x += 4) dashes65 += pc::Point(x, 74) == 7 ? 1 : 0;
    EXPECT_GE(dashes65, 20) << "the 65-degree line, its dashes at x = 2, 6, 10, ...";
}

TEST_F(SampleGraphTest, WalkStaysNearItsStartAndEachBarOverlapsTheOneBefore) {
    for (int bottom : {170, 250}) {
        for (int run = 0; run < 4; ++run) {
            keys_.now += 1.37;  // another clock reading, another seed
            pc::ClearGraphics(0);
            DrawSampleGraph(bottom);
            const int middle = (bottom - 34) / 2 + 34;

            // The walk in colour 5: within 16 rows of a start 0..4 rows above the middle.
            int top = 350, low = -1;
            // If no pixel has colour 5, top stays 350 and low stays -1 and both limits below pass,
            // so a missing walk is caught by the column check after them.
            for (int y = 0; y < 350; ++y)
                for (int x = 0; x <= 110; ++x)
                    if (pc::Point(x, y) == 5) top = std::min(top, y), low = std::max(low, y);
            ASSERT_GE(top, middle - 4 - 16) << bottom;
            ASSERT_LE(low, middle + 16) << bottom;
            // Columns 5, 9, ... 105 lie between the bars and their ticks, which take x 2 to 4, 6
            // to 8 and so on, so nothing of a bar can hide the walk there.
            for (int x = 5; x <= 105; x += 4) {
                bool walked = false;
                for (int y = 0; y < 350; ++y) walked = walked || pc::Point(x, y) == 5;
                EXPECT_TRUE(walked) << "walk crosses column " << x;
            }

            // Bars at x = 3, 7, ... 107: colour 2 around a tick in colour 11.
            int previousHalf = 27, previousLow = -1000, previousHigh = 1000;
            for (int x = 3; x <= 109; x += 4) {
                int centre = -1, first = -1, last = -1;
                for (int y = 0; y < 350; ++y) {
                    const int a = pc::Point(x, y);
                    if (a == 11) centre = y;
                    if (a == 2 || a == 11) last = y, first = first < 0 ? y : first;
                }
                ASSERT_GE(centre, 0) << x;
                const int half = centre - first;
                EXPECT_EQ(last - centre, half) << x;
                // Centre holds the last row in colour 11, so a second tick row in the column, or a
                // gap in the bar, fails here.
                for (int y = first; y <= last; ++y)
                    ASSERT_EQ(pc::Point(x, y), y == centre ? 11 : 2) << x << "," << y;
                EXPECT_EQ(pc::Point(x - 1, centre), 11) << x;
                EXPECT_EQ(pc::Point(x + 1, centre), 11) << x;
                EXPECT_GE(half, 3);
                EXPECT_LE(half, 26);
                // The starting value 27 makes the first bar reach at least 15 rows each way.
                EXPECT_LE(std::abs(half - previousHalf), 12) << x;
                EXPECT_TRUE(last >= previousLow && first <= previousHigh)
                    << x << " overlaps the bar before";
                // With bottom 170 the middle is row 102, so bars stay within 102 - 28 - 26 = 48
                // and 156, clear of grid rows 34 and 162.
                EXPECT_LE(std::abs(centre - middle), 28) << x;
                previousHalf = half, previousLow = first, previousHigh = last;
            }
        }
    }
}

}  // namespace
}  // namespace zemro
