// File handles: open, read, write, lines, position, length, flush and close, and the
// fault hook that cuts writes short.
#include "pc/dos/dos_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace pc {
namespace dosimpl {

namespace {

// FILES=20 less the five handles DOS keeps for the standard devices.
constexpr size_t kMaxFiles = 15;
constexpr char kEndOfFileMark = 0x1A;  // text files of the era may end with Ctrl+Z

// One slot of the handle table. The position is kept here because reads and writes pass their
// offset explicitly and do not move the descriptor's own. Device and inode identify the file
// whatever name it was opened by.
struct OpenedFile {
    bool used = false;
    int fd = -1;
    OpenMode mode = OpenMode::Input;
    int64_t position = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

std::array<OpenedFile, kMaxFiles>& Files() {
    static std::array<OpenedFile, kMaxFiles> files;
    return files;
}

bool Writes(OpenMode mode) { return mode != OpenMode::Input; }
bool Reads(OpenMode mode) { return mode == OpenMode::Input || mode == OpenMode::Binary; }

OpenedFile* FileOf(int handle) {
    // Handles 1 to 15 stand for slots 0 to 14. A closed handle gives nullptr just like one out of
    // range.
    if (handle < 1 || handle > static_cast<int>(kMaxFiles)) return nullptr;
    OpenedFile& file = Files()[handle - 1];
    return file.used ? &file : nullptr;
}

struct FaultState {
    DosFault fault;
    uint64_t left = 0;  // bytes that may still be written before the fault strikes
};
FaultState& Fault() {
    static FaultState state;
    return state;
}

// Reads up to `count` bytes at `position`; `got` is short only at the end of the file.
int ReadAt(int fd, char* buffer, size_t count, int64_t position, size_t& got) {
    got = 0;
    while (got < count) {
        // pread may return less than asked before the end, hence the loop. On an error `got` still
        // counts the bytes that arrived earlier.
        const ssize_t n = ::pread(fd, buffer + got, count - got, position + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ErrnoToDos(errno);
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return kDosOk;
}

}  // namespace

// Input beside Input is the one pairing allowed: two readers share a file, but a reader keeps
// writers out and a writer keeps out both.
bool FileInUse(dev_t device, ino_t inode, bool forWriting) {
    for (const OpenedFile& file : Files())
        if (file.used && file.device == device && file.inode == inode &&
            (forWriting || Writes(file.mode)))
            return true;
    return false;
}

int PlainWrite(int fd, const void* data, size_t count, int64_t position, size_t& written) {
    const auto* bytes = static_cast<const char*>(data);
    written = 0;
    while (written < count) {
        const ssize_t n = ::pwrite(fd, bytes + written, count - written, position + written);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing without an error counts as a full disk; retrying it could
        // loop forever.
        if (n <= 0) return n < 0 ? ErrnoToDos(errno) : kDiskFull;
        written += static_cast<size_t>(n);
    }
    return kDosOk;
}

int FaultedWrite(int fd, const void* data, size_t count, int64_t position, size_t& written) {
    FaultState& state = Fault();
    const bool armed = state.fault.kind != DosFault::Kind::None;
    // With 10 bytes left and 25 to write, 10 reach the file and then the fault strikes. A write of
    // exactly 10 still succeeds, and the next one that is not empty fails. `left` then stays at 0,
    // so such writes go on failing until SetDosFault is called again.
    const size_t allowed = armed && state.left < count ? static_cast<size_t>(state.left) : count;
    const int result = PlainWrite(fd, data, allowed, position, written);
    if (armed) state.left -= written;
    // A real write error takes precedence over the planned fault.
    if (result != kDosOk || allowed == count) return result;
    // SIGKILL cannot be caught, so no destructor runs and a temporary file stays behind, as after
    // a real kill.
    if (state.fault.kind == DosFault::Kind::Kill) std::raise(SIGKILL);
    return state.fault.error != kDosOk ? state.fault.error : kDiskFull;
}

}  // namespace dosimpl

using dosimpl::FileOf;
using dosimpl::OpenedFile;

void SetDosFault(const DosFault& fault) {
    dosimpl::Fault().fault = fault;
    dosimpl::Fault().left = fault.afterBytes;
}

int OpenFile(std::string_view dosPath, OpenMode mode, int& handle) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    const bool writes = dosimpl::Writes(mode);
    if (writes && path.readOnly) return kPermissionDenied;

    // A slot is found before the host file is touched; otherwise Output could empty a file and
    // then fail for want of a handle.
    auto& files = dosimpl::Files();
    size_t slot = 0;
    while (slot < files.size() && files[slot].used) ++slot;
    if (slot == files.size()) return kTooManyFiles;

    struct stat st {};
    if (::stat(path.host.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return kPathFileAccessError;
        // Checked before opening, so that Output never truncates a file in use.
        if (dosimpl::FileInUse(st.st_dev, st.st_ino, writes)) return kFileAlreadyOpen;
        if (writes && (st.st_mode & 0222) == 0) return kPathFileAccessError;  // read-only file
    } else if (errno != ENOENT) {
        // A missing file is an error only for Input; the other modes go on and create it.
        return dosimpl::ErrnoToDos(errno);
    } else if (mode == OpenMode::Input) {
        return kFileNotFound;
    }

    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::Input: flags |= O_RDONLY; break;
        case OpenMode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
        // Opened without O_APPEND, under which Linux's pwrite ignores its offset. The starting
        // position set below puts the writes at the end instead.
        case OpenMode::Append: flags |= O_WRONLY | O_CREAT; break;
        case OpenMode::Binary: flags |= O_RDWR | O_CREAT; break;
    }
    const int fd = dosimpl::OpenBeneath(dosimpl::RootOf(path), path.host, flags, 0666);
    if (fd < 0) return dosimpl::BeneathError(errno);
    // Asks the descriptor, since the name may lead to another file than the earlier stat saw and a
    // file just created had no earlier result. Size, device and inode in the slot come from here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kPathFileAccessError;
    }
    OpenedFile& file = files[slot];
    file =
        OpenedFile{true, fd, mode, mode == OpenMode::Append ? st.st_size : 0, st.st_dev, st.st_ino};
    handle = static_cast<int>(slot) + 1;
    return kDosOk;
}

int CloseFile(int handle) {
    OpenedFile* file = FileOf(handle);
    if (file == nullptr) return kBadFileNumber;
    // The slot is freed even when close reports an error, so the handle is invalid afterwards
    // either way.
    const int result = ::close(file->fd) == 0 ? kDosOk : dosimpl::ErrnoToDos(errno);
    *file = OpenedFile{};
    return result;
}

void CloseAllFiles() {
    for (size_t i = 0; i < dosimpl::Files().size(); ++i)
        if (dosimpl::Files()[i].used) CloseFile(static_cast<int>(i) + 1);
}

// The end of the file is not an error: kDosOk with `got` below `count`, or 0, tells the caller.
int ReadFile(int handle, void* buffer, size_t count, size_t& got) {
    got = 0;
    OpenedFile* file = FileOf(handle);
    if (file == nullptr) return kBadFileNumber;
    if (!dosimpl::Reads(file->mode)) return kBadFileMode;
    const int result =
        dosimpl::ReadAt(file->fd, static_cast<char*>(buffer), count, file->position, got);
    file->position += static_cast<int64_t>(got);
    return result;
}

int WriteFile(int handle, const void* data, size_t count) {
    OpenedFile* file = FileOf(handle);
    if (file == nullptr) return kBadFileNumber;
    if (!dosimpl::Writes(file->mode)) return kBadFileMode;
    size_t written = 0;
    const int result = dosimpl::FaultedWrite(file->fd, data, count, file->position, written);
    // Moves past the bytes that got through even when the write failed.
    file->position += static_cast<int64_t>(written);
    return result;
}

// Reads 256 bytes at a time but moves the position only past what belongs to the line, so the next
// call rereads the rest. From "AB\r\nCD" it takes "AB\r", steps over the newline to position 4 and
// returns "AB".
int ReadLine(int handle, std::string& line) {
    line.clear();
    OpenedFile* file = FileOf(handle);
    if (file == nullptr) return kBadFileNumber;
    if (!dosimpl::Reads(file->mode)) return kBadFileMode;
    char chunk[256];
    bool consumed = false;  // a line, even an empty one, was there to read
    for (;;) {
        size_t got = 0;
        if (const int error = dosimpl::ReadAt(file->fd, chunk, sizeof chunk, file->position, got))
            return error;
        size_t i = 0;
        while (i < got && chunk[i] != '\n' && chunk[i] != dosimpl::kEndOfFileMark) ++i;
        line.append(chunk, i);
        file->position += static_cast<int64_t>(i);
        consumed = consumed || i > 0;
        // Only a newline is stepped over. The position stays on a Ctrl+Z, so the next call finds
        // nothing before it and returns kInputPastEnd.
        if (i < got && chunk[i] == '\n') {
            ++file->position;
            consumed = true;
        }
        // Goes on only after a full chunk without a terminator; a short one means the end of the
        // file, where a last line without a newline still counts.
        if (i < got || got < sizeof chunk) break;
    }
    if (!consumed) return kInputPastEnd;
    // Done after the loop because the return and its newline may fall into different chunks. Only
    // one is removed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return kDosOk;
}

int SeekFile(int handle, int64_t position) {
    OpenedFile* file = FileOf(handle);
    if (file == nullptr || position < 0) return kBadFileNumber;
    // A position past the end is accepted: reads there get nothing, and a write leaves a gap that
    // reads as zeros.
    file->position = position;
    return kDosOk;
}

int64_t FilePosition(int handle) {
    const OpenedFile* file = FileOf(handle);
    return file ? file->position : -1;
}

int64_t FileLength(int handle) {
    const OpenedFile* file = FileOf(handle);
    struct stat st {};
    if (file == nullptr || ::fstat(file->fd, &st) != 0) return -1;
    return st.st_size;
}

int FlushFile(int handle) {
    const OpenedFile* file = FileOf(handle);
    if (file == nullptr) return kBadFileNumber;
    return ::fsync(file->fd) == 0 ? kDosOk : dosimpl::ErrnoToDos(errno);
}

}  // namespace pc
