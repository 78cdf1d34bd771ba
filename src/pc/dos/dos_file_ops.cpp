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
    if (::stat(host.c_str(), &st) != 0) return errno == ENOENT ? kDosOk : ErrnoToDos(errno);
    if (!S_ISREG(st.st_mode)) return kPathFileAccessError;
    if (FileInUse(st.st_dev, st.st_ino, true)) return kFileAlreadyOpen;
    if ((st.st_mode & 0222) == 0) return kPathFileAccessError;
    return kDosOk;
}

}  // namespace

ReplaceWriter::~ReplaceWriter() { Abandon(); }

void ReplaceWriter::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    fd_ = -1;
    temp_.clear();
}

int ReplaceWriter::Begin(const fs::path& target, Place place) {
    Abandon();
    place_ = place;
    // Through a link (on a drive, one that stays inside it), the file it leads to is replaced.
    target_ = target;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target_ = fs::canonical(target, ec);
        if (ec) return kPathNotFound;
    }
    struct stat old {};
    const bool existed = ::stat(target_.c_str(), &old) == 0;

    // What a killed replacement of this file left behind goes first.
    const std::string name = target_.filename().string();
    RemoveLeftovers(target_.parent_path(), name, Leftover::File);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = target_.parent_path() / TemporaryName(name);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = std::move(temp);
            break;
        }
        if (errno != EEXIST) return ErrnoToDos(errno);
    }
    if (fd_ < 0) return kPathFileAccessError;
    if (existed && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        const int error = ErrnoToDos(errno);
        Abandon();
        return error;
    }
    written_ = 0;
    return kDosOk;
}

int ReplaceWriter::Write(const void* data, size_t count) {
    if (fd_ < 0) return kBadFileNumber;
    size_t written = 0;
    const int error = place_ == Place::Drive ? FaultedWrite(fd_, data, count, written_, written)
                                             : PlainWrite(fd_, data, count, written_, written);
    written_ += static_cast<int64_t>(written);
    if (error != kDosOk) Abandon();
    return error;
}

int ReplaceWriter::Commit() {
    if (fd_ < 0) return kBadFileNumber;
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
        const int error = ErrnoToDos(errno);
        Abandon();
        return error;
    }
    fd_ = -1;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = ErrnoToDos(errno);
        Abandon();
        return error;
    }
    temp_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return kDosOk;
    const bool lost = ::fsync(folder) != 0 && errno == EIO;
    ::close(folder);
    return lost ? kDeviceIoError : kDosOk;
}

}  // namespace dosimpl

namespace fs = std::filesystem;

int ReadWholeFile(std::string_view dosPath, std::vector<uint8_t>& bytes) {
    int64_t length = 0;
    return ReadFileStart(dosPath, SIZE_MAX, bytes, length);
}

int ReadFileStart(std::string_view dosPath, size_t maxBytes, std::vector<uint8_t>& bytes,
                  int64_t& length) {
    bytes.clear();
    int handle = 0;
    if (const int error = OpenFile(dosPath, OpenMode::Input, handle)) return error;
    length = FileLength(handle);
    if (length > 0) bytes.reserve(std::min(static_cast<uint64_t>(length), static_cast<uint64_t>(maxBytes)));
    uint8_t chunk[65536];
    int error = kDosOk;
    while (bytes.size() < maxBytes) {
        size_t got = 0;
        error = ReadFile(handle, chunk, std::min(sizeof chunk, maxBytes - bytes.size()), got);
        if (error != kDosOk || got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const int closed = CloseFile(handle);
    return error != kDosOk ? error : closed;
}

int ReplaceFile(std::string_view dosPath, std::span<const uint8_t> bytes) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    if (path.readOnly) return kPermissionDenied;
    if (const int error = dosimpl::CheckChangeable(path.host)) return error;
    dosimpl::ReplaceWriter writer;
    if (const int error = writer.Begin(path.host)) return error;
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
    auto writer = std::make_unique<dosimpl::ReplaceWriter>();
    if (const int error = writer->Begin(path.host)) return error;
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
    if (!S_ISREG(st.st_mode)) return kFileNotFound;
    if (const int error = dosimpl::CheckChangeable(path.host)) return error;
    if (::unlink(path.host.c_str()) != 0) return dosimpl::ErrnoToDos(errno);
    return kDosOk;
}

int RemoveLeftoverTemporaries(std::string_view dosDirectory) {
    ResolvedPath path;
    if (ResolvePath(dosDirectory, path) != kDosOk || path.readOnly) return 0;
    std::error_code ec;
    if (!fs::is_directory(path.host, ec)) return 0;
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
    if (source.readOnly) return kPermissionDenied;
    struct stat st {};
    if (::stat(source.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kFileNotFound;
    if (dosimpl::FileInUse(st.st_dev, st.st_ino, true)) return kFileAlreadyOpen;
    std::error_code ec;
    if (fs::symlink_status(target.host, ec).type() != fs::file_type::not_found)
        return kFileAlreadyExists;
    if (::rename(source.host.c_str(), target.host.c_str()) != 0)
        return dosimpl::ErrnoToDos(errno);
    return kDosOk;
}

int CopyFile(std::string_view from, std::string_view to) {
    ResolvedPath source, target;
    if (const int error = ResolvePath(from, source)) return error;
    struct stat st {};
    if (::stat(source.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kFileNotFound;
    if (dosimpl::FileInUse(st.st_dev, st.st_ino, false)) return kFileAlreadyOpen;
    if (const int error = ResolvePath(to, target)) return error;
    std::error_code ec;
    if (fs::is_directory(target.host, ec)) {  // into a directory under the same name
        std::string name = target.dos;
        if (name.back() != '\\') name += '\\';
        name += source.dos.substr(source.dos.rfind('\\') + 1);
        if (const int error = ResolvePath(name, target)) return error;
    }
    if (target.readOnly) return kPermissionDenied;
    struct stat old {};
    if (::stat(target.host.c_str(), &old) == 0 && old.st_dev == st.st_dev &&
        old.st_ino == st.st_ino)
        return kPathFileAccessError;  // a file cannot be copied onto itself
    if (const int error = dosimpl::CheckChangeable(target.host)) return error;

    const int fd = ::open(source.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return dosimpl::ErrnoToDos(errno);
    dosimpl::ReplaceWriter writer;
    int error = writer.Begin(target.host);
    char chunk[65536];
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
