#include "pc/frontends/host_main.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "pc/machine/clock.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/frontends/headless/headless_frontend.h"
#include "pc/frontends/tty/tty_frontend.h"
#include "pc/machine/graphics.h"
#include "pc/host/host_options.h"
#include "pc/machine/machine.h"
#include "pc/host/printer.h"
#include "pc/host/png.h"
#ifdef ZEMRO_HAVE_SDL
#include "pc/frontends/sdl/sdl_frontend.h"
#endif

namespace pc {
namespace {

namespace fs = std::filesystem;

// A failure the user must see before anything runs: one line, status 2.
struct StartError {
    std::string message;
};

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    throw StartError{"cannot find the home folder (HOME is not set)"};
}

// $XDG_..._HOME when it is an absolute path, else the usual folder below the home folder.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
    return HomeFolder() / belowHome;
}

fs::path CreatedFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) throw StartError{"cannot create the folder " + folder.string()};
    return folder;
}

void ReadConfigFile(HostSettings& settings) {
    const fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "zemro" / "pc.conf";
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw StartError{"cannot read " + file.string()};
    std::string error;
    if (!ReadHostConfig(text.str(), file.string(), settings, error)) throw StartError{error};
}

// A: the distribution folder built beside the executable, when there is one.
fs::path DistributionFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path dist = exe.parent_path() / "dist";
    return fs::is_directory(dist, ec) ? dist : fs::path();
}

void MapDrives(HostSettings& settings, const fs::path& dataFolder) {
    if (settings.drives.count('Z') != 0)
        throw StartError{"drive Z: holds the built-in programs and cannot be mapped"};
    if (settings.drives.count('C') == 0) settings.drives['C'] = CreatedFolder(dataFolder / "C");
    // The build's distribution folder is the original disk: write-protected, so that
    // nothing is installed onto it that the next build would take away.
    bool original = false;
    if (settings.drives.count('A') == 0) {
        const fs::path dist = DistributionFolder();
        original = !dist.empty();
        if (original) settings.drives['A'] = dist;
    }
    for (const auto& [letter, folder] : settings.drives) {
        std::error_code ec;
        const bool readOnly = original && letter == 'A';
        if (!fs::is_directory(folder, ec) || MapDrive(letter, fs::absolute(folder, ec), readOnly) != kDosOk)
            throw StartError{std::string("cannot map drive ") + letter + ": to " + folder +
                             ": no such folder"};
    }
}

void SetPrinters(const HostSettings& settings, const fs::path& dataFolder) {
    for (int port = 1; port <= 2; ++port) {
        std::string sink = settings.lpt[port - 1];
        if (sink.empty()) sink = "file:" + (dataFolder / ("LPT" + std::to_string(port) + ".PRN")).string();
        std::string error;
        if (!SetPrinterSink(port, sink, error))
            throw StartError{"--lpt" + std::to_string(port) + ": " + error};
    }
    SetPrinterPaper(settings.paper);
}

void StartClock(const HostSettings& settings) {
    if (!settings.date && !settings.time) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const Date today{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    SetClockStart(settings.date.value_or(today), settings.time.value_or(seconds));
}

void ChangeToStartDirectory(const HostSettings& settings) {
    const std::string cd = settings.cd.empty() ? "C:\\" : settings.cd;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(cd[0])));
    if (SetCurrentDrive(letter) != kDosOk)
        throw StartError{"--cd: drive " + std::string(1, letter) + ": is not mapped"};
    if (cd.size() > 2 && ChangeDirectory(cd) != kDosOk)
        throw StartError{"--cd: no such directory " + cd};
}

#ifdef ZEMRO_HAVE_SDL
bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
#endif

std::unique_ptr<FrontEnd> MakeFrontEnd(const HostSettings& settings) {
    std::string error;
    std::unique_ptr<FrontEnd> frontEnd;
    if (settings.frontend == "headless") {
        HeadlessOptions options;
        options.keysFile = settings.keys;
        options.dumpDir = settings.dumpDir;
        options.soundLog = settings.soundLog;
        options.linger = settings.linger;
        frontEnd = MakeHeadlessFrontEnd(options, error);
    } else if (settings.frontend == "sdl") {
#ifdef ZEMRO_HAVE_SDL
        frontEnd = MakeSdlFrontEnd(settings.scale, settings.verbose, error);
#else
        error = "this build has no window front end (SDL2 was not found)";
#endif
    } else {
#ifdef ZEMRO_HAVE_SDL
        if (settings.frontend.empty() && HaveDisplay()) {
            frontEnd = MakeSdlFrontEnd(settings.scale, settings.verbose, error);
            if (frontEnd) return frontEnd;
            std::cerr << "zemro-pc: " << error << "; using the terminal\n";
        }
#endif
        frontEnd = MakeTtyFrontEnd(error);
    }
    if (!frontEnd) throw StartError{error};
    return frontEnd;
}

fs::path DataFolder() { return CreatedFolder(XdgFolder("XDG_DATA_HOME", ".local/share") / "zemro"); }

// Everything before the DOS command line runs; throws StartError.
std::unique_ptr<FrontEnd> StartMachine(HostSettings& settings) {
    const fs::path dataFolder = DataFolder();
    const fs::path programFolder =
        CreatedFolder(XdgFolder("XDG_CACHE_HOME", ".cache") / "zemro" / "Z");

    ResetMachine();
    MapDrives(settings, dataFolder);
    if (SetUpProgramDrive(programFolder.string()) != kDosOk)
        throw StartError{"cannot set up the program drive Z: in " + programFolder.string()};
    SetPrinters(settings, dataFolder);
    if (settings.adapter) SetAdapter(*settings.adapter);
    if (settings.freeMemoryKilobytes) SetFreeMemory(*settings.freeMemoryKilobytes * 1024);
    StartClock(settings);
    SetScreenshotFolder(CreatedFolder(dataFolder / "screenshots").string());
    ChangeToStartDirectory(settings);
    std::unique_ptr<FrontEnd> frontEnd = MakeFrontEnd(settings);
    SetDosFault(settings.dosFault);  // last: setting up counts no bytes against the fault
    return frontEnd;
}

}  // namespace

bool MapConfiguredDrives(std::string& error) {
    try {
        HostSettings settings;
        ReadConfigFile(settings);
        MapDrives(settings, DataFolder());
    } catch (const StartError& failure) {
        error = failure.message;
        return false;
    }
    return true;
}

int HostMain(int argc, char** argv) {
    HostSettings settings;
    std::unique_ptr<FrontEnd> frontEnd;
    try {
        ReadConfigFile(settings);
        std::string error;
        if (!ParseHostArguments(argc - 1, argv + 1, settings, error)) throw StartError{error};
        if (settings.help) {
            std::cout << HostUsage();
            return 0;
        }
        frontEnd = StartMachine(settings);
    } catch (const StartError& failure) {
        std::cerr << "zemro-pc: " << failure.message << '\n';
        return 2;
    }

    AttachFrontEnd(frontEnd.get());
    int status = 0;
    try {
        status = Shell(settings.commandLine.empty() ? settings.start : settings.commandLine);
    } catch (const MachineStop& stop) {
        status = stop.status;
    } catch (const std::exception& failure) {
        // Give the terminal back before saying what went wrong.
        frontEnd->Shutdown(1);
        AttachFrontEnd(nullptr);
        std::cerr << "zemro-pc: internal error: " << failure.what() << '\n';
        return 1;
    }
    frontEnd->Shutdown(status);
    AttachFrontEnd(nullptr);
    CloseAllFiles();
    for (int port = 1; port <= 2; ++port) {
        if (ClosePrinter(port) == kDosOk) continue;
        std::cerr << "zemro-pc: the print job on LPT" << port << " could not be delivered\n";
        DiscardPrinterJob(port);
    }
    return status;
}

}  // namespace pc
