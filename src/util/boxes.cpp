/*
 * Draws a box from the top edge down, a string per row, using one of two constant character sets.
 * The style number picks both the set and the shape of the top corners.
 */
#include "util/boxes.h"

#include <string>

#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

// Box characters: top-left, horizontal, top-right, bottom-left, bottom-right, vertical,
// then the T pieces that replace the top corners of a hanging box.
struct BoxLine {
    char topLeft, horizontal, topRight, bottomLeft, bottomRight, vertical, teeLeft, teeRight;
};
constexpr BoxLine kSingle = {pc::kSingleDownRight,     pc::kSingleHorizontal,  pc::kSingleDownLeft,
                             pc::kSingleUpRight,       pc::kSingleUpLeft,      pc::kSingleVertical,
                             pc::kSingleVerticalRight, pc::kSingleVerticalLeft};
constexpr BoxLine kDouble = {pc::kDoubleDownRight,     pc::kDoubleHorizontal,  pc::kDoubleDownLeft,
                             pc::kDoubleUpRight,       pc::kDoubleUpLeft,      pc::kDoubleVertical,
                             pc::kDoubleVerticalRight, pc::kDoubleVerticalLeft};

}  // namespace

void DrawBox(int top, int left, int bottom, int right, int style) {
    // Odd styles are single and even ones double: style 3 gives (3 - 1) % 2 + 1 = 1, style 4 gives
    // 2.
    const BoxLine& line = ((style - 1) % 2 + 1) == 2 ? kDouble : kSingle;
    const bool hanging = style == 3 || style == 4;
    // Columns strictly between the two borders: left 27 and right 54 leave 26. Zero is allowed and
    // gives two borders side by side; a negative width would break the string appends below.
    const int inside = right - left - 1;
    if (inside < 0 || bottom < top) return;
    pc::ShowCursor(false);

    pc::Locate(top, left);
    std::string edge(1, hanging ? line.teeLeft : line.topLeft);
    edge.append(inside, line.horizontal);
    edge += hanging ? line.teeRight : line.topRight;
    pc::Print(edge);

    std::string middle(1, line.vertical);
    middle.append(inside, ' ');
    middle += line.vertical;
    for (int row = top + 1; row < bottom; ++row) {
        pc::Locate(row, left);
        pc::Print(middle);
    }

    // A box of one row has just its top edge, which must not be overwritten by the bottom one.
    if (bottom > top) {
        pc::Locate(bottom, left);
        edge.assign(1, line.bottomLeft);
        edge.append(inside, line.horizontal);
        edge += line.bottomRight;
        pc::Print(edge);
    }
}

}  // namespace zemro
