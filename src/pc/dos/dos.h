// DOS services of the virtual PC: drives mapped to host folders, 8.3 paths, files,
// directories, error numbers, free memory and atomic replacement of files.
//
// Every DOS path is resolved by ResolvePath alone: upper case, 8.3 components, `..`
// stopped at the drive root, an allow-list of characters, and symbolic links that lead
// outside the drive's host folder refused. Nothing here ever touches a host file
// outside a mapped folder. Errors are the era's error numbers, never exceptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum DosError : int {
    kDosOk = 0,
    kDeviceTimeout = 24,
    kDeviceFault = 25,
    kOutOfPaper = 27,
    kBadFileNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadFileName = 64,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// The message the era's runtime gave for an error number ("File not found", ...).
std::string DosErrorText(int error);

// ---- drives ----
// Maps drive letter A..Z to a host folder, which must exist. Returns kPathNotFound when
// it does not. A read-only drive refuses every change with kPermissionDenied.
int MapDrive(char letter, const std::filesystem::path& hostFolder, bool readOnly = false);
void UnmapDrive(char letter);
void UnmapAllDrives();
bool DriveMapped(char letter);
std::filesystem::path DriveFolder(char letter);  // empty when unmapped

char CurrentDrive();               // 'A'..'Z'
int SetCurrentDrive(char letter);  // kDiskNotReady when unmapped

// Current directory of a drive (0 = current drive) as "C:\DIR\SUB" ("C:\" at the root).
// kDiskNotReady when the drive is unmapped or its folder has gone.
int CurrentDirectory(char letter, std::string& out);
int ChangeDirectory(std::string_view dosPath);  // also "C:SUB" forms; not the drive
int MakeDirectory(std::string_view dosPath);
int RemoveDirectory(std::string_view dosPath);

// ---- paths ----
struct ResolvedPath {
    char drive = 'C';
    std::string dos;             // full DOS form, e.g. "C:\ZEMRO\ZEMRO2D.INI"
    std::filesystem::path host;  // the host file it names (existing or to be created)
    bool readOnly = false;
};
// Resolves a DOS path (absolute or relative to the drive's current directory).
// kBadFileName for a name that is not 8.3 or has forbidden characters, kDiskNotReady for
// an unmapped drive, kPathNotFound when a directory on the way does not exist or a link
// leads outside the drive's folder, kPathFileAccessError for a device name (PRN, CON,
// NUL, ...; see dos_devices.h), which is never a file.
int ResolvePath(std::string_view dosPath, ResolvedPath& out);

// True when `name` (no directory part) matches a pattern of `?` and `*` the way DOS
// matches 8.3 names (name and extension separately, case-insensitive).
bool MatchWildcard(std::string_view pattern, std::string_view name);

// ---- files ----
enum class OpenMode {
    Input,   // text or binary read; kFileNotFound when missing
    Output,  // created or truncated, write only
    Append,  // created when missing, writes at the end
    Binary,  // read and write, created when missing (the era's RANDOM/BINARY)
};
int OpenFile(std::string_view dosPath, OpenMode mode, int& handle);
int CloseFile(int handle);
void CloseAllFiles();
int ReadFile(int handle, void* buffer, size_t count, size_t& got);  // got < count at end
int WriteFile(int handle, const void* data, size_t count);          // kDiskFull etc.
int ReadLine(int handle, std::string& line);  // CRLF or LF; kInputPastEnd at the end
int SeekFile(int handle, int64_t position);   // 0-based byte position
int64_t FilePosition(int handle);
int64_t FileLength(int handle);  // -1 for a bad handle
int FlushFile(int handle);       // to the disk (fsync)

// Whole-file helpers.
// Reads a file of no fixed bound whole (a build tool's input, a test's result).
int ReadWholeFile(std::string_view dosPath, std::vector<uint8_t>& bytes);
// Reads at most the first maxBytes of a file, and gives its whole length: a reader of a
// bounded format asks for what the format can hold, so a file far longer than that
// (a sparse file of gigabytes) is told by its length without being read.
int ReadFileStart(std::string_view dosPath, size_t maxBytes, std::vector<uint8_t>& bytes,
                  int64_t& length);
// Writes the file through a temporary file in the same folder and an atomic rename:
// the old file stays whole until the new one is complete on the disk.
int ReplaceFile(std::string_view dosPath, std::span<const uint8_t> bytes);

namespace dosimpl {
class ReplaceWriter;
}
// A file written piece by piece that takes the place of `dosPath` only when Commit
// succeeds. Until then, and after any failure (or when abandoned by destruction), the
// old file, if there was one, stays as it was and no part of the new one is visible.
class FileReplacement {
public:
    FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();
    int Begin(std::string_view dosPath);        // kPermissionDenied on a read-only drive, ...
    int Write(const void* data, size_t count);  // kDiskFull etc.; a failure abandons the file
    int Commit();

private:
    std::unique_ptr<dosimpl::ReplaceWriter> writer_;
};

// Removes from a directory the temporary files that replacements left behind when their
// process was killed (hidden names of the replacement's own pattern whose process is
// gone); nothing else is touched. Each replacement does the same for its own file first.
// Returns how many were removed.
int RemoveLeftoverTemporaries(std::string_view dosDirectory);

int DeleteFile(std::string_view dosPath);   // kFileNotFound, kPermissionDenied, ...
bool FileExists(std::string_view dosPath);  // an existing file (not a directory)
int RenameFile(std::string_view from, std::string_view to);
int CopyFile(std::string_view from, std::string_view to);

struct FileStamp {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};
struct DirEntry {
    std::string name;  // 8.3 in capitals, e.g. "MNOQ1993.ZMS"
    bool directory = false;
    bool readOnly = false;
    uint64_t size = 0;
    FileStamp stamp;
    int64_t modifiedNanoseconds = 0;  // the host's modification time, to tell any change
};
// Entries matching a pattern such as "C:\ZEMRO\MNOQ*.ZMS" (a directory alone lists
// "*.*"), sorted by name. Host names that are not valid 8.3 names are not shown.
int ListFiles(std::string_view pattern, std::vector<DirEntry>& out, bool withDirectories = false);
int GetFileStamp(std::string_view dosPath, FileStamp& stamp);

// Free space of the drive in bytes (for DIR).
uint64_t DriveFreeBytes(char letter);

// ---- memory ----
// The free memory figure DOS reports, in bytes (host option --free-memory).
void SetFreeMemory(uint64_t bytes);
uint64_t FreeMemory();

// Memory-image files of the era: byte 0xFD, 16-bit segment, offset and length, then
// the bytes. LoadMemoryImage refuses a file whose length differs from its header's.
int SaveMemoryImage(std::string_view dosPath, std::span<const uint8_t> bytes, uint16_t segment = 0,
                    uint16_t offset = 0);
int LoadMemoryImage(std::string_view dosPath, std::vector<uint8_t>& bytes);

// ---- fault hooks (tests and --dos-fault) ----
// After `afterBytes` more bytes have been written by WriteFile or ReplaceFile, the next
// write fails: with `error` (e.g. kDiskFull), or by killing the process (SIGKILL) at
// that point, to show what a crash mid-write leaves behind.
struct DosFault {
    enum class Kind { None, Error, Kill } kind = Kind::None;
    uint64_t afterBytes = 0;
    int error = kDiskFull;
};
void SetDosFault(const DosFault& fault);

// Closes every file, unmaps every drive, clears the fault and resets the free memory
// figure (for tests).
void ResetDos();

}  // namespace pc
