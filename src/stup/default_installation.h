// The launcher's first run: the installation of setup with its default answers, then
// the program.
#pragma once

#include <string>

namespace zemro {

// The built-in program ZMSTART: it runs ZEMRO.BAT from the root of the drive where setup
// finds one that starts ZM2D30 (drives F to A). When there is none, it first installs
// from the distribution drive A: into C:\ZEMRO, as setup does for program and data files
// in C:\ZEMRO.
int ZmStartMain(const std::string& tail);

// The installation step alone, from A:\ with the default answers, on a screen of its
// own, with C:\ZEMRO.BAT written last; false when it stopped (the reason shown, a key
// awaited) or A: is missing. Run again after a stop, it says that it completes the
// installation, and the OVERWRITE questions let the files already there be kept.
bool MakeDefaultInstallation();

}  // namespace zemro
