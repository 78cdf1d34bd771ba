// Setup's file copy.
#pragma once

#include <string>

namespace zemro {

// Copies the file in blocks of 8192 bytes and a final partial block. The target takes
// the copy's place only once the copy is whole: after a failure it is as it was. An
// empty source deletes the target instead. Returns a DOS error number or 0; on an error
// failedPath names the file that could not be read or written.
int CopyInBlocks(const std::string& from, const std::string& to, std::string& failedPath);

}  // namespace zemro
