// zemro-uptodate SOURCE STAMP: exit status 0 when no file or folder of the working copy
// SOURCE is newer than STAMP, 1 when one is (or STAMP or SOURCE cannot be read).
//
// The launcher asks this before it starts a host tool: one walk of the tree, a stat of
// each entry, stopping at the first newer one, so that an up-to-date tool starts within
// a millisecond or so instead of after a run of the build system. The walk leaves out
// what the program and its tools are not built from: the build folders (build*), .git,
// tests, bench and docs at the top. A folder's own time covers files added, removed or
// renamed in it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

timespec stampTime;

bool NewerThanStamp(const struct stat& entry) {
    return entry.st_mtim.tv_sec > stampTime.tv_sec ||
           (entry.st_mtim.tv_sec == stampTime.tv_sec && entry.st_mtim.tv_nsec > stampTime.tv_nsec);
}

bool LeftOut(const char* name, bool top) {
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return true;
    if (!top) return false;
    return std::strncmp(name, "build", 5) == 0 || std::strcmp(name, ".git") == 0 ||
           std::strcmp(name, "tests") == 0 || std::strcmp(name, "bench") == 0 ||
           std::strcmp(name, "docs") == 0;
}

// Whether anything in the folder (its descriptor, taken over) is newer than the stamp.
// An entry that cannot be read counts as changed.
bool ChangedIn(int folder, bool top) {
    DIR* dir = fdopendir(folder);
    if (dir == nullptr) {
        close(folder);
        return true;
    }
    bool changed = false;
    while (!changed) {
        const dirent* entry = readdir(dir);
        if (entry == nullptr) break;
        if (LeftOut(entry->d_name, top)) continue;
        struct stat status;
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            NewerThanStamp(status)) {
            changed = true;
        } else if (S_ISDIR(status.st_mode)) {
            const int inner = openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            changed = inner < 0 || ChangedIn(inner, false);
        }
    }
    closedir(dir);
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    struct stat stamp;
    if (stat(argv[2], &stamp) != 0) return 1;
    stampTime = stamp.st_mtim;
    const int source = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (source < 0) return 1;
    return ChangedIn(source, true) ? 1 : 0;
}
