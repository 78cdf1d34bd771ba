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

}  // namespace zemro
