// Making sure the chosen file is there before a feature opens it.
#pragma once

#include <string>

namespace zemro {

// Looks for the file FileNameText names in ProgramDirectory (which 0) or DataDirectory
// (which 1); fullName becomes the directory and the name. A missing file gets the
// missing-file menu: withdraw (RunFlag clear), create the empty annual file, or try
// again. RunFlag is set on return only when the file is there.
void SeekFile(int which, std::string& fullName);

}  // namespace zemro
