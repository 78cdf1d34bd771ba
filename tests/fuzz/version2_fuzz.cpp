// The version-2 yearly files and databases as the converter reads them: the first byte
// picks which, the rest is the file.
#include <span>

#include "converter/version2_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> old(data + 1, size - 1);
    if (data[0] & 1) {
        zemro::ConvertOldYear(old);
    } else if (old.size() >= zemro::kOldStatisticsBytes) {
        zemro::ConvertOldBase(old);
    }
    return 0;
}
