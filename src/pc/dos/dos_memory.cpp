// The free memory figure, and memory-image files.
#include "pc/dos/dos_internal.h"

namespace pc {
namespace {

uint64_t freeMemory = dosimpl::kDefaultFreeMemory;

// Memory-image file layout: byte 0 the mark 0xFD, then the segment, the offset and the
// length of the image as little-endian 16-bit words, then `length` bytes of memory.
constexpr uint8_t kImageMark = 0xFD;
constexpr size_t kImageHeader = 7;
constexpr size_t kImageMaxLength = 0xFFFF;

void PutWord(std::vector<uint8_t>& out, uint16_t word) {
    out.push_back(static_cast<uint8_t>(word & 0xFF));
    out.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

void SetFreeMemory(uint64_t bytes) { freeMemory = bytes; }
uint64_t FreeMemory() { return freeMemory; }

int SaveMemoryImage(std::string_view dosPath, std::span<const uint8_t> bytes, uint16_t segment,
                    uint16_t offset) {
    // One segment is all an image can describe.
    if (bytes.size() > kImageMaxLength) return kPathFileAccessError;
    std::vector<uint8_t> file;
    file.reserve(kImageHeader + bytes.size());
    file.push_back(kImageMark);
    PutWord(file, segment);
    PutWord(file, offset);
    PutWord(file, static_cast<uint16_t>(bytes.size()));
    file.insert(file.end(), bytes.begin(), bytes.end());
    return ReplaceFile(dosPath, file);
}

int LoadMemoryImage(std::string_view dosPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::vector<uint8_t> file;
    if (const int error = ReadWholeFile(dosPath, file)) return error;
    if (file.size() < kImageHeader || file[0] != kImageMark) return kPathFileAccessError;
    const size_t length = file[5] | (static_cast<size_t>(file[6]) << 8);
    if (file.size() != kImageHeader + length) return kPathFileAccessError;
    bytes.assign(file.begin() + kImageHeader, file.end());
    return kDosOk;
}

}  // namespace pc
