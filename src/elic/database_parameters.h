// The parameters screen of a database in the file picker (the Tab key).
#pragma once

#include <string>
#include <string_view>

#include "pc/dos/dos.h"

namespace zemro {

// Shows the file's date, its years, caption and credit line over the picker, waits for a
// key and puts the picker's screen back. A file that cannot be read is reported on row 2.
void ShowDatabaseParameters(std::string_view stem);

// A file's date and time as a directory listing shows them: "12-22-93  1:26p".
std::string DirectoryListingDate(const pc::FileStamp& stamp);

}  // namespace zemro
