// Whole-file operations: reading a file, replacing one atomically, and deleting,
// renaming, copying and testing files by name.
#include "pc/dos/dos_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace pc {
namespace dosimpl {
namespace fs = std::filesystem;

namespace {

// Whether an existing file may be replaced or removed: not a directory, not open in a
// handle, not marked read-only. A missing file passes.
int CheckChangeable(const fs::path& host) {
    struct stat st {};
    // stat follows links, so the file a link leads to is judged. A link that leads nowhere gives
    // ENOENT and passes as missing.
    if (::stat(host.c_str(), &st) != 0) return errno == ENOENT ? kDosOk : ErrnoToDos(errno);
    if (!S_ISREG(st.st_mode)) return kPathFileAccessError;
    // With true, a handle that only reads conflicts as well.
    if (FileInUse(st.st_dev, st.st_ino, true)) return kFileAlreadyOpen;
    // Tests the three write bits, not this process's own rights: 0444 & 0222 is 0 and is refused,
    // 0644 & 0222 is 0200 and passes. Root, whom the host would let write, is thus held to the
    // mark too.
    if ((st.st_mode & 0222) == 0) return kPathFileAccessError;
    return kDosOk;
}

}  // namespace

ReplaceWriter::~ReplaceWriter() { Abandon(); }

// Works from any stage of a replacement, and a second call does nothing. The temporary name is
// relative to the folder, so it must be unlinked before that descriptor is closed.
void ReplaceWriter::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    if (folder_ >= 0 && !tempName_.empty()) ::unlinkat(folder_, tempName_.c_str(), 0);
    if (folder_ >= 0) ::close(folder_);
    fd_ = -1;
    folder_ = -1;
    tempName_.clear();
}

// Drops any replacement still in progress, so one writer can serve several files in turn. After
// kDosOk the temporary file is open, empty and carries the old file's mode; the target itself is
// untouched until Commit.
int ReplaceWriter::Begin(const fs::path& target, Place place, const fs::path& root) {
    Abandon();
    place_ = place;
    // Through a link (on a drive, one that stays inside it), the file it leads to is replaced.
    target_ = target;
    std::error_code ec;
    // Renaming over the link itself would turn it into a plain file and leave the file behind it
    // unchanged. A link that leads nowhere makes canonical fail and ends in kPathNotFound.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target_ = fs::canonical(target, ec);
        if (ec) return kPathNotFound;
    }
    // Every step after this one is taken in the target's folder, opened once: on a drive
    // from the drive's folder, so that a folder swapped for a link meanwhile is not followed.
    targetName_ = target_.filename().string();
    // Without a root the parent folder is opened by its path. With one, OpenParentBeneath also
    // fills in targetName_ again.
    folder_ = root.empty()
                  ? ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                  : OpenParentBeneath(root, target_, targetName_);
    if (folder_ < 0) return BeneathError(errno);
    struct stat old {};
    const bool existed = ::fstatat(folder_, targetName_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;

    // What a killed replacement of this file left behind goes first.
    RemoveLeftovers(target_.parent_path(), targetName_, Leftover::File);
    // Asked after the leftovers are gone and before the temporary file exists, because creating
    // that file changes the folder.
    keepListing_ = ListingCurrent(target_.parent_path());
    // O_EXCL makes a taken name fail with EEXIST, and the next round tries a new one. Any other
    // error ends the attempt at once, and 100 taken names in a row give kPathFileAccessError.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string temp = TemporaryName(targetName_);
        fd_ = ::openat(folder_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0666);
        if (fd_ >= 0) {
            tempName_ = std::move(temp);
        } else if (errno != EEXIST) {
            // Read before Abandon, whose close and unlinkat may overwrite errno.
            const int error = ErrnoToDos(errno);
            Abandon();
            return error;
        }
    }
    if (fd_ < 0) {
        Abandon();
        return kPathFileAccessError;
    }
    // The mask keeps the permission, set-id and sticky bits and drops the file type. The umask has
    // cut the 0666 of the creation, so a replaced file's mode must be set explicitly; a new file
    // keeps the result, 0644 under a umask of 022.
    if (existed && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        const int error = ErrnoToDos(errno);
        Abandon();
        return error;
    }
    written_ = 0;
    return kDosOk;
}

// Appends: written_ is the offset handed to the positioned write, so pieces of 100 and 50 bytes
// land at 0 and 100 and leave it at 150. A failure removes the temporary file, after which Write
// and Commit return kBadFileNumber until the next Begin.
int ReplaceWriter::Write(const void* data, size_t count) {
    if (fd_ < 0) return kBadFileNumber;
    size_t written = 0;
    const int error = place_ == Place::Drive ? FaultedWrite(fd_, data, count, written_, written)
                                             : PlainWrite(fd_, data, count, written_, written);
    written_ += static_cast<int64_t>(written);
    if (error != kDosOk) Abandon();
    return error;
}

// The order matters: the data is flushed before the rename gives it the target's name, so that
// name does not come to stand for contents still waiting to be written. Up to the rename, a
// failure leaves the old file as it was.
int ReplaceWriter::Commit() {
    if (fd_ < 0) return kBadFileNumber;
    const bool flushed = ::fsync(fd_) == 0;
    const int flushError = errno;
    const bool closed = ::close(fd_) == 0;
    const int closeError = errno;
    // Cleared even when close failed, since Linux has released the number by then and a second
    // close in Abandon could hit a descriptor opened since.
    fd_ = -1;
    if (!flushed || !closed) {
        Abandon();
        return ErrnoToDos(flushed ? closeError : flushError);
    }
    // Both names are relative to the one open folder, and the rename replaces an existing target
    // in a single step.
    if (::renameat(folder_, tempName_.c_str(), folder_, targetName_.c_str()) != 0) {
        const int error = ErrnoToDos(errno);
        Abandon();
        return error;
    }
    // The temporary name no longer exists, so neither Abandon nor the destructor may try to unlink
    // it.
    tempName_.clear();
    // Only a hidden name came and went and one in capitals took its place.
    if (keepListing_) KeepListing(target_.parent_path());
    // The rename itself reaches the disk with the folder.
    const bool lost = ::fsync(folder_) != 0 && errno == EIO;
    ::close(folder_);
    folder_ = -1;
    // The new file is already in place here, so this error means that the rename may not have
    // reached the disk, not that the old file survived. Folder flushes that fail for reasons other
    // than EIO, such as a file system that does not support them, are ignored.
    return lost ? kDeviceIoError : kDosOk;
}

}  // namespace dosimpl

namespace fs = std::filesystem;

int ReadWholeFile(std::string_view dosPath, std::vector<uint8_t>& bytes) {
    int64_t length = 0;
    return ReadFileStart(dosPath, SIZE_MAX, bytes, length);
}

// Reads through an ordinary handle, so it needs a free slot and fails while another handle writes
// the file. `length` is that of the whole file: 100000 bytes with a maxBytes of 16 give 16 bytes
// and a length of 100000. After a read error `bytes` keeps what came before it.
int ReadFileStart(std::string_view dosPath, size_t maxBytes, std::vector<uint8_t>& bytes,
                  int64_t& length) {
    bytes.clear();
    int handle = 0;
    if (const int error = OpenFile(dosPath, OpenMode::Input, handle)) return error;
    length = FileLength(handle);
    if (length > 0)
        bytes.reserve(std::min(static_cast<uint64_t>(length), static_cast<uint64_t>(maxBytes)));
    uint8_t chunk[65536];
    int error = kDosOk;
    // Runs to the limit or the end of the file and does not rely on `length`. A maxBytes of 70000
    // takes at most 65536 and then 4464 bytes; 0 reads nothing.
    while (bytes.size() < maxBytes) {
        size_t got = 0;
        error = ReadFile(handle, chunk, std::min(sizeof chunk, maxBytes - bytes.size()), got);
        if (error != kDosOk || got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // Closed after a read error too, or the slot would stay taken; the read error is the one
    // reported.
    const int closed = CloseFile(handle);
    return error != kDosOk ? error : closed;
}

int ReplaceFile(std::string_view dosPath, std::span<const uint8_t> bytes) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    if (path.readOnly) return kPermissionDenied;
    // A missing file passes, so this creates as well as replaces.
    if (const int error = dosimpl::CheckChangeable(path.host)) return error;
    dosimpl::ReplaceWriter writer;
    if (const int error =
            writer.Begin(path.host, dosimpl::ReplaceWriter::Place::Drive, dosimpl::RootOf(path)))
        return error;
    if (const int error = writer.Write(bytes.data(), bytes.size())) return error;
    return writer.Commit();
}

FileReplacement::FileReplacement() = default;
FileReplacement::~FileReplacement() = default;

int FileReplacement::Begin(std::string_view dosPath) {
    writer_.reset();
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    if (path.readOnly) return kPermissionDenied;
    if (const int error = dosimpl::CheckChangeable(path.host)) return error;
    // Handed to writer_ only once Begin has succeeded, so a non-null writer_ means that a
    // temporary file was made ready.
    auto writer = std::make_unique<dosimpl::ReplaceWriter>();
    if (const int error =
            writer->Begin(path.host, dosimpl::ReplaceWriter::Place::Drive, dosimpl::RootOf(path)))
        return error;
    writer_ = std::move(writer);
    return kDosOk;
}

int FileReplacement::Write(const void* data, size_t count) {
    if (!writer_) return kBadFileNumber;
    const int error = writer_->Write(data, count);
    if (error != kDosOk) writer_.reset();
    return error;
}

int FileReplacement::Commit() {
    if (!writer_) return kBadFileNumber;
    const int error = writer_->Commit();
    // Used up whether the commit succeeded or not; another Write needs a new Begin.
    writer_.reset();
    return error;
}

int DeleteFile(std::string_view dosPath) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    if (path.readOnly) return kPermissionDenied;
    struct stat st {};
    if (::stat(path.host.c_str(), &st) != 0)
        return errno == ENOENT ? kFileNotFound : dosimpl::ErrnoToDos(errno);
    // Tested ahead of CheckChangeable, which would report a directory as a path/file access error
    // instead.
    if (!S_ISREG(st.st_mode)) return kFileNotFound;
    if (const int error = dosimpl::CheckChangeable(path.host)) return error;
    std::string name;
    const int folder = dosimpl::OpenParentBeneath(dosimpl::RootOf(path), path.host, name);
    if (folder < 0) return dosimpl::BeneathError(errno);
    // If the last name is a link, unlinkat removes the link and not the file it leads to.
    const bool removed = ::unlinkat(folder, name.c_str(), 0) == 0;
    const int error = errno;
    ::close(folder);
    return removed ? kDosOk : dosimpl::ErrnoToDos(error);
}

int RemoveLeftoverTemporaries(std::string_view dosDirectory) {
    ResolvedPath path;
    if (ResolvePath(dosDirectory, path) != kDosOk || path.readOnly) return 0;
    std::error_code ec;
    if (!fs::is_directory(path.host, ec)) return 0;
    // The empty name asks for the leftovers of all files. Since the failures above also give 0, a
    // result of 0 does not prove that the folder was looked at.
    return dosimpl::RemoveLeftovers(path.host, {}, dosimpl::Leftover::File);
}

bool FileExists(std::string_view dosPath) {
    ResolvedPath path;
    if (ResolvePath(dosPath, path) != kDosOk) return false;
    std::error_code ec;
    return fs::is_regular_file(path.host, ec);
}

int RenameFile(std::string_view from, std::string_view to) {
    ResolvedPath source, target;
    if (const int error = ResolvePath(from, source)) return error;
    if (const int error = ResolvePath(to, target)) return error;
    if (source.drive != target.drive) return kPathFileAccessError;
    // Both paths are on the same drive by now, so this covers the target as well.
    if (source.readOnly) return kPermissionDenied;
    struct stat st {};
    if (::stat(source.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kFileNotFound;
    if (dosimpl::FileInUse(st.st_dev, st.st_ino, true)) return kFileAlreadyOpen;
    std::error_code ec;
    // Looks at the name itself, so a link that leads nowhere counts as taken. Renaming a file to
    // its own name ends here too.
    if (fs::symlink_status(target.host, ec).type() != fs::file_type::not_found)
        return kFileAlreadyExists;
    std::string fromName, toName;
    const int fromFolder =
        dosimpl::OpenParentBeneath(dosimpl::RootOf(source), source.host, fromName);
    if (fromFolder < 0) return dosimpl::BeneathError(errno);
    const int toFolder = dosimpl::OpenParentBeneath(dosimpl::RootOf(target), target.host, toName);
    if (toFolder < 0) {
        // Worked out before the close below can change errno.
        const int error = dosimpl::BeneathError(errno);
        ::close(fromFolder);
        return error;
    }
    // Never over a name that has come meanwhile.
    const bool renamed =
        ::renameat2(fromFolder, fromName.c_str(), toFolder, toName.c_str(), RENAME_NOREPLACE) == 0;
    const int error = errno;
    ::close(fromFolder);
    ::close(toFolder);
    if (renamed) return kDosOk;
    return error == EEXIST ? kFileAlreadyExists : dosimpl::ErrnoToDos(error);
}

int CopyFile(std::string_view from, std::string_view to) {
    ResolvedPath source, target;
    if (const int error = ResolvePath(from, source)) return error;
    struct stat st {};
    if (::stat(source.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kFileNotFound;
    // With false only a handle that writes conflicts; a file open for input can be copied.
    if (dosimpl::FileInUse(st.st_dev, st.st_ino, false)) return kFileAlreadyOpen;
    if (const int error = ResolvePath(to, target)) return error;
    std::error_code ec;
    if (fs::is_directory(target.host, ec)) {  // into a directory under the same name
        // Copying C:\A\X.TXT to the directory C:\B gives C:\B\X.TXT. A directory text that already
        // ends in a backslash gets no second one.
        std::string name = target.dos;
        if (name.back() != '\\') name += '\\';
        name += source.dos.substr(source.dos.rfind('\\') + 1);
        if (const int error = ResolvePath(name, target)) return error;
    }
    if (target.readOnly) return kPermissionDenied;
    struct stat old {};
    // Compares device and inode, not names, so a hard link or another path to the same file is
    // caught.
    if (::stat(target.host.c_str(), &old) == 0 && old.st_dev == st.st_dev &&
        old.st_ino == st.st_ino)
        return kPathFileAccessError;  // a file cannot be copied onto itself
    if (const int error = dosimpl::CheckChangeable(target.host)) return error;

    const int fd = dosimpl::OpenBeneath(dosimpl::RootOf(source), source.host, O_RDONLY, 0);
    if (fd < 0) return dosimpl::BeneathError(errno);
    dosimpl::ReplaceWriter writer;
    int error =
        writer.Begin(target.host, dosimpl::ReplaceWriter::Place::Drive, dosimpl::RootOf(target));
    char chunk[65536];
    // Skipped when Begin failed. A read error is stored before the break, so the return below does
    // not commit; the writer's destructor then removes the partial copy.
    while (error == kDosOk) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = dosimpl::ErrnoToDos(errno);
        if (n <= 0) break;
        error = writer.Write(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return error != kDosOk ? error : writer.Commit();
}

}  // namespace pc
