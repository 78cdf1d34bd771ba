/*
 * Draws boxes on the text screen and reads single cells back, to check the border characters of
 * each style, the blanked inside and the hidden cursor. The machine is reset before each box, so
 * nothing left from the last one can pass for the next.
 */
#include "util/boxes.h"

#include <gtest/gtest.h>

#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

namespace zemro {
namespace {

TEST(DrawBox, CornersEdgesAndClearedInside) {
    struct Case {
        int style;
        uint8_t tl, h, tr, bl, br, v;
    };
    const Case cases[] = {{1, 218, 196, 191, 192, 217, 179},
                          {2, 201, 205, 187, 200, 188, 186},
                          {3, 195, 196, 180, 192, 217, 179},
                          {4, 204, 205, 185, 200, 188, 186},
                          {5, 218, 196, 191, 192, 217, 179}};
    for (const Case& c : cases) {
        pc::ResetMachine();
        // The X's fill columns 11 to 14 of row 3, the whole inside of a box whose sides stand at
        // 10 and 15.
        pc::Locate(3, 11);
        pc::Print("XXXX");
        DrawBox(2, 10, 4, 15, c.style);
        EXPECT_EQ(pc::ScreenChar(2, 10), c.tl) << c.style;
        EXPECT_EQ(pc::ScreenChar(2, 12), c.h) << c.style;
        EXPECT_EQ(pc::ScreenChar(2, 15), c.tr) << c.style;
        EXPECT_EQ(pc::ScreenChar(4, 10), c.bl) << c.style;
        EXPECT_EQ(pc::ScreenChar(4, 15), c.br) << c.style;
        EXPECT_EQ(pc::ScreenChar(3, 10), c.v) << c.style;
        EXPECT_EQ(pc::ScreenChar(3, 15), c.v) << c.style;
        EXPECT_EQ(pc::ScreenChar(3, 11), ' ') << c.style;
        EXPECT_EQ(pc::ScreenChar(3, 16), ' ') << c.style;
        EXPECT_FALSE(pc::CursorVisible());
    }
}

TEST(DrawBox, BottomRightCornerOfTheScreenDoesNotScroll) {
    pc::ResetMachine();
    pc::Locate(1, 1);
    pc::Print("TOP");
    // A scroll would carry this text out of row 1, so the T still there shows that cell 25,80 was
    // written without one.
    DrawBox(23, 1, 25, 80, 2);
    EXPECT_EQ(pc::ScreenChar(1, 1), 'T');
    EXPECT_EQ(pc::ScreenChar(25, 80), 188);
}

}  // namespace
}  // namespace zemro
