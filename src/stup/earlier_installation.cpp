/*
 * Looks on drives F down to A for a ZEMRO.BAT, works out which program version it starts, and lets
 * the user decide whether to go on in spite of it. The search returns the file name and hands the
 * version back through a reference, where 0 means that none was recognised. The check clears
 * RunFlag once a version is known and sets it again only after the user has agreed twice; without
 * a known version RunFlag keeps its value. The drive and directory current at the start are
 * restored at the end.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "stup/run_setup.h"
#include "stup/setup_screen.h"
#include "stup/setup_steps.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// More than any invocation file setup ever wrote.
constexpr size_t kInvocationReadLimit = 64 * 1024;

// Ties a program name looked for in the batch file to the number the code compares and the text
// the user sees.
struct EarlierVersion {
    std::string_view program;
    int version;
    std::string_view shown;
};

// No name here is part of another, so the order does not affect a match; a longer name containing
// one of these would have to come first. A name of more than eight characters could not match,
// because VersionOfLine looks at eight only.
constexpr EarlierVersion kEarlierVersions[] = {
    {"ZM200EGA", 200, "2.00"},
    {"ZM210EGA", 210, "2.10"},
    {"ZM211EGA", 211, "2.11"},
    {"ZM2D30", 30, "3.0"},
};

// The length is tied to the screen: 21 lines from row 3 fill rows 3 to 23, and after a blank row
// the question lands on row 25.
constexpr std::string_view kUpgradeNotice[] = {
    "Upgrading to ZEMRO, Ver 3, is NOT automatic. The data files used with this",
    "version are more compact than those associated with the earlier versions.",
    "",
    "The older data files can converted to work with this version.  They are",
    "those files that begin with a four-character locality code-name and end in",
    ".WEA or BASE.DAT.  For example, JNCY1989.WEA and JNCYBASE.DAT could be",
    "data files for locality Junction City.  There is no need to keep any old",
    "data file that begins with XAMP or MNOQ.  They are sample data.",
    "",
    "The best thing to do is to install this program in a unique directory",
    "(assuming a hard disk), move the data files you want kept to the new",
    "directory, delete the remaining old files and remove the old directory.",
    "",
    "You must allow the invocation file, ZEMRO.BAT, to be overwritten so that.",
    "it points to the new directory.",
    "",
    "There is a utility on this disk that can convert the old data files so that",
    "will work with this version of ZEMRO.  It is ZM2TO3.EXE.  If it can find",
    "ZEMRO.BAT, it can find and convert the data files without further to-do.",
    "There is no need to install ZM2TO3.EXE on a hard disk.  ZM2TO3.EXE ignores",
    "all data files beginning with XAMP or MNOQ.",
};

// The version a line of the batch file starts: the first of the programs named in its
// first eight characters, or 0.
int VersionOfLine(std::string_view line) {
    // An eight-character name matches only at the very start of the line. ZM2D30 has six and may
    // follow one or two other characters, as in @ZM2D30. Upper and lower case count as different.
    const std::string_view head = line.substr(0, 8);
    for (const EarlierVersion& earlier : kEarlierVersions) {
        if (head.find(earlier.program) != std::string_view::npos) return earlier.version;
    }
    return 0;
}

std::string_view ShownVersion(int version) {
    for (const EarlierVersion& earlier : kEarlierVersions) {
        if (earlier.version == version) return earlier.shown;
    }
    return "";
}

bool AskInColour(int row, int column, int colour, std::string_view question) {
    PrintInColour(row, column, colour, question);
    int16_t noEsc = 0;
    return AskYesNo(noEsc) != 0;
}

// Version 2: the upgrade notice; true when the user goes on. row: the last row used.
bool GoOnFromVersionTwo(int version, int& row) {
    const int column =
        CentreInColour(5, ScreenColours.PromptColour,
                       "It appears that ZEMRO, version " + std::string(ShownVersion(version)) +
                           ", is currently installed.");
    pc::Beep();
    PrintAt(7, column, "This gets messy.  Press any key for more information. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);

    ShowSetupTitle();
    row = 3;
    for (std::string_view line : kUpgradeNotice)
        PrintInColour(row++, 3, ScreenColours.TextColour, line);
    row += 1;
    // The question is about leaving, so the reply is turned round: Yes gives false and ends the
    // procedure.
    return !AskInColour(row, 3, ScreenColours.PromptColour, "Exit this procedure? [Y/N]: ");
}

}  // namespace

std::string FindInvocationFile(int& version) {
    // Callers must test the version and not the name: a ZEMRO.BAT that cannot be read or names no
    // listed program still ends the search, and its name is returned with version 0.
    version = 0;
    for (char drive = 'F'; drive >= 'A'; --drive) {
        std::string root;
        if (pc::CurrentDirectory(drive, root) != pc::kDosOk) continue;
        std::string name = std::string(1, drive) + ":\\ZEMRO.BAT";
        if (!pc::FileExists(name)) continue;
        // The version stands on one of the first lines; the rest of a long file is not read.
        std::vector<uint8_t> bytes;
        int64_t length = 0;
        if (pc::ReadFileStart(name, kInvocationReadLimit, bytes, length) == pc::kDosOk) {
            // The view points into `bytes`, which must stay unchanged while the lines are
            // examined.
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            size_t start = 0;
            while (start < text.size() && version == 0) {
                size_t end = text.find('\n', start);
                if (end == std::string_view::npos) end = text.size();
                version = VersionOfLine(text.substr(start, end - start));
                // For "AB\nCD", five characters long, the first line ends at 2 and the next starts
                // at 3. That one has no line feed, ends at 5, and start becomes 6, which stops the
                // loop.
                start = end + 1;
            }
        }
        return name;
    }
    return "";
}

void CheckEarlierInstallation() {
    ShowSetupTitle();
    CentreInColour(3, ScreenColours.PromptColour, "One moment please.  Looking around!");
    std::string remembered;
    // Drive 0 means the current one. The place is noted because InstallFiles takes the current
    // directory for the distribution directory.
    pc::CurrentDirectory(0, remembered);
    int version = 0;
    const std::string name = FindInvocationFile(version);
    if (version != 0) {
        // Refusal is the starting point: each path that lacks either agreement leaves RunFlag at 0
        // without further code.
        RunFlag = 0;
        ShowSetupTitle();
        CentreInColour(3, ScreenColours.PromptColour, "Found existing invocation file " + name);
        int row = 0;
        int column = 3;
        bool goOn = false;
        if (version == 30) {
            column = CentreInColour(5, ScreenColours.PromptColour,
                                    "It appears that ZEMRO, version 3.0, is already installed!");
            pc::Beep();
            row = 6;
            goOn = AskInColour(row, column, ScreenColours.PromptColour, "Continue? [Y/N]: ");
        } else {
            goOn = GoOnFromVersionTwo(version, row);
        }
        if (goOn) {
            // Two rows lower, or on the last row when the notice fills the screen.
            row = row + 2 <= 25 ? row + 2 : 25;
            // After version 3.0 the first question is on row 6 and the second on row 8. After the
            // version 2 notice the first is already on row 25, so it is blanked and the second
            // takes its place.
            if (row == 25) BlankRow(row);
            pc::Beep();
            if (AskInColour(row, column, ScreenColours.AlertColour, "Continue for sure? [Y/N]: "))
                RunFlag = -1;
        }
    }
    // The first character of the remembered directory is its drive letter; both calls are needed
    // because DOS keeps a current directory for each drive.
    pc::SetCurrentDrive(remembered[0]);
    pc::ChangeDirectory(remembered);
}

}  // namespace zemro
