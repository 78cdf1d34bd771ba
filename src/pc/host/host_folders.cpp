// The host folders, the config file and the drives zemro-pc maps.
#include "pc/host/host_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "pc/dos/dos.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// An empty HOME counts as unset. The fallback is the user database entry of the real user id, and
// only when that gives no folder either does the start fail.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    throw HostStartError{"cannot find the home folder (HOME is not set)"};
}

// A: the distribution folder built beside the executable, when there is one.
fs::path DistributionFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable link there is no distribution folder. The empty path is the signal
    // MapDrives tests for, so this is no error.
    if (ec) return {};
    const fs::path dist = exe.parent_path() / "dist";
    return fs::is_directory(dist, ec) ? dist : fs::path();
}

}  // namespace

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // The test for a leading slash also turns away an empty value, whose first character is the
    // terminator. A relative path is ignored, not resolved.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return value;
    return HomeFolder() / belowHome;
}

fs::path CreatedFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The result of the creation is not looked at: what counts is that a directory stands there
    // afterwards, whether new or old. A plain file of that name fails here.
    if (!fs::is_directory(folder, ec))
        throw HostStartError{"cannot create the folder " + folder.string()};
    return folder;
}

void ReadConfigFile(HostSettings& settings) {
    const fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "zemro" / "pc.conf";
    std::error_code ec;
    // A missing config file is normal and leaves the settings as they were.
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened shows here. An empty file puts only the text stream in a
    // failed state, not this one, so it passes as empty text.
    if (!in) throw HostStartError{"cannot read " + file.string()};
    std::string error;
    if (!ReadHostConfig(text.str(), file.string(), settings, error)) throw HostStartError{error};
}

void MapDrives(HostSettings& settings, const fs::path& dataFolder) {
    if (settings.drives.count('Z') != 0)
        throw HostStartError{"drive Z: holds the built-in programs and cannot be mapped"};
    // Only this default folder is created. A folder named in the settings must exist already, or
    // the loop below refuses it.
    if (settings.drives.count('C') == 0) settings.drives['C'] = CreatedFolder(dataFolder / "C");
    // The build's distribution folder is the original disk: write-protected, so that
    // nothing is installed onto it that the next build would take away.
    bool original = false;
    if (settings.drives.count('A') == 0) {
        const fs::path dist = DistributionFolder();
        // Stays false when the settings name A: themselves, so a folder the user chose is not
        // write-protected.
        original = !dist.empty();
        if (original) settings.drives['A'] = dist;
    }
    for (const auto& [letter, folder] : settings.drives) {
        std::error_code ec;
        const bool readOnly = original && letter == 'A';
        // The directory test comes first, so MapDrive is not called for a missing folder. A
        // relative folder is resolved against the working directory. Drives go in letter order,
        // and those mapped before a failure are not undone here.
        if (!fs::is_directory(folder, ec) ||
            MapDrive(letter, fs::absolute(folder, ec), readOnly) != kDosOk)
            throw HostStartError{std::string("cannot map drive ") + letter + ": to " + folder +
                                 ": no such folder"};
    }
}

fs::path DataFolder() {
    return CreatedFolder(XdgFolder("XDG_DATA_HOME", ".local/share") / "zemro");
}

bool MapConfiguredDrives(std::string& error) {
    // Turns the exceptions of the calls below into a return value. The config file must be read
    // before MapDrives, which fills in defaults only for letters still absent.
    try {
        HostSettings settings;
        ReadConfigFile(settings);
        MapDrives(settings, DataFolder());
    } catch (const HostStartError& failure) {
        error = failure.message;
        return false;
    }
    return true;
}

}  // namespace pc
