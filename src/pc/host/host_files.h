// Host files and folders the host tools write outside the drives: a file replaced whole,
// and a scratch folder for the length of a run. Both take the hidden temporary names of
// the drives' replacements (".NAME.~PID-N"), so what a killed process left is known by
// its name and its process being gone, and is removed by the next use of the same name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace pc {

namespace dosimpl {
class ReplaceWriter;
}

// A host file replaced whole and written in parts (a PDF page by page): Begin makes the
// temporary file beside the target after removing what killed replacements of it left,
// Commit puts it in place once whole on the disk; a writer dropped before Commit leaves
// nothing. A symbolic link to a regular file has that file replaced. A target that exists
// and is no regular file is never replaced: a character device or a FIFO is written in
// place, as a stream (a FIFO nobody reads is refused, kDeviceTimeout, rather than waited
// for); a directory, a socket or a block device is refused (kPathFileAccessError). Each
// step gives a DOS error number (DosErrorText) or 0; after a failed Write the later steps
// give that error again.
class HostFileWriter {
public:
    HostFileWriter();
    HostFileWriter(const HostFileWriter&) = delete;
    HostFileWriter& operator=(const HostFileWriter&) = delete;
    ~HostFileWriter();
    int Begin(const std::filesystem::path& target);
    // The bytes go to standard output instead (a tool's "-o -").
    int BeginStandardOutput();
    int Write(std::string_view bytes);
    int Commit();
    int Error() const { return error_; }  // the first failure, or 0

private:
    void CloseStream();
    std::unique_ptr<dosimpl::ReplaceWriter> writer_;
    int stream_ = -1;          // a device, FIFO or standard output written in place
    bool ownsStream_ = false;  // closed by the writer (not standard output)
    int error_ = 0;
};

// Writes `bytes` to the host file `target` as ReplaceFile does on a drive: through a
// temporary file beside it, renamed over it when whole on the disk, after removing what
// killed replacements of that file left; a target that is no regular file as
// HostFileWriter takes it. A DOS error number (DosErrorText) or 0.
int ReplaceHostFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);

// Many host files replaced together, as a generated web site's pages are: Add writes each
// file at once under its temporary name beside its target, Commit brings them all to the
// disk with one sync of the file system, renames each over its target and syncs their
// folders. So every file is whole at all times and thousands of them cost two syncs, not
// two each. A batch dropped before Commit removes its temporary files; what a killed
// process left is removed by RemoveHostLeftovers. Each step gives a DOS error number or 0.
class HostFileBatch {
public:
    HostFileBatch() = default;
    HostFileBatch(const HostFileBatch&) = delete;
    HostFileBatch& operator=(const HostFileBatch&) = delete;
    ~HostFileBatch();
    int Add(const std::filesystem::path& target, std::string_view bytes);
    int Commit();
    size_t size() const { return files_.size(); }

private:
    struct Pending {
        std::filesystem::path temporary, target;
    };
    std::vector<Pending> files_;
};

// Removes from a host folder the temporary files that killed replacements left (the
// hidden names above whose process is gone); nothing else is touched. How many went.
int RemoveHostLeftovers(const std::filesystem::path& folder);

// The host's folder for temporary files: $TMPDIR, else /tmp.
std::filesystem::path HostTemporaryFolder();

// A fresh folder ".NAME.~PID-N" in a host folder, removed with what it holds when the
// object goes. Making it first removes this user's folders of the same NAME whose process
// is gone; nothing else is touched.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    // False when no folder could be made.
    bool Make(const std::filesystem::path& parent, std::string_view name);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace pc
