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
// Nothing else is touched. Returns how many were removed.
int RemoveLeftovers(const std::filesystem::path& folder, std::string_view name, Leftover kind);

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
    int Begin(const std::filesystem::path& target, Place place = Place::Drive);
    int Write(const void* data, size_t count);
    int Commit();

private:
    void Abandon();
    int fd_ = -1;
    Place place_ = Place::Drive;
    int64_t written_ = 0;
    std::filesystem::path temp_;
    std::filesystem::path target_;
};

}  // namespace pc::dosimpl
