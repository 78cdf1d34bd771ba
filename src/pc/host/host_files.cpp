/*
 * Replaces host files through temporary names, singly or as a batch, and manages scratch folders
 * tied to an object's life. HostFileWriter hands regular or absent targets to a ReplaceWriter and
 * writes devices, FIFOs and standard output straight to a descriptor; a Begin call comes first,
 * then Write, then Commit, and an error sticks until the next Begin. HostFileBatch writes its
 * files in Add and renames them in Commit.
 */
#include "pc/host/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <set>
#include <system_error>

#include "pc/dos/dos_internal.h"

namespace pc {

namespace fs = std::filesystem;

namespace {

// Opens an existing target that is no regular file for writing in place. A FIFO is
// opened without waiting: with no reader it fails at once (ENXIO).
int OpenStream(const fs::path& target, const struct stat& st, int& fd) {
    // Each failure leaves fd at -1, from which Begin tells that there is no descriptor to own.
    fd = -1;
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) return kPathFileAccessError;
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal of the process.
    fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENXIO ? kDeviceTimeout : dosimpl::ErrnoToDos(errno);
    // The name may have been changed since it was looked at: only what was seen is written.
    struct stat opened {};
    const bool same =
        ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    // Non-blocking mode served only the open. Left on, a write to a slow reader would fail with
    // EAGAIN instead of waiting.
    if (!same || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        fd = -1;
        return kPathFileAccessError;
    }
    // A reader that goes away is a failed write (EPIPE), not the end of the process.
    if (S_ISFIFO(st.st_mode)) ::signal(SIGPIPE, SIG_IGN);
    return kDosOk;
}

}  // namespace

HostFileWriter::HostFileWriter() : writer_(std::make_unique<dosimpl::ReplaceWriter>()) {}

HostFileWriter::~HostFileWriter() { CloseStream(); }

void HostFileWriter::CloseStream() {
    if (ownsStream_ && stream_ >= 0) ::close(stream_);
    stream_ = -1;
    ownsStream_ = false;
}

int HostFileWriter::Begin(const fs::path& target) {
    CloseStream();
    std::error_code ec;
    const fs::path whole = fs::absolute(target, ec);
    if (ec) return error_ = dosimpl::ErrnoToDos(ec.value());
    struct stat st {};
    // stat follows symbolic links, so a link to a device counts as the device. A target that does
    // not exist fails stat and goes to the replacing writer.
    if (::stat(whole.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error_ = OpenStream(whole, st, stream_);
        ownsStream_ = stream_ >= 0;
        return error_;
    }
    return error_ = writer_->Begin(whole, dosimpl::ReplaceWriter::Place::Host);
}

int HostFileWriter::BeginStandardOutput() {
    CloseStream();
    stream_ = STDOUT_FILENO;
    return error_ = kDosOk;
}

int HostFileWriter::Write(std::string_view bytes) {
    if (error_ != 0) return error_;
    if (stream_ < 0) return error_ = writer_->Write(bytes.data(), bytes.size());
    // write may take only part of the bytes, so the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t n = ::write(stream_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 with bytes left counts as a failure; retrying it could loop forever.
        if (n <= 0) return error_ = n < 0 ? dosimpl::ErrnoToDos(errno) : kDeviceIoError;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return kDosOk;
}

int HostFileWriter::Commit() {
    if (error_ != 0) return error_;
    if (stream_ < 0) return error_ = writer_->Commit();
    // Some write errors show up only at close, so its result counts. stream_ is cleared even then,
    // or the destructor would close a number that may already belong to another file.
    const bool closed = !ownsStream_ || ::close(stream_) == 0;
    if (!closed) error_ = dosimpl::ErrnoToDos(errno);
    stream_ = -1;
    ownsStream_ = false;
    return error_;
}

int ReplaceHostFile(const fs::path& target, std::span<const uint8_t> bytes) {
    HostFileWriter writer;
    // The results can be ignored here: error_ makes Write and Commit do nothing but return the
    // first failure.
    writer.Begin(target);
    writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return writer.Commit();
}

// After a Commit that got as far as the renames the list is empty and nothing is removed.
HostFileBatch::~HostFileBatch() {
    for (const Pending& file : files_) ::unlink(file.temporary.c_str());
}

int HostFileBatch::Add(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    // The absolute path gives a bare name like "a.htm" a parent folder that Commit can open, and
    // it still holds if the working directory changes.
    const fs::path whole = fs::absolute(target, ec);
    if (ec) return dosimpl::ErrnoToDos(ec.value());
    int fd = -1;
    fs::path temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = whole.parent_path() / dosimpl::TemporaryName(whole.filename().string());
        // O_EXCL refuses a name already in use, so no other file is overwritten; EEXIST leads to
        // another try, up to 100.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return dosimpl::ErrnoToDos(errno);
    }
    if (fd < 0) return kPathFileAccessError;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error is read before close and unlink, which may change errno.
            const int error = n < 0 ? dosimpl::ErrnoToDos(errno) : kDiskFull;
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        const int error = dosimpl::ErrnoToDos(errno);
        ::unlink(temporary.c_str());
        return error;
    }
    // Only files written whole get here; the failures above remove their own temporary file.
    files_.push_back({std::move(temporary), whole});
    return kDosOk;
}

int HostFileBatch::Commit() {
    if (files_.empty()) return kDosOk;
    const int any =
        ::open(files_.front().temporary.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (any < 0) return dosimpl::ErrnoToDos(errno);
    // The data must be on the disk before a rename points a target at it, or a crash could leave
    // that target incomplete. The sync covers the file system of the first file's folder, so a
    // batch's targets belong on one file system.
    const bool synced = ::syncfs(any) == 0;
    const int syncError = errno;
    ::close(any);
    // The list is kept on this path, so Commit can be tried again or the destructor cleans up.
    if (!synced) return dosimpl::ErrnoToDos(syncError);
    std::set<fs::path> folders;
    int error = kDosOk;
    for (const Pending& file : files_) {
        // A failed rename does not stop the others; the first error is the one returned, while the
        // remaining targets are still replaced.
        if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            if (error == kDosOk) error = dosimpl::ErrnoToDos(errno);
            ::unlink(file.temporary.c_str());
        }
        // Being a set, it syncs a folder once however many files went into it.
        folders.insert(file.target.parent_path());
    }
    files_.clear();
    // The renames reach the disk with their folders.
    for (const fs::path& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        // Only EIO is reported, since some file systems do not support fsync on a folder.
        if (::fsync(fd) != 0 && errno == EIO && error == kDosOk) error = kDeviceIoError;
        ::close(fd);
    }
    return error;
}

int RemoveHostLeftovers(const fs::path& folder) {
    return dosimpl::RemoveLeftovers(folder, {}, dosimpl::Leftover::File);
}

fs::path HostTemporaryFolder() {
    std::error_code ec;
    // The error_code form reports a TMPDIR that names no folder instead of throwing.
    const fs::path folder = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : folder;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // An empty path_ means Make did not succeed. Errors are dropped, as a destructor must not
    // throw.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool ScratchFolder::Make(const fs::path& parent, std::string_view name) {
    dosimpl::RemoveLeftovers(parent, name, dosimpl::Leftover::Folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = parent / dosimpl::TemporaryName(name);
        // mkdir fails on an existing name, so success proves the folder is new; mode 0700 keeps
        // other users out of it.
        if (::mkdir(folder.c_str(), 0700) == 0) {
            path_ = std::move(folder);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace pc
