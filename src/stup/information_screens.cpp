/*
 * Shows two fixed pages of text in turn, each staying up until a key is pressed. The pages are
 * tables of lines with their own positions and colours, and one template draws the title and
 * prints a table of whatever length. No reply is returned and no shared state is set here.
 */
#include <string_view>

#include "pc/machine/text_screen.h"
#include "stup/setup_screen.h"
#include "stup/setup_steps.h"
#include "util/screen_text.h"

namespace zemro {

namespace {

// One piece of text at a fixed place. Nothing here wraps it, so column and length together must
// fit the screen width, and row 25 is the lowest used.
struct ScreenLine {
    int row;
    int column;
    // A fixed colour number, not one taken from ScreenColours, so a change to those colours leaves
    // these lines as they are.
    int colour;
    std::string_view text;
};

// Row numbers left out, such as 4 and 10, make the blank lines. The tildes on row 3 underline the
// word "copy" on row 2, so the two lines must keep the same column and spacing.
constexpr ScreenLine kFirstScreen[] = {
    {2, 7, 14, "This procedure assumes that a copy of the distribution disk is in"},
    {3, 7, 14, "drive A or drive B.           ~~~~"},
    {5, 7, 11, "The weather histograph facility utilizes two classes of files, namely,"},
    {6, 7, 11, "program files and data files. The program files can be run from any"},
    {7, 7, 11, "one of drives A through F. If the program files are installed on drive"},
    {8, 7, 11, "A or B, the data files can be kept on either drive A or drive B, but"},
    {9, 7, 11, "not on drive C, D, E or F."},
    {11, 7, 11, "If the program files are installed on drive C, D, E or F, the data"},
    {12, 7, 11, "files can be kept on any one of drives A through F. You may specify"},
    {13, 7, 11, "a directory when installing files on drive C, D, E or F."},
    {15, 7, 11, "This procedure creates invocation file ZEMRO.BAT in the root directory"},
    {16, 7, 11, "of the appropriate drive and it creates initialization file ZEMRO2D.INI"},
    {17, 7, 11, "wheresoever the program files are placed."},
    {19, 7, 11, "This procedure copies distribution files to the specified drives,"},
    {20, 7, 11, "creating directories as needed."},
    {22, 4, 10, "This procedure will not overwrite an existing file without your permission."},
    {24, 15, 13, "CAUTION:- Work from a COPY of the distribution disk!"},
    {25, 27, 14, "Press any key to continue."},
};

// Rows 18 to 24 name the files marked as copied in kDistribution, in the same order, so a change
// there needs one here. Row 25 holds the key prompt, which leaves no free row below the list.
constexpr ScreenLine kSecondScreen[] = {
    {3, 11, 11, "There is a set of sample data files on the distribution disk."},
    {4, 11, 11, "Each begins with MNOQ, a code name for Minocqua, Wisconsin."},
    {6, 11, 14, "Together, they make a good learning aid because it is not"},
    {7, 11, 14, "important what happens to them.  ZEMRO documentation refers"},
    {8, 11, 14, "to the MNOQ files, so I suggest that you keep them until"},
    {9, 11, 14, "you are familiar with the features of this program.  They"},
    {10, 11, 14, "can be erased from within the program, itself."},
    {12, 11, 11, "They will occupy about 28K-bytes in the data directory if"},
    {13, 11, 11, "installed on a hard disk.  No other data files will be"},
    {14, 11, 11, "transferred to the data directory."},
    {16, 11, 10, "Program files WILL be transferred to a hard disk, if one"},
    {17, 11, 10, "one is specified.  A program directory will receive:-"},
    {18, 11, 11, "ZM2D30  .EXE : ZEMRO 2-D, Version 3.0.  This program."},
    {19, 11, 11, "ZEMRO2D .AGI : ASCII Graphic Images in 9 color attributes."},
    {20, 11, 11, "USERPREF.ZMS : User preferences data file."},
    {21, 11, 11, "USER1992.ZMS : Annual data file essential to USERPREF.ZMS."},
    {22, 11, 11, "ZM2DFWD .MAN : Forward - a bunched manuscript."},
    {23, 11, 11, "ZM2DTUT .MAN : Tutorial (of sorts) - a bunched manuscript."},
    {24, 11, 11, "GLOBUS3D.EXE : Promotional graphic image for ZEMRO3D."},
    {25, 27, 14, "Press any key to continue."},
};

// N comes from the array itself, so lines can be added to a table without keeping a count. The key
// prompt must be one of the table's lines, because the template prints none before it waits.
template <size_t N>
void ShowScreen(const ScreenLine (&lines)[N]) {
    ShowSetupTitle();
    for (const ScreenLine& line : lines)
        PrintInColour(line.row, line.column, line.colour, line.text);
    WaitForAnyKey();
}

}  // namespace

void ShowInformationScreens() {
    ShowScreen(kFirstScreen);
    ShowScreen(kSecondScreen);
}

}  // namespace zemro
