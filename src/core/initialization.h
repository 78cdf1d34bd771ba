// The initialization file ZEMRO2D.INI in ProgramDirectory: the persistent part of
// Settings and the data directory.
//
// Layout, in file order:
//   1 byte   format, 3
//   4 bytes  Locality
//   text, 0  ProgramDirectory at the time of writing (not read back)
//   text, 0  DataDirectory
//   1 byte   flags A: bit 7 always 1, bit 6 DataInCelsius, 5 ScaleFahrenheit,
//            4 ScaleCelsius, 3 PrinterEpson, 2 PrinterOther, 1 PortLPT2, 0 PortPRN
//   1 byte   flags B: bits 0-4 CutoffDays, bits 5-6 ColourScheme, bit 7 DraftQuality
//   1 byte   RangeAlert + 48
//   1 byte   LastMenuItem + 48
//   1 byte   flags C: bit 7 always 1, bit 0 LogoOff, bit 1 DemoOff
//  15 bytes  reserved, 246 each
//   text, 0  DefaultCaption, right-trimmed
//   text, 0  DefaultCreditLine, right-trimmed
//   8 bytes  LastAnnualFile without ".ZMS", or 8 blanks
//   8 bytes  LastDatabaseFile without ".DBS", or 8 blanks
//   1 byte   LastDatabaseYear - 1795 for 1795..2050, else 0
//   1 byte   0
#pragma once

#include <cstdint>
#include <vector>

namespace zemro {

// Fills Settings and DataDirectory from ProgramDirectory + "ZEMRO2D.INI" (a backslash is
// first appended to ProgramDirectory unless it ends in one); false when the file is
// missing or cannot be read. A truncated or garbled file is read as far as its bytes go;
// fields it does not hold keep their values.
bool ReadInitialization();

// Writes the file from Settings, ProgramDirectory and DataDirectory, replacing it
// atomically. A file that could not be deleted (read-only) is left as it was. A DOS
// error number or 0; callers may ignore it, as the run's changes are simply not kept.
int WriteInitialization();

// The bytes WriteInitialization writes.
std::vector<uint8_t> InitializationBytes();

}  // namespace zemro
