/*
 * Copies through a pc::FileReplacement, which takes the target's place only at Commit, after the
 * last block is written. Before each step failedPath is set to the file that step touches, so it
 * is right wherever an error ends the copy.
 */
#include "stup/copy_in_blocks.h"

#include <vector>

#include "pc/dos/dos.h"
#include "stup/distribution.h"

namespace zemro {

int CopyInBlocks(const std::string& from, const std::string& to, std::string& failedPath) {
    failedPath = from;
    int source = 0;
    if (const int error = pc::OpenFile(from, pc::OpenMode::Input, source)) return error;
    const int64_t length = pc::FileLength(source);
    if (length == 0) {
        pc::CloseFile(source);
        // A target that does not exist is as good as deleted, so that error counts as success.
        const int error = pc::DeleteFile(to);
        failedPath = to;
        return error == pc::kFileNotFound ? pc::kDosOk : error;
    }

    pc::FileReplacement target;
    failedPath = to;
    int error = target.Begin(to);
    int64_t left = length;
    std::vector<char> block(kCopyBlockBytes);
    while (error == pc::kDosOk && left > 0) {
        // A source of 20000 bytes goes over as 8192, 8192 and 3616.
        const size_t want = left < kCopyBlockBytes ? static_cast<size_t>(left) : block.size();
        size_t got = 0;
        failedPath = from;
        error = pc::ReadFile(source, block.data(), want, got);
        if (error == pc::kDosOk && got != want) error = pc::kInputPastEnd;  // shrank meanwhile
        if (error != pc::kDosOk) break;
        failedPath = to;
        error = target.Write(block.data(), got);
        if (error != pc::kDosOk) break;
        left -= static_cast<int64_t>(got);
    }
    pc::CloseFile(source);
    if (error == pc::kDosOk) {
        failedPath = to;
        error = target.Commit();
    }
    if (error == pc::kDosOk) failedPath.clear();
    return error;
}

}  // namespace zemro
