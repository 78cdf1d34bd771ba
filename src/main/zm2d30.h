// The ZM2D30 program: entry, command line, start-up and exit.
#pragma once

#include <string>

namespace zemro {

// The program's entry as the command processor starts it, with its command tail.
int Zm2d30Main(const std::string& tail);

// The normal-start initialization; clears RunFlag when the program cannot go on.
void InitializeProgram();

// The missing initialization file on rows 21..23; a key is awaited and RunFlag cleared.
void ReportMissingInitialization();

// Tests the display (setting EgaAvailable and Monochrome) and plays the opening logo
// unless LogoOff. With testEga the 640x350 mode is tried and its absence reported.
void ShowOpeningLogo(bool testEga);

// The exit sequence after the main menu returned. quitChosen -1: Quit was chosen as an
// item; 0: with Esc, so the user is asked. Sets quitChosen to -1 when the program is to
// end and leaves it 0 when the user declined.
void ExitRoutine(int& quitChosen);

}  // namespace zemro
