// Host files the host tools write outside the drives, replaced whole under the hidden
// temporary names of the drives' replacements (".NAME.~PID-N"), so what a killed process
// left is known by its name and its process being gone, and is removed by the next
// replacement of the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace pc {

// Writes `bytes` to the host file `target` as ReplaceFile does on a drive: through a
// temporary file beside it, renamed over it when whole on the disk, after removing what
// killed replacements of that file left. A DOS error number (DosErrorText) or 0.
int ReplaceHostFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace pc
