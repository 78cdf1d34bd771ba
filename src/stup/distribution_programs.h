// The small programs of the distribution disk: SETUP.COM, INTRO.COM and README.COM.
#pragma once

#include <string>

namespace zemro {

// SETUP: runs "ZM2D30 SETUP" from the current directory.
int SetupComMain(const std::string& tail);

// INTRO: runs "ZM2D30 INTRO" from the current directory.
int IntroComMain(const std::string& tail);

// README: shows the distribution's read-me text at the DOS prompt.
int ReadMeComMain(const std::string& tail);

}  // namespace zemro
