/*
 * Sets up the PC from the host's settings, runs the command shell on it and returns the exit
 * status. The configuration file and then the arguments fill one settings object, from which the
 * machine is built step by step. Any step can throw HostStartError, which ends the start with a
 * message and status 2 before a front end is attached. Once running, the shell ends by returning
 * or by throwing MachineStop; both lead to the same closing steps for front end, files and
 * printers.
 */
#include "pc/frontends/host_main.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/frontends/headless/headless_frontend.h"
#include "pc/frontends/tty/tty_frontend.h"
#include "pc/host/host_folders.h"
#include "pc/host/host_options.h"
#include "pc/host/png.h"
#include "pc/host/printer.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#ifdef ZEMRO_HAVE_SDL
#include "pc/frontends/sdl/sdl_frontend.h"
#endif

namespace pc {
namespace {

namespace fs = std::filesystem;

void SetPrinters(const HostSettings& settings, const fs::path& dataFolder) {
    for (int port = 1; port <= 2; ++port) {
        std::string sink = settings.lpt[port - 1];
        // Ports count from 1 but the settings array from 0. A port with no sink of its own prints
        // to a file in the data folder, LPT1.PRN for port 1.
        if (sink.empty())
            sink = "file:" + (dataFolder / ("LPT" + std::to_string(port) + ".PRN")).string();
        std::string error;
        if (!SetPrinterSink(port, sink, error))
            throw HostStartError{"--lpt" + std::to_string(port) + ": " + error};
    }
    SetPrinterPaper(settings.paper);
}

void StartClock(const HostSettings& settings) {
    // With neither value given the clock is left alone. With only one, the host's local time
    // supplies the other: a date alone, set at 13:30:15, starts the clock at 48615 seconds.
    if (!settings.date && !settings.time) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    const Date today{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    SetClockStart(settings.date.value_or(today), settings.time.value_or(seconds));
}

void ChangeToStartDirectory(const HostSettings& settings) {
    const std::string cd = settings.cd.empty() ? "C:\\" : settings.cd;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(cd[0])));
    if (SetCurrentDrive(letter) != kDosOk)
        throw HostStartError{"--cd: drive " + std::string(1, letter) + ": is not mapped"};
    // A bare "D:" only selects the drive; anything longer, such as "D:\GAMES", must also name a
    // directory that exists.
    if (cd.size() > 2 && ChangeDirectory(cd) != kDosOk)
        throw HostStartError{"--cd: no such directory " + cd};
}

#ifdef ZEMRO_HAVE_SDL
bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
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
        // Only when no front end was named does a failed window fall back to the terminal; with
        // "sdl" asked for by name, the same failure ends the start.
        if (settings.frontend.empty() && HaveDisplay()) {
            frontEnd = MakeSdlFrontEnd(settings.scale, settings.verbose, error);
            if (frontEnd) return frontEnd;
            std::cerr << "zemro-pc: " << error << "; using the terminal\n";
        }
#endif
        frontEnd = MakeTtyFrontEnd(error);
    }
    if (!frontEnd) throw HostStartError{error};
    return frontEnd;
}

// Everything before the DOS command line runs; throws HostStartError.
std::unique_ptr<FrontEnd> StartMachine(HostSettings& settings) {
    const fs::path dataFolder = DataFolder();
    const fs::path programFolder =
        CreatedFolder(XdgFolder("XDG_CACHE_HOME", ".cache") / "zemro" / "Z");

    ResetMachine();
    // Drives must be mapped before ChangeToStartDirectory, which fails on a drive that is not
    // there.
    MapDrives(settings, dataFolder);
    if (SetUpProgramDrive(programFolder.string()) != kDosOk)
        throw HostStartError{"cannot set up the program drive Z: in " + programFolder.string()};
    SetPrinters(settings, dataFolder);
    if (settings.adapter) SetAdapter(*settings.adapter);
    if (settings.freeMemoryKilobytes) SetFreeMemory(*settings.freeMemoryKilobytes * 1024);
    StartClock(settings);
    SetScreenshotFolder(CreatedFolder(dataFolder / "screenshots").string());
    ChangeToStartDirectory(settings);
    // Made after drives, printers and start directory have been accepted, so that a failure in
    // those is reported while no window or terminal front end exists.
    std::unique_ptr<FrontEnd> frontEnd = MakeFrontEnd(settings);
    SetDosFault(settings.dosFault);  // last: setting up counts no bytes against the fault
    return frontEnd;
}

}  // namespace

int HostMain(int argc, char** argv) {
    HostSettings settings;
    std::unique_ptr<FrontEnd> frontEnd;
    try {
        // Read before the arguments, which go into the same settings and so can replace what the
        // file set.
        ReadConfigFile(settings);
        std::string error;
        if (!ParseHostArguments(argc - 1, argv + 1, settings, error)) throw HostStartError{error};
        if (settings.help) {
            std::cout << HostUsage();
            return 0;
        }
        frontEnd = StartMachine(settings);
    } catch (const HostStartError& failure) {
        std::cerr << "zemro-pc: " << failure.message << '\n';
        return 2;
    }

    // Only a raw pointer is handed over; frontEnd keeps ownership, so every way out below detaches
    // it before the object is destroyed.
    AttachFrontEnd(frontEnd.get());
    int status = 0;
    try {
        status = Shell(settings.commandLine.empty() ? settings.start : settings.commandLine);
    } catch (const MachineStop& stop) {
        // A stop of the machine is a normal end: its status is kept and the closing steps below
        // still run.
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
        // A job that cannot be delivered is reported and discarded, the other port still gets its
        // turn, and the exit status stays that of the shell.
        if (ClosePrinter(port) == kDosOk) continue;
        std::cerr << "zemro-pc: the print job on LPT" << port << " could not be delivered\n";
        DiscardPrinterJob(port);
    }
    return status;
}

}  // namespace pc
