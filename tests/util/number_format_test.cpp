/*
 * Checks FormatUsing, which fills the fields of a pattern with the values that follow it. The
 * first test gives one number to one field and covers width, sign, rounding and overflow. The
 * second runs whole lines that mix number fields, string fields and plain text.
 */
#include "util/number_format.h"

#include <gtest/gtest.h>

namespace zemro {
namespace {

// A number too wide for its field is printed in full after a percent sign. The sign takes up a
// place, so -5 fits "##" but not "#", and rounding can cause the overflow: 999.96 becomes 1000.0.
// Ties go to the even number in whole-number fields (64.5 gives 64, 65.5 gives 66) but away from
// zero with one decimal (2.25 gives 2.3).
TEST(FormatUsing, NumberPatterns) {
    struct Case {
        const char* pattern;
        double value;
        bool single;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"####", 1992, false, "1992"},   {"####", 7, false, "   7"},     {"###", -5, false, " -5"},
        {"##", -5, false, "-5"},         {"#", -5, false, "%-5"},       {"##", 123, false, "%123"},
        {"###.#", 12.34, true, " 12.3"}, {"###.#", -99, false, "-99.0"}, {"###.#", 0.25, true, "  0.3"},
        {"###.#", 2.25, true, "  2.3"},  {"###.#", -2.25, true, " -2.3"}, {"###.#", 45.35, true, " 45.4"},
        {"###.#", 999.96, true, "%1000.0"}, {"#.##", 0.5, false, "0.50"}, {".##", 0.5, false, ".50"},
        {"###.#", -0.04, true, "  0.0"}, {"####", 64.5, true, "  64"},   {"####", 65.5, true, "  66"},
        {"####", 2.5, false, "   2"},    {"##", 9.5, false, "10"},       {"#.#", 9.96, false, "%10.0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cast passes a float instead of a double. The float nearest 45.35 lies slightly below
        // it, yet 45.4 is expected.
        const std::string text = c.single ? FormatUsing(c.pattern, static_cast<float>(c.value))
                                          : FormatUsing(c.pattern, c.value);
        EXPECT_EQ(text, c.text) << c.pattern << " " << c.value;
    }
}

TEST(FormatUsing, WholeLines) {
    struct Case {
        std::string text, expected;
    };
    // A backslash pair is a string field as wide as the pair with the spaces between, so "Febr" is
    // cut to "Feb" in three places; & takes the value at its own length. The literals are split
    // after \xF8 because a hex escape would also swallow a following F or d.
    const Case cases[] = {
        {FormatUsing("Day    ####     Low   High &", 1993,
                     "\xF8"
                     "F"),
         "Day    1993     Low   High \xF8"
         "F"},
        {FormatUsing("### \\ \\ \\ \\ ##  ###   ####", 60, "MON", "Mar", 1, -99, 45),
         " 60 MON Mar  1  -99     45"},
        {FormatUsing("  \\ \\ AVERAGES: ###.# ####.#", "Febr", 31.25f, -99.0f),
         "  Feb AVERAGES:  31.3  -99.0"},
        {FormatUsing("      #### &ing \xF8"
                     "days.",
                     812, "Heat"),
         "       812 Heating \xF8"
         "days."},
        {FormatUsing("&-& -", "   ", 3), "   -3 -"},
        {FormatUsing("\\  \\|", "ab"), "ab  |"},
        {FormatUsing("no fields at all"), "no fields at all"},
        // Values run out: the output stops at the next field.
        {FormatUsing("Pg& of&.", "x"), "Pgx of"},
        // Fields run out: the pattern starts again.
        {FormatUsing("## ", 1, 2, 3), " 1  2  3 "},
        // A lone backslash and a point outside a field are copied.
        {FormatUsing("a\\b. ##.", 5), "a\\b.  5."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace zemro
