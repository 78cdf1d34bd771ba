// The launcher's first-run step: a ready installation on drive C:, then the program.
#pragma once

#include <string>

namespace zemro {

// The built-in program ZMSTART: when C:\ZEMRO\ZEMRO2D.INI is missing it makes C:\ZEMRO
// with the program files, the initialization file of a new installation, the sample data
// from drive A: (when there) and C:\ZEMRO.BAT; then it runs ZEMRO.BAT from C:\.
int ZmStartMain(const std::string& tail);

// The installation step alone; false when a file could not be written.
bool MakeDefaultInstallation();

}  // namespace zemro
