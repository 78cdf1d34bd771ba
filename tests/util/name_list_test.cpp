/*
 * Checks the conversion of small numbers to words, the sorting of names through an index, and
 * their placement in screen columns. The tables count from 1: SortNames fills `order` with table
 * positions, and LayOutNames follows that order when it sets each name's row and column. No test
 * chains the two calls.
 */
#include "util/name_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

namespace zemro {
namespace {

TEST(NumberInWords, TensUnitsAndCapitals) {
    struct Case {
        int n;
        bool capital;
        const char* words;
    };
    // Words exist for 1 to 99 only; 0 and 100, just outside that range, give an empty string.
    const Case cases[] = {{40, false, "forty"},
                          {41, false, "forty-one"},
                          {13, false, "thirteen"},
                          {1, false, "one"},
                          {99, false, "ninety-nine"},
                          {35, true, "Thirty-five"},
                          {20, true, "Twenty"},
                          {0, false, ""},
                          {100, false, ""}};
    for (const Case& c : cases) EXPECT_EQ(NumberInWords(c.n, c.capital), c.words) << c.n;
}

// Allocates one entry more than there are names, because entry 0 is not used. No order is set
// here.
NameTable TableOf(const std::vector<std::string>& names) {
    NameTable table(names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i) table[i + 1].name = names[i];
    return table;
}

TEST(SortNames, OrderListsNamesAscendingWithoutMovingThem) {
    const std::vector<std::string> names = {"MNOQ1993", "JNCY1990", "MNOQ00ZM", "ABCD2000",
                                            "MNOQ1964", "ZZZZ0001", "A",        "MNOQ1993"};
    NameTable table = TableOf(names);
    SortNames(table, static_cast<int>(names.size()));
    std::vector<std::string> sorted = names;
    // Padding to eight characters matches what Padded() returns, so "A" is compared as "A" and
    // seven spaces.
    for (auto& s : sorted) s.resize(8, ' ');
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i <= names.size(); ++i) {
        // Comparing names rather than positions lets the two equal "MNOQ1993" entries come in
        // either order.
        EXPECT_EQ(std::string(table[table[i].order].name.Padded()), sorted[i - 1]) << i;
        EXPECT_EQ(table[i].name.Trimmed(), names[i - 1]);  // names stay in place
    }
}

TEST(SortNames, SingleEntry) {
    NameTable table = TableOf({"ONLY"});
    SortNames(table, 1);
    EXPECT_EQ(table[1].order, 1);
}

TEST(LayOutNames, ColumnsOfElevenAndPrinting) {
    pc::ResetMachine();
    NameTable table = TableOf({"N1", "N2", "N3", "N4", "N5"});
    LayOutNames(table, 5, 2, 3, true);
    // Two names go in each column, from the row below row 3, and columns start 11 apart from 4.
    // The fourth name is thus second in the second column: row 5, column 15.
    const int expected[][2] = {{4, 4}, {5, 4}, {4, 15}, {5, 15}, {4, 26}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(table[i].row, expected[i - 1][0]) << i;
        EXPECT_EQ(table[i].column, expected[i - 1][1]) << i;
    }
    EXPECT_EQ(pc::ScreenChar(5, 15), 'N');
    EXPECT_EQ(pc::ScreenChar(5, 16), '4');
}

TEST(LayOutNames, FollowsTheOrderWithoutShowing) {
    NameTable table = TableOf({"B", "A"});
    table[1].order = 2;
    table[2].order = 1;
    LayOutNames(table, 2, 1, 0, false);
    EXPECT_EQ(table[2].column, 4);  // shown first
    EXPECT_EQ(table[1].column, 15);
}

}  // namespace
}  // namespace zemro
