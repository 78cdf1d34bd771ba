// The launcher's first run: the installation of setup with its default answers, then
// the program.
#pragma once

#include <string>

namespace zemro {

// The built-in program ZMSTART: when C:\ZEMRO\ZEMRO2D.INI is missing it installs from
// the distribution drive A: into C:\ZEMRO, as setup does for program and data files in
// C:\ZEMRO; then it runs ZEMRO.BAT from C:\.
int ZmStartMain(const std::string& tail);

// The installation step alone, from A:\ with the default answers, on a screen of its
// own; false when it stopped (the reason shown, a key awaited) or A: is missing.
bool MakeDefaultInstallation();

}  // namespace zemro
