// The drive check before work on the program or data directory.
#pragma once

namespace zemro {

// which 0: ProgramDirectory, 1: DataDirectory. While the drive does not answer, offers
// retry or exit on row 25; exit clears RunFlag.
void CheckDrive(int which);

}  // namespace zemro
