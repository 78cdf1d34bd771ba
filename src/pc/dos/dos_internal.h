// Shared state and helpers of the DOS layer's source files (not part of its interface).
#pragma once

#include "pc/dos/dos.h"

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pc::dosimpl {

inline constexpr uint64_t kDefaultFreeMemory = 420000;

struct Drive {
    bool mapped = false;
    bool readOnly = false;
    std::filesystem::path root;    // canonical host folder
    std::vector<std::string> cwd;  // current directory as DOS components, in capitals
};

struct DriveTable {
    std::array<Drive, 26> drives;
    char current = 'C';
};
DriveTable& Drives();

// The mapped drive of a letter (either case, 0 = current drive) or nullptr.
Drive* MappedDrive(char letter);
char NormalDriveLetter(char letter);  // 'A'..'Z', 0 for anything else

// ---- names ----
std::string UpperAscii(std::string_view text);
// Checks one 8.3 component (case-insensitive) and gives its canonical form: capitals,
// a trailing dot dropped. Wildcards `?` and `*` are accepted only when `wildcards`.
bool NormalName83(std::string_view name, bool wildcards, std::string& normal);
// The DOS name a host entry shows as, or empty when the host name is not a valid 8.3 name.
std::string DosNameOfHost(const std::string& hostName);
bool HasWildcard(std::string_view name);

// ---- paths ----
// Names not spelt in capitals are found through a listing of their folder, kept while
// the folder does not change. A change of the program's own that adds only names in
// capitals and hidden temporary names (a replacement) keeps the listing: ListingCurrent
// before it, KeepListing after it when the listing was current. ForgetListings: ResetDos.
bool ListingCurrent(const std::filesystem::path& folder);
void KeepListing(const std::filesystem::path& folder);
void ForgetListings();
// A DOS path split into its drive and components, "." and ".." applied.
struct DosPath {
    char drive = 'C';
    std::vector<std::string> parts;
};
// `wildcardLast` lets the last component be a pattern (for listings).
int ParseDosPath(std::string_view text, bool wildcardLast, DosPath& out);
// Joins the first `count` components with the drive's host folder, following existing
// host entries case-insensitively; a missing last component is named in capitals.
int HostPathOf(const Drive& drive, const std::vector<std::string>& parts, size_t count,
               std::filesystem::path& host);
std::string DosText(char drive, const std::vector<std::string>& parts);
// True when the symbolic link `link` leads to an existing place inside `root`.
bool LinkStaysInside(const std::filesystem::path& root, const std::filesystem::path& link);

// ---- errors ----
int ErrnoToDos(int err);

// ---- opening beneath a drive's folder (dos_beneath.cpp) ----
// Opens `host`, a path inside the folder `root`, from that folder in one step that cannot
// leave it: no ".." above it, no absolute link and no link that leads out of it (openat2
// with RESOLVE_BENEATH); where the kernel has no openat2, one component after another
// with O_NOFOLLOW, which follows no link at all. -1 with errno set when it cannot.
int OpenBeneath(const std::filesystem::path& root, const std::filesystem::path& host, int flags,
                mode_t mode);
// The folder that holds `host`, opened the same way (for the *at calls: O_RDONLY |
// O_DIRECTORY, so that it can be flushed), with host's last name in `name`.
int OpenParentBeneath(const std::filesystem::path& root, const std::filesystem::path& host,
                      std::string& name);
// Tests: false makes OpenBeneath walk the components as without openat2.
void UseOpenat2(bool use);
// The DOS error of a failed OpenBeneath: a way out of the folder is a path not found.
int BeneathError(int err);
// The folder of the drive a resolved path is on.
const std::filesystem::path& RootOf(const ResolvedPath& path);

// ---- files ----
// True when a handle has the host file (device, inode) open in a way that conflicts
// with a new use: one of the two writes.
bool FileInUse(dev_t device, ino_t inode, bool forWriting);
// Writes at `position`; `written` counts what reached the file.
int PlainWrite(int fd, const void* data, size_t count, int64_t position, size_t& written);
// The same through the fault hook, as every write to a drive goes.
int FaultedWrite(int fd, const void* data, size_t count, int64_t position, size_t& written);

// ---- temporary names ----
// A name for something that stands in for `name` for a while: "." + name + ".~" +
// process id + "-" + a number new in this process. The leading dot makes it an invalid
// 8.3 name, so DOS never lists it.
std::string TemporaryName(std::string_view name);
enum class Leftover { File, Folder };
// Removes from a host folder the files (or this user's folders, with what they hold) of
// that pattern whose process is gone: all of them, or only those standing in for `name`.
// Nothing else is touched. Returns how many were removed. The files of one name are
// taken from one listing of the folder per process: its first such call lists it and
// remembers the leftovers of the other names for theirs.
int RemoveLeftovers(const std::filesystem::path& folder, std::string_view name, Leftover kind);
// Forgets the folders listed so far (ResetDos).
void ForgetScannedFolders();

// Writes a new file beside the host file `target` under a temporary name, then renames
// it over the target. Abandoning it (destruction without Commit) removes the temporary
// file. A file on a drive is written through the fault hook; one outside the drives (a
// host tool's output) is not.
class ReplaceWriter {
public:
    enum class Place { Drive, Host };
    ReplaceWriter() = default;
    ReplaceWriter(const ReplaceWriter&) = delete;
    ReplaceWriter& operator=(const ReplaceWriter&) = delete;
    ~ReplaceWriter();
    // `root`: the drive's folder, beneath which every step is taken (empty for Host).
    int Begin(const std::filesystem::path& target, Place place = Place::Drive,
              const std::filesystem::path& root = {});
    int Write(const void* data, size_t count);
    int Commit();

private:
    void Abandon();
    int fd_ = -1;
    int folder_ = -1;           // the target's folder, for the temporary file and the rename
    bool keepListing_ = false;  // the folder's listing was current before the temporary file
    Place place_ = Place::Drive;
    int64_t written_ = 0;
    std::string tempName_;
    std::string targetName_;
    std::filesystem::path target_;
};

}  // namespace pc::dosimpl
