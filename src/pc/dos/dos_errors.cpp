// DOS error numbers: the era's messages and the mapping of host errors onto them.
#include "pc/dos/dos_internal.h"

#include <cerrno>

namespace pc {

namespace {

// Error number -> message of the era's runtime.
struct ErrorText {
    int error;
    const char* text;
};
constexpr ErrorText kErrorTexts[] = {
    {kDeviceTimeout, "Device Timeout"},
    {kDeviceFault, "Device fault"},
    {kOutOfPaper, "Out of paper"},
    {kBadFileNumber, "Bad file name or number"},
    {kFileNotFound, "File not found"},
    {kBadFileMode, "Bad file mode"},
    {kFileAlreadyOpen, "File already open"},
    {kDeviceIoError, "Device I/O Error"},
    {kFileAlreadyExists, "File already exists"},
    {kDiskFull, "Disk full"},
    {kInputPastEnd, "Input past end"},
    {kBadFileName, "Bad file name"},
    {kTooManyFiles, "Too many files"},
    {kPermissionDenied, "Permission denied"},
    {kDiskNotReady, "Disk not ready"},
    {kPathFileAccessError, "Path/File access error"},
    {kPathNotFound, "Path not found"},
};

}  // namespace

// Takes the first row whose number matches. A number without a row ends in the fallback text, so
// the caller has something to print for it.
std::string DosErrorText(int error) {
    for (const ErrorText& entry : kErrorTexts)
        if (entry.error == error) return entry.text;
    return "Unprintable error";
}

namespace dosimpl {

// Takes the value as an argument so that callers can save errno before a cleanup call such as
// close overwrites it.
int ErrnoToDos(int err) {
    switch (err) {
        case 0: return kDosOk;
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        // All of these refuse the request for the name as it stands. Unlinking a directory, for
        // example, gives EISDIR on Linux and comes out as kPathFileAccessError.
        case EACCES:
        case EPERM:
        case EISDIR:
        case ENOTEMPTY:
        case EBUSY:
        case ETXTBSY: return kPathFileAccessError;
        case EROFS: return kPermissionDenied;
        // A used-up quota and a file grown past its size limit count as a full disk too.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        case EMFILE:
        case ENFILE: return kTooManyFiles;
        case EEXIST: return kFileAlreadyExists;
        case ENAMETOOLONG: return kBadFileName;
        // Also what open gives when O_NOFOLLOW meets a link as the last name.
        case ELOOP: return kPathNotFound;
        default: return kDeviceIoError;
    }
}

}  // namespace dosimpl
}  // namespace pc
