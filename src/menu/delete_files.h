// Deleting an annual file or a built-up database of the current locality.
#pragma once

#include <string>

namespace zemro {

// The deletion submenu: choose a file, confirm with Del and Y, and it is deleted.
void DeleteFiles();

// Deletes DataDirectory + name when name is a plain file name of the current locality
// (code + year + ".ZMS" or code + nn + "ZM.DBS"); anything else is refused with
// kBadFileName and nothing is touched. A DOS error number or 0.
int DeleteDataFile(const std::string& name);

}  // namespace zemro
