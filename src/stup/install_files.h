// The installation step of setup: the invocation file, the directories, the
// initialization file, the program files and the sample data, from the distribution copy
// in the current directory.
#pragma once

#include "stup/setup_answers.h"

namespace zemro {

// When the invocation file ZEMRO.BAT is written.
enum class InvocationFileStep {
    First,  // setup: before everything else
    Last,   // the first run: after everything else, so that it stands for a whole installation
};

// Installs as answered. Each step shows its line centred from `row` on (the row of the
// last question); row ends on the last line shown. An existing file is replaced only when
// the OVERWRITE question is answered yes. Sets ProgramDirectory, DataDirectory and
// Settings (the defaults of a new installation). Returns to the current directory.
// A file that cannot be read or written stops the installation: the DOS error, the drive
// and the file are shown, a key is awaited and false returned; no file is left part
// copied.
bool InstallFiles(const SetupAnswers& answers, int& row,
                  InvocationFileStep invocationFile = InvocationFileStep::First);

}  // namespace zemro
