/*
 * Maps the DOS drives for a host tool and turns a file argument into a DOS path on them.
 * OpenDataFile tries the argument as a host file first, then as a name in the directory that
 * OpenDataDirectory settles on. Either way ResetDos comes before the mapping, and a path is
 * resolved or tested only once its drive is mapped.
 */
#include "hostcmd/data_location.h"

#include <filesystem>
#include <system_error>

#include "core/initialization.h"
#include "core/program_files.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/host/host_folders.h"

namespace zemro::hostcmd {
namespace {

namespace fs = std::filesystem;

constexpr char kArgumentDrive = 'D';

// Drops the trailing backslash before resolving, except on a root such as C:\, whose three
// characters are the whole name.
bool DirectoryExists(std::string dosDirectory) {
    if (dosDirectory.size() > 3 && dosDirectory.back() == '\\') dosDirectory.pop_back();
    pc::ResolvedPath resolved;
    std::error_code ec;
    return pc::ResolvePath(dosDirectory, resolved) == pc::kDosOk &&
           fs::is_directory(resolved.host, ec);
}

// The data directory ZEMRO2D.INI of the installation names, when it is there.
std::string InstalledDataDirectory() {
    ProgramDirectory = kInstallationDirectory;
    // Cleared so that an empty value after ReadInitialization means no directory was named, and
    // not one left from before.
    DataDirectory.clear();
    if (pc::FileExists(ProgramDirectory + std::string(InitializationFile))) ReadInitialization();
    std::string directory =
        DataDirectory.empty() ? std::string(kInstallationDirectory) : DataDirectory;
    // The text cannot be empty here, so back() is valid; callers append file names directly and
    // need the backslash.
    if (directory.back() != '\\') directory += '\\';
    return directory;
}

}  // namespace

bool OpenDataDirectory(const std::string& hostFolder, std::string& dataDirectory,
                       std::string& error) {
    pc::ResetDos();
    if (!hostFolder.empty()) {
        std::error_code ec;
        if (!fs::is_directory(hostFolder, ec) ||
            pc::MapDrive('C', fs::absolute(hostFolder, ec)) != pc::kDosOk) {
            error = "--data-dir: no such folder " + hostFolder;
            return false;
        }
        dataDirectory = "C:\\";
        return true;
    }
    if (!pc::MapConfiguredDrives(error)) return false;
    dataDirectory = InstalledDataDirectory();
    if (!DirectoryExists(dataDirectory)) {
        error = "the data directory " + dataDirectory +
                " does not exist (start ./zemro once to install, or give --data-dir)";
        return false;
    }
    return true;
}

bool OpenDataFile(const std::string& argument, const std::string& hostFolder, std::string& dosPath,
                  std::string& directory, std::string& error) {
    std::error_code ec;
    const fs::path host(argument);
    if (fs::is_regular_file(host, ec)) {
        pc::ResetDos();
        // The path is made absolute first because a bare file name has an empty parent path.
        if (pc::MapDrive(kArgumentDrive, fs::absolute(host, ec).parent_path(), true) !=
            pc::kDosOk) {
            error = argument + ": cannot open its folder";
            return false;
        }
        directory = std::string(1, kArgumentDrive) + ":\\";
        dosPath = directory + host.filename().string();
        pc::ResolvedPath resolved;
        // The DOS path must lead back to the same file. Comparing the files and not the spellings
        // refuses a name that resolves to a different file in the folder.
        if (pc::ResolvePath(dosPath, resolved) != pc::kDosOk ||
            !fs::equivalent(resolved.host, host, ec)) {
            error = argument + ": not a DOS file name (eight letters, a dot and three)";
            return false;
        }
        return true;
    }
    if (!OpenDataDirectory(hostFolder, directory, error)) return false;
    dosPath = directory + argument;
    // An argument with a slash is a host path, so it is not accepted as a name in the data
    // directory.
    if (argument.find('/') == std::string::npos && pc::FileExists(dosPath)) return true;
    error = argument + ": no such file (nor in the data directory " + directory + ")";
    return false;
}

}  // namespace zemro::hostcmd
