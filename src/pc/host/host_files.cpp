#include "pc/host/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "pc/dos/dos_internal.h"

namespace pc {

namespace fs = std::filesystem;

namespace {

// Opens an existing target that is no regular file for writing in place. A FIFO is
// opened without waiting: with no reader it fails at once (ENXIO).
int OpenStream(const fs::path& target, const struct stat& st, int& fd) {
    fd = -1;
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) return kPathFileAccessError;
    fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENXIO ? kDeviceTimeout : dosimpl::ErrnoToDos(errno);
    // The name may have been changed since it was looked at: only what was seen is written.
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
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
    while (!bytes.empty()) {
        const ssize_t n = ::write(stream_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return error_ = n < 0 ? dosimpl::ErrnoToDos(errno) : kDeviceIoError;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return kDosOk;
}

int HostFileWriter::Commit() {
    if (error_ != 0) return error_;
    if (stream_ < 0) return error_ = writer_->Commit();
    const bool closed = !ownsStream_ || ::close(stream_) == 0;
    if (!closed) error_ = dosimpl::ErrnoToDos(errno);
    stream_ = -1;
    ownsStream_ = false;
    return error_;
}

int ReplaceHostFile(const fs::path& target, std::span<const uint8_t> bytes) {
    HostFileWriter writer;
    writer.Begin(target);
    writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return writer.Commit();
}

fs::path HostTemporaryFolder() {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : folder;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool ScratchFolder::Make(const fs::path& parent, std::string_view name) {
    dosimpl::RemoveLeftovers(parent, name, dosimpl::Leftover::Folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = parent / dosimpl::TemporaryName(name);
        if (::mkdir(folder.c_str(), 0700) == 0) {
            path_ = std::move(folder);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace pc
