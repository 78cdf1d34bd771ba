// Drive letters mapped to host folders, the current drive, each drive's current
// directory, and making and removing directories.
#include "pc/dos/dos_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace pc {
namespace dosimpl {
namespace fs = std::filesystem;

// The table is built on the first call, and the functions below all share this one instance.
DriveTable& Drives() {
    static DriveTable table;
    return table;
}

// Gives 0 for anything but a letter. Callers test for that before indexing the table with letter -
// 'A', which then stays within 0 to 25.
char NormalDriveLetter(char letter) {
    if (letter >= 'a' && letter <= 'z') return static_cast<char>(letter - 'a' + 'A');
    if (letter >= 'A' && letter <= 'Z') return letter;
    return 0;
}

// Letter 0 stands for the current drive. The pointer leads into the shared table, so a later
// MapDrive or UnmapDrive of that letter changes what it shows.
Drive* MappedDrive(char letter) {
    const char normal = letter == 0 ? Drives().current : NormalDriveLetter(letter);
    if (normal == 0) return nullptr;
    Drive& drive = Drives().drives[normal - 'A'];
    return drive.mapped ? &drive : nullptr;
}

}  // namespace dosimpl

using dosimpl::Drive;
using dosimpl::Drives;
using dosimpl::MappedDrive;
namespace fs = std::filesystem;

int MapDrive(char letter, const fs::path& hostFolder, bool readOnly) {
    const char normal = dosimpl::NormalDriveLetter(letter);
    if (normal == 0) return kBadFileName;
    std::error_code ec;
    // canonical makes the folder absolute and resolves its links; it reports a missing folder
    // through ec instead of throwing.
    const fs::path root = fs::canonical(hostFolder, ec);
    if (ec || !fs::is_directory(root, ec)) return kPathNotFound;
    Drive& drive = Drives().drives[normal - 'A'];
    // The whole entry is replaced, so mapping a letter again also puts its current directory back
    // to the root.
    drive = Drive{true, readOnly, root, {}};
    return kDosOk;
}

// The current drive is left as it is even when its own letter is unmapped; MappedDrive(0) then
// gives nullptr until that letter is mapped again or another drive is chosen.
void UnmapDrive(char letter) {
    const char normal = dosimpl::NormalDriveLetter(letter);
    if (normal != 0) Drives().drives[normal - 'A'] = Drive{};
}

void UnmapAllDrives() {
    for (Drive& drive : Drives().drives) drive = Drive{};
}

// Letter 0 is turned away here, because MappedDrive would take it for the current drive.
bool DriveMapped(char letter) { return letter != 0 && MappedDrive(letter) != nullptr; }

fs::path DriveFolder(char letter) {
    const Drive* drive = letter == 0 ? nullptr : MappedDrive(letter);
    return drive ? drive->root : fs::path();
}

char CurrentDrive() { return Drives().current; }

int SetCurrentDrive(char letter) {
    const char normal = dosimpl::NormalDriveLetter(letter);
    if (normal == 0 || MappedDrive(normal) == nullptr) return kDiskNotReady;
    Drives().current = normal;
    return kDosOk;
}

int CurrentDirectory(char letter, std::string& out) {
    const char normal = letter == 0 ? Drives().current : dosimpl::NormalDriveLetter(letter);
    const Drive* drive = normal == 0 ? nullptr : MappedDrive(normal);
    std::error_code ec;
    if (drive == nullptr || !fs::is_directory(drive->root, ec)) return kDiskNotReady;
    out = dosimpl::DosText(normal, drive->cwd);
    return kDosOk;
}

int ChangeDirectory(std::string_view dosPath) {
    dosimpl::DosPath parsed;
    if (const int error = dosimpl::ParseDosPath(dosPath, false, parsed)) return error;
    // Dereferenced without a test: this relies on ParseDosPath succeeding only for a mapped drive.
    Drive& drive = *MappedDrive(parsed.drive);
    fs::path host;
    if (const int error = dosimpl::HostPathOf(drive, parsed.parts, parsed.parts.size(), host))
        return error;
    std::error_code ec;
    if (!fs::is_directory(host, ec)) return kPathNotFound;
    // Stored only after every check has passed, so a failed change keeps the old directory.
    drive.cwd = std::move(parsed.parts);
    return kDosOk;
}

int MakeDirectory(std::string_view dosPath) {
    ResolvedPath path;
    if (const int error = ResolvePath(dosPath, path)) return error;
    if (path.readOnly) return kPermissionDenied;
    std::error_code ec;
    // symlink_status does not follow links, so even a link whose target is gone counts as a taken
    // name.
    if (fs::symlink_status(path.host, ec).type() != fs::file_type::not_found)
        return kPathFileAccessError;  // the root, or a file or directory of that name
    std::string name;
    // The new directory is made by name relative to an opened parent, so swapping a folder on the
    // way for a link cannot move it outside the drive.
    const int folder = dosimpl::OpenParentBeneath(dosimpl::RootOf(path), path.host, name);
    if (folder < 0) return dosimpl::BeneathError(errno);
    const bool made = ::mkdirat(folder, name.c_str(), 0777) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(folder);
    return made ? kDosOk : dosimpl::ErrnoToDos(error);
}

int RemoveDirectory(std::string_view dosPath) {
    dosimpl::DosPath parsed;
    if (const int error = dosimpl::ParseDosPath(dosPath, false, parsed)) return error;
    const Drive& drive = *MappedDrive(parsed.drive);
    fs::path host;
    if (const int error = dosimpl::HostPathOf(drive, parsed.parts, parsed.parts.size(), host))
        return error;
    std::error_code ec;
    // Tested before the read-only flag, so a missing directory gives kPathNotFound on a read-only
    // drive too.
    if (!fs::is_directory(host, ec)) return kPathNotFound;
    if (drive.readOnly) return kPermissionDenied;
    // The root and the drive's current directory (or a folder holding it) stay.
    const auto& cwd = drive.cwd;
    // Refuses a path that is a prefix of the current directory. With cwd A\B, both A and A\B are
    // refused, while A\B\C is longer and passes. The size test also keeps std::equal from reading
    // past the end of cwd.
    if (parsed.parts.empty() || (parsed.parts.size() <= cwd.size() &&
                                 std::equal(parsed.parts.begin(), parsed.parts.end(), cwd.begin())))
        return kPathFileAccessError;
    std::string name;
    const int folder = dosimpl::OpenParentBeneath(drive.root, host, name);
    if (folder < 0) return dosimpl::BeneathError(errno);
    // With AT_REMOVEDIR this acts as rmdir, so a directory that still has entries is not removed
    // and the error is passed on.
    const bool removed = ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
    const int error = errno;
    ::close(folder);
    return removed ? kDosOk : dosimpl::ErrnoToDos(error);
}

void ResetDos() {
    CloseAllFiles();
    UnmapAllDrives();
    // C becomes current without being mapped; SetCurrentDrive would refuse it at this point, hence
    // the direct assignment.
    Drives().current = 'C';
    SetDosFault(DosFault{});
    SetFreeMemory(dosimpl::kDefaultFreeMemory);
    dosimpl::ForgetScannedFolders();
    dosimpl::ForgetListings();
}

}  // namespace pc
