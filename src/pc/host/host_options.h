// Host options of zemro-pc: from the config file and the command line, checked for form.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pc/dos/dos.h"
#include "pc/host/paper.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"

namespace pc {

// How the window fills itself with the picture: sharp scaling to 4:3, or whole multiples.
enum class WindowScale { Sharp, Integer };

struct HostSettings {
    std::string frontend;  // "sdl", "tty", "headless"; empty: choose
    WindowScale scale = WindowScale::Sharp;
    std::map<char, std::string> drives;  // letter -> host folder
    std::string cd;                      // start drive and directory, e.g. "C:\ZEMRO"
    std::string lpt[2];                  // sinks; empty: the spool files
    Paper paper = Paper::Letter;         // of the pdf: and cups: sinks
    std::optional<Adapter> adapter;
    std::optional<uint64_t> freeMemoryKilobytes;
    std::optional<Date> date;
    std::optional<double> time;  // seconds since midnight
    std::string keys, dumpDir, soundLog;
    double linger = 30;
    DosFault dosFault;
    bool help = false;
    bool verbose = false;     // say what the host lacks (e.g. no audio device)
    std::string start;        // run when the command line is empty; empty: the prompt
    std::string commandLine;  // the DOS command line: the other words, blank-joined
};

// Sets one option (its name without the dashes) to a value, checking its form.
// False with a one-line `error` for an unknown name or a bad value.
bool ApplyHostOption(std::string_view name, std::string_view value, HostSettings& settings,
                     std::string& error);

// The config file: `key=value` lines, blank lines and lines starting with # ignored.
// `source` names the file in errors ("pc.conf:3: ...").
bool ReadHostConfig(std::string_view text, const std::string& source, HostSettings& settings,
                    std::string& error);

// The command line after the program name: options `--name=value` or `--name value`
// anywhere, `--` ending them; every other word joins the DOS command line.
bool ParseHostArguments(int argc, const char* const* argv, HostSettings& settings,
                        std::string& error);

// What --help prints.
const char* HostUsage();

}  // namespace pc
