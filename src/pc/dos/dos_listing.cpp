// Directory listings with DOS wildcards, file date and time, and free disk space.
#include "pc/dos/dos_internal.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <ctime>
#include <map>
#include <system_error>

namespace pc {
namespace {
namespace fs = std::filesystem;

// The range a DOS directory entry can hold.
constexpr int kFirstStampYear = 1980;
// 1980 + 127: a directory entry keeps the year in seven bits.
constexpr int kLastStampYear = 2107;

// Works in local time. A year before 1980 gives a default FileStamp; one after 2107 is clipped to
// the last moment an entry can hold, whose seconds are 58 because DOS stores them in steps of two.
FileStamp StampOf(time_t when) {
    struct tm local {};
    localtime_r(&when, &local);
    FileStamp stamp;
    const int year = local.tm_year + 1900;
    if (year < kFirstStampYear) return stamp;
    if (year > kLastStampYear) return FileStamp{kLastStampYear, 12, 31, 23, 59, 58};
    stamp.year = year;
    stamp.month = local.tm_mon + 1;
    stamp.day = local.tm_mday;
    stamp.hour = local.tm_hour;
    stamp.minute = local.tm_min;
    stamp.second = local.tm_sec;
    return stamp;
}

}  // namespace

// Gathers matching names into a map first, then stats each, so `out` is sorted by DOS name. It is
// cleared up front: an error leaves it empty, while a pattern that matches nothing gives kDosOk
// and an empty list.
int ListFiles(std::string_view pattern, std::vector<DirEntry>& out, bool withDirectories) {
    out.clear();
    dosimpl::DosPath parsed;
    if (const int error = dosimpl::ParseDosPath(pattern, true, parsed)) return error;
    // Not null here: ParseDosPath has already returned kDiskNotReady for an unmapped drive.
    const dosimpl::Drive& drive = *dosimpl::MappedDrive(parsed.drive);

    // The last component is the name pattern, unless it names a directory to list whole.
    std::string namePattern = "*.*";
    size_t folderParts = parsed.parts.size();
    if (!parsed.parts.empty()) {
        fs::path whole;
        std::error_code ec;
        const std::string& last = parsed.parts.back();
        // HostPathOf also succeeds when the last component is missing, hence the directory test.
        // For C:\DATA, a folder DATA is listed whole; otherwise the root is searched for the name
        // DATA.
        if (dosimpl::HasWildcard(last) ||
            dosimpl::HostPathOf(drive, parsed.parts, folderParts, whole) != kDosOk ||
            !fs::is_directory(whole, ec)) {
            namePattern = last;
            --folderParts;
        }
    }
    fs::path folder;
    if (const int error = dosimpl::HostPathOf(drive, parsed.parts, folderParts, folder))
        return error;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return kPathNotFound;

    // DOS name -> host name; of host names differing only in case, the one spelt in
    // capitals wins, else the first in sort order (as path resolution picks).
    std::map<std::string, std::string> names;
    fs::directory_iterator it(folder, ec);
    if (ec) return kPathFileAccessError;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string host = it->path().filename().string();
        const std::string dos = dosimpl::DosNameOfHost(host);
        // Host names that don't fit 8.3 give an empty DOS name and stay hidden.
        if (dos.empty() || !MatchWildcard(namePattern, dos)) continue;
        auto [slot, added] = names.emplace(dos, host);
        // Once the capitals spelling holds the slot nothing displaces it. Of "readme.txt" and
        // "Readme.txt" the latter wins, as 'R' sorts before 'r'.
        if (!added && slot->second != dos && (host == dos || host < slot->second))
            slot->second = host;
    }

    for (const auto& [dos, host] : names) {
        const fs::path path = folder / host;
        if (fs::is_symlink(path, ec) && !dosimpl::LinkStaysInside(drive.root, path)) continue;
        struct stat st {};
        // Follows links, so type, size and time are the target's.
        if (::stat(path.c_str(), &st) != 0) continue;
        const bool directory = S_ISDIR(st.st_mode);
        if (!(S_ISREG(st.st_mode) || (directory && withDirectories))) continue;
        DirEntry entry;
        entry.name = dos;
        entry.directory = directory;
        entry.readOnly = drive.readOnly || (st.st_mode & 0222) == 0;
        entry.size = directory ? 0 : static_cast<uint64_t>(st.st_size);
        entry.stamp = StampOf(st.st_mtime);
        // Taken from the raw time, so not clipped to the stamp's years.
        entry.modifiedNanoseconds =
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        out.push_back(std::move(entry));
    }
    return kDosOk;
}

int GetFileStamp(std::string_view dosPath, FileStamp& stamp) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    struct stat st {};
    // ResolvePath accepts a missing last component, so a file that doesn't exist first shows up
    // here.
    if (::stat(path.host.c_str(), &st) != 0)
        return errno == ENOENT ? kFileNotFound : dosimpl::ErrnoToDos(errno);
    stamp = StampOf(st.st_mtime);
    return kDosOk;
}

uint64_t DriveFreeBytes(char letter) {
    const dosimpl::Drive* drive = dosimpl::MappedDrive(letter);
    struct statvfs info {};
    if (drive == nullptr || ::statvfs(drive->root.c_str(), &info) != 0) return 0;
    // f_bavail counts blocks of f_frsize bytes open to ordinary users, leaving out those reserved
    // for root.
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace pc
