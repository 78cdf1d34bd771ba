/*
 * Builds the start-up batch text from a line template, and reads such a text back to learn which
 * directory it starts the program in. The writer walks the template once, dropping the hard-disk
 * lines for other drives and expanding the marks. The reader accepts more than the writer
 * produces: lower-case commands, bare LF line ends and a text without a CD line.
 */
#include "stup/invocation_file.h"

#include "pc/machine/cp437.h"

namespace zemro {

namespace {

// Each line starts with its marker: "." always written, "-" only for program drives C..F.
// In a line "*" becomes character 255 (ECHO then prints an empty line), "&" the program
// drive letter, and "}" with all after it the program directory.
const char* const kTemplate[] = {
    ".@ECHO OFF",
    ".CLS",
    ".ECHO *",
    ".&:",
    ".CD\\",
    "-CD }",
    ".IF %1x==x GOTO 2d",
    ".IF %1==3 GOTO 3d",
    ".IF %1==3d GOTO 3d",
    ".IF %1==3D GOTO 3d",
    ".:2d",
    ".ECHO                    Loading the weather histograph facility.",
    ".ECHO *",
    ".ECHO                                    ZM2D30",
    ".ZM2D30",
    ".GOTO root",
    ".:3d",
    ".ECHO                  Loading the 3-D weather histograph facility.",
    ".ECHO *",
    ".ECHO                                    ZEMRO3D",
    ".ECHO *",
    ".ZEMRO3D",
    ".:root",
    "-CD\\",
};

}  // namespace

std::string InvocationFileText(char programDrive, const std::string& programDirectory) {
    std::string directory = programDirectory;
    // More than three characters means more than a root: "C:\ZEMRO\" becomes "C:\ZEMRO", while
    // "A:\" keeps the backslash that makes it a root.
    if (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
    const bool hardDisk = programDrive >= 'C' && programDrive <= 'F';
    std::string text;
    for (const char* entry : kTemplate) {
        if (entry[0] == '-' && !hardDisk) continue;
        for (const char* p = entry + 1; *p != '\0'; ++p) {
            if (*p == '*') {
                text += pc::kNoBreakSpace;
            } else if (*p == '&') {
                text += programDrive;
            } else if (*p == '}') {
                text += directory;
                break;
            } else {
                text += *p;
            }
        }
        text += "\r\n";
    }
    return text;
}

// The last drive line wins, but the first CD line with an argument does. The lines "A:" and "CD\"
// alone give "A:\", and "CD C:\ZEMRO" gives "C:\ZEMRO\".
std::string InvocationFileDirectory(std::string_view text, char batchDrive) {
    char drive = batchDrive;
    std::string directory;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const bool driveLine =
            line.size() == 2 && line[1] == ':' &&
            ((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= 'a' && line[0] <= 'z'));
        if (driveLine) {
            // Clearing bit 0x20 makes an ASCII letter a capital: 'c' (0x63) becomes 'C' (0x43),
            // and 'C' stays.
            drive = static_cast<char>(line[0] & ~0x20);
        } else if (directory.empty() && line.size() > 3 &&
                   (line.substr(0, 3) == "CD " || line.substr(0, 3) == "cd ")) {
            directory = std::string(line.substr(3));
        }
    }
    if (directory.empty()) directory = "\\";
    // This waits until the whole text is read, because a drive line may follow the CD line.
    if (directory[0] == '\\') directory = std::string(1, drive) + ":" + directory;
    if (directory.back() != '\\') directory += '\\';
    return directory;
}

}  // namespace zemro
