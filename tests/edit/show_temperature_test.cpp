/*
 * Checks how whole numbers are padded to a width and how a temperature in degrees F is drawn at
 * the cursor in the user's units.
 */
#include "edit/show_temperature.h"

#include <gtest/gtest.h>

#include "../core/core_fixture.h"
#include "core/settings.h"
#include "edit/right_justify.h"
#include "pc/machine/text_screen.h"

namespace zemro {
namespace {

TEST(RightJustify, DigitsAtTheRightEnd) {
    struct Case {
        long number;
        int width;
        bool showZero;
        const char* text;
    };
    // A negative number gives blanks, a number too long keeps all its digits, and a width below 1
    // still yields one character.
    const Case cases[] = {{5, 3, true, "  5"},     {0, 3, false, "   "},   {0, 3, true, "  0"},
                          {-4, 2, true, "  "},     {7, 0, true, "7"},      {0, -2, false, " "},
                          {1992, 4, true, "1992"}, {1234, 3, true, "1234"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RightJustify(c.number, c.width, c.showZero), c.text)
            << c.number << "/" << c.width;
    }
}

using ShowTemperatureTest = fixture::CoreTest;

TEST_F(ShowTemperatureTest, SignColumnMagnitudeAndMissingValue) {
    struct Case {
        int16_t value;
        bool celsius;
        int width;
        const char* text;
        int16_t shown;
    };
    // The result is the number as shown, rounded: 31 F is -0.56 C and gives -1. The missing value,
    // -99, is returned unconverted.
    const Case cases[] = {
        {33, true, 3, "   1", 1},     {31, true, 3, "-  1", -1},    {32, true, 3, "   0", 0},
        {0, false, 3, "   0", 0},     {-99, false, 3, "   ?", -99}, {-99, true, 2, "  ?", -99},
        {-40, false, 3, "- 40", -40}, {156, false, 3, " 156", 156}, {113, true, 2, " 45", 45}};
    for (const Case& c : cases) {
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        pc::Cls();
        pc::Locate(5, 10);
        EXPECT_EQ(ShowTemperature(c.value, c.width), c.shown) << c.value;
        // The last argument is the end column, so the text is the sign column plus the width.
        EXPECT_EQ(ScreenText(5, 10, 10 + c.width), c.text) << c.value;
        // The cursor ends just past the field.
        EXPECT_EQ(pc::CursorColumn(), 11 + c.width) << c.value;
    }
}

}  // namespace
}  // namespace zemro
