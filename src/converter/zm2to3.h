// ZM2TO3, the converter of version-2 data: the yearly files <code><year>.WEA and the
// databases <code>BASE.DAT of the current directory become annual files
// <code><year>.ZMS and built-up databases <code>00ZM.DBS. The old files stay as they
// are; the sample localities MNOQ and XAMP are left out.
#pragma once

#include <string>

namespace zemro {

// Runs the converter: its start screen, the yearly files on Y or y, then the
// databases; leaves the screen cleared in light grey on black. The command tail is not
// used. Returns 0.
int Zm2to3Main(const std::string& tail);

}  // namespace zemro
