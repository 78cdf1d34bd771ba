// Opening a host path inside a drive's folder in one step that cannot leave it, so that
// a folder swapped for a link between the resolving of a DOS path and its use never
// leads outside: openat2 with RESOLVE_BENEATH from the drive's folder, or, where the
// kernel has no openat2, one component at a time with O_NOFOLLOW.
#include "pc/dos/dos_internal.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace pc::dosimpl {
namespace fs = std::filesystem;

namespace {

bool g_openat2 = true;

// The path of `host` below `root` ("." for the root itself); empty when it is not below.
fs::path Below(const fs::path& root, const fs::path& host) {
    fs::path relative = host.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative;
}

int Openat2(int dirfd, const fs::path& relative, int flags, mode_t mode) {
    open_how how{};
    how.flags = static_cast<uint64_t>(flags);
    how.mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, dirfd, relative.c_str(), &how, sizeof how);
        if (fd >= 0 || errno != EINTR) return static_cast<int>(fd);
    }
}

// One component after another, none of them a link and none of them "..".
int OpenByComponents(int rootfd, const fs::path& relative, int flags, mode_t mode) {
    int dirfd = ::dup(rootfd);
    if (dirfd < 0) return -1;
    auto part = relative.begin();
    for (auto next = std::next(part); next != relative.end(); part = next++) {
        if (*part == "..") {
            ::close(dirfd);
            errno = EXDEV;
            return -1;
        }
        if (*part == ".") continue;
        const int child =
            ::openat(dirfd, part->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dirfd);
        if (child < 0) return -1;
        dirfd = child;
    }
    if (*part == "..") {
        ::close(dirfd);
        errno = EXDEV;
        return -1;
    }
    const int fd = ::openat(dirfd, part->c_str(), flags | O_NOFOLLOW, mode);
    const int saved = errno;
    ::close(dirfd);
    errno = saved;
    return fd;
}

}  // namespace

void UseOpenat2(bool use) { g_openat2 = use; }

int OpenBeneath(const fs::path& root, const fs::path& host, int flags, mode_t mode) {
    const fs::path relative = Below(root, host);
    if (relative.empty()) {
        errno = EXDEV;
        return -1;
    }
    const int rootfd = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (rootfd < 0) return -1;
    int fd = -1;
    if (g_openat2) {
        fd = Openat2(rootfd, relative, flags | O_CLOEXEC, mode);
        // A kernel (or a sandbox) without openat2: the walk below does the same, stricter.
        if (fd < 0 && errno == ENOSYS) g_openat2 = false;
    }
    if (!g_openat2) fd = OpenByComponents(rootfd, relative, flags | O_CLOEXEC, mode);
    const int saved = errno;
    ::close(rootfd);
    errno = saved;
    return fd;
}

int OpenParentBeneath(const fs::path& root, const fs::path& host, std::string& name) {
    const fs::path relative = Below(root, host);
    if (relative.empty() || relative == ".") {
        errno = EXDEV;
        return -1;
    }
    name = relative.filename().string();
    return OpenBeneath(root, root / relative.parent_path(), O_RDONLY | O_DIRECTORY, 0);
}

int BeneathError(int err) { return err == EXDEV || err == ELOOP ? kPathNotFound : ErrnoToDos(err); }

const fs::path& RootOf(const ResolvedPath& path) { return MappedDrive(path.drive)->root; }

}  // namespace pc::dosimpl
