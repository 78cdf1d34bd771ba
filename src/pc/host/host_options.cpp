/*
 * Turns config file text and command line words into HostSettings, checking the form of the values
 * it parses. ReadHostConfig and ParseHostArguments each split their input into name and value and
 * hand the pair to ApplyHostOption, which picks the parser for that name. Options are applied as
 * they are met, so a later one overwrites an earlier one, and the command line wins only if it is
 * parsed after the config file. Parsing stops at the first error with a one-line message, and
 * options applied before it stay in the settings.
 */
#include "pc/host/host_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace pc {
namespace {

// The casts are needed because isspace is undefined for negative char values. A carriage return
// counts as space, so config lines ending in CR LF work too. Text of blanks alone becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole unsigned decimal number, nothing else.
bool ParseUnsigned(std::string_view text, uint64_t& value) {
    if (text.empty()) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow through ec but simply stops at a foreign character: "12k" parses
    // as 12 with ptr at the k, so the end must be compared too. It takes no sign and no leading
    // blank for an unsigned type.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Reads exactly width digits starting at position at, and leaves value alone on failure. Leading
// zeros are fine: "07" gives 7.
bool ParseFixedField(std::string_view text, size_t at, size_t width, int& value) {
    if (at + width > text.size()) return false;
    uint64_t v = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    if (!ParseUnsigned(text.substr(at, width), v)) return false;
    value = static_cast<int>(v);
    return true;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int DaysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// YYYY-MM-DD, 1980..2099 as the PC's clock took it.
bool ParseDate(std::string_view text, Date& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    if (!ParseFixedField(text, 0, 4, date.year) || !ParseFixedField(text, 5, 2, date.month) ||
        !ParseFixedField(text, 8, 2, date.day))
        return false;
    // The order matters: the month is checked before DaysIn uses it as an index. 2024-02-29
    // passes, as February has 29 days that year, while 2023-02-29 fails against 28.
    return date.year >= 1980 && date.year <= 2099 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysIn(date.year, date.month);
}

// HH:MM:SS (or HH:MM) to seconds since midnight.
bool ParseTime(std::string_view text, double& seconds) {
    int hour = 0, minute = 0, second = 0;
    // Only the two exact lengths get through, so the fixed positions read below exist. With HH:MM
    // the seconds stay 0.
    if (text.size() != 5 && text.size() != 8) return false;
    if (text[2] != ':' || !ParseFixedField(text, 0, 2, hour) ||
        !ParseFixedField(text, 3, 2, minute))
        return false;
    if (text.size() == 8 && (text[5] != ':' || !ParseFixedField(text, 6, 2, second))) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    // For example, 13:45 gives 13 * 3600 + 45 * 60 = 49500. The largest result is 86399, for
    // 23:59:59.
    seconds = hour * 3600.0 + minute * 60.0 + second;
    return true;
}

bool ParseSeconds(std::string_view text, double& seconds) {
    if (text.empty()) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars also accepts "inf" and "nan" for a double, hence the finite test. A negative
    // number has already been stored in seconds when it is refused, so callers must go by the
    // result.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(seconds) &&
           seconds >= 0;
}

// full:N (the disk is full after N more bytes) or kill:N (the process dies there).
bool ParseDosFault(std::string_view text, DosFault& fault) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view kind = text.substr(0, colon);
    uint64_t bytes = 0;
    // Everything after the first colon must be the number, so "full:512" passes and "full:5:1"
    // fails. The fault is not touched until both number and kind have proved good.
    if (!ParseUnsigned(text.substr(colon + 1), bytes)) return false;
    if (kind == "full") {
        fault.kind = DosFault::Kind::Error;
        fault.error = kDiskFull;
    } else if (kind == "kill") {
        fault.kind = DosFault::Kind::Kill;
    } else {
        return false;
    }
    fault.afterBytes = bytes;
    return true;
}

// Returns false in every case, so that a caller can set the message and fail in one statement.
bool Bad(std::string& error, std::string_view name, std::string_view value, std::string_view want) {
    error = "bad value '" + std::string(value) + "' for --" + std::string(name) + ": expected " +
            std::string(want);
    return false;
}

// Options that stand alone, without a value.
bool IsFlag(std::string_view name) {
    // Both parsers ask this: the command line to know that no value follows, the config file to
    // refuse the name. A new flag needs a line here and one in ApplyFlag.
    return name == "help" || name == "prompt" || name == "verbose";
}

void ApplyFlag(std::string_view name, HostSettings& settings) {
    if (name == "help") settings.help = true;
    if (name == "prompt") settings.start.clear();  // the DOS prompt, whatever --start said
    if (name == "verbose") settings.verbose = true;
}

}  // namespace

// Every path that returns false also sets error. ReadHostConfig relies on this, as it looks at the
// message and not at the result.
bool ApplyHostOption(std::string_view name, std::string_view value, HostSettings& settings,
                     std::string& error) {
    if (name == "frontend") {
        if (value != "sdl" && value != "tty" && value != "headless")
            return Bad(error, name, value, "sdl, tty or headless");
        settings.frontend = std::string(value);
    } else if (name == "scale") {
        if (value == "sharp") settings.scale = WindowScale::Sharp;
        else if (value == "integer") settings.scale = WindowScale::Integer;
        else return Bad(error, name, value, "sharp or integer");
    } else if (name == "drive") {
        // Three characters are the least that leave a folder after the colon. Whether the folder
        // exists is not checked here but in MapDrives.
        if (value.size() < 3 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
            value[1] != ':')
            return Bad(error, name, value, "a drive letter, a colon and a folder (C:DIR)");
        // Upper case keeps c: and C: one entry in the map and matches the letters MapDrives looks
        // for: "c:/games" maps C to /games.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
        settings.drives[letter] = std::string(value.substr(2));
    } else if (name == "cd") {
        // Unlike --drive, a bare "C:" is enough here, and the text is kept as typed.
        if (value.size() < 2 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
            value[1] != ':')
            return Bad(error, name, value, "a drive and directory such as C:\\ZEMRO");
        settings.cd = std::string(value);
    } else if (name == "lpt1" || name == "lpt2") {
        if (value.empty()) return Bad(error, name, value, "a printer sink");
        // The sink is stored as text and only checked for being non-empty; its syntax is not
        // examined here.
        settings.lpt[name == "lpt1" ? 0 : 1] = std::string(value);
    } else if (name == "paper") {
        if (!ParsePaper(value, settings.paper)) return Bad(error, name, value, "letter or a4");
    } else if (name == "adapter") {
        if (value == "ega") settings.adapter = Adapter::Ega;
        else if (value == "cga") settings.adapter = Adapter::Cga;
        else if (value == "mono") settings.adapter = Adapter::Mono;
        else return Bad(error, name, value, "ega, cga or mono");
    } else if (name == "free-memory") {
        uint64_t kilobytes = 0;
        // The limit of 2^30 kilobytes is 2^40 bytes, so a later conversion to bytes stays far
        // inside 64 bits. Zero is accepted.
        if (!ParseUnsigned(value, kilobytes) || kilobytes > (uint64_t{1} << 30))
            return Bad(error, name, value, "a number of kilobytes");
        settings.freeMemoryKilobytes = kilobytes;
    } else if (name == "date") {
        // Parsed into a local, because ParseDate may fill some fields before it fails. The
        // optional in the settings is set only by a complete, valid date.
        Date date;
        if (!ParseDate(value, date))
            return Bad(error, name, value, "a date YYYY-MM-DD, 1980..2099");
        settings.date = date;
    } else if (name == "time") {
        double seconds = 0;
        if (!ParseTime(value, seconds)) return Bad(error, name, value, "a time HH:MM:SS");
        settings.time = seconds;
    } else if (name == "start") {
        settings.start = std::string(value);
    } else if (name == "keys") {
        settings.keys = std::string(value);
    } else if (name == "dump-dir") {
        settings.dumpDir = std::string(value);
    } else if (name == "sound-log") {
        settings.soundLog = std::string(value);
    } else if (name == "linger") {
        if (!ParseSeconds(value, settings.linger))
            return Bad(error, name, value, "a number of seconds, 0 or more");
    } else if (name == "dos-fault") {
        if (!ParseDosFault(value, settings.dosFault))
            return Bad(error, name, value, "full:N or kill:N");
    } else {
        error = "unknown option --" + std::string(name) + " (see --help)";
        return false;
    }
    return true;
}

bool ReadHostConfig(std::string_view text, const std::string& source, HostSettings& settings,
                    std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all the rest.
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines and comments are counted too, so the number in an error matches what an
        // editor shows.
        ++lineNumber;
        // A # starts a comment only at the front of a line; further on it belongs to the value.
        if (line.empty() || line.front() == '#') continue;
        // The first equals sign splits the line, so a value may hold more of them: "lpt1 = pipe:lp
        // -o a=b" gives the key lpt1 and the value "pipe:lp -o a=b".
        const size_t equals = line.find('=');
        std::string optionError;
        if (equals == std::string_view::npos) {
            optionError = "expected key=value";
        } else {
            const std::string_view key = Trim(line.substr(0, equals));
            if (IsFlag(key)) optionError = "--" + std::string(key) + " belongs on the command line";
            else ApplyHostOption(key, Trim(line.substr(equals + 1)), settings, optionError);
        }
        if (!optionError.empty()) {
            error = source + ":" + std::to_string(lineNumber) + ": " + optionError;
            return false;
        }
    }
    return true;
}

bool ParseHostArguments(int argc, const char* const* argv, HostSettings& settings,
                        std::string& error) {
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        // A single dash, a word like -x and an empty word all belong to DOS. Options are still
        // recognised after DOS words, until a bare -- ends them.
        if (optionsEnded || word.size() < 2 || word.substr(0, 2) != "--") {
            if (!settings.commandLine.empty()) settings.commandLine += ' ';
            // The words are joined without quoting, so an argument that held blanks can no longer
            // be told from several words.
            settings.commandLine += word;
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view option = word.substr(2);
        const size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        // Flags are settled before any value is looked for, so in "--verbose dir" the word dir
        // stays part of the DOS command line.
        if (IsFlag(name)) {
            if (equals != std::string_view::npos) {
                error = "--" + std::string(name) + " takes no value";
                return false;
            }
            ApplyFlag(name, settings);
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // An equals sign with nothing after it gives an empty value, which is not the same as
            // a missing one: "--start=" clears the start command.
            value = option.substr(equals + 1);
        } else if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") {
            // Consumes the next word, so the loop does not see it again. A value that itself
            // begins with two dashes can only be given in the form with the equals sign.
            value = argv[++i];
        } else {
            error = "--" + std::string(name) + " needs a value";
            return false;
        }
        if (!ApplyHostOption(name, value, settings, error)) return false;
    }
    return true;
}

// A string literal, so the caller must not free it. The text is written by hand and has to follow
// the names and values ApplyHostOption accepts.
const char* HostUsage() {
    return "usage: zemro-pc [host options] [DOS command line]\n"
           "  --frontend=sdl|tty|headless    default: sdl with a display, else tty\n"
           "  --scale=sharp|integer          window: sharp 4:3 (default), or whole multiples\n"
           "  --drive=C:DIR                  map a drive to a host folder (repeatable)\n"
           "  --cd='C:\\ZEMRO'                start drive and directory\n"
           "  --start=COMMAND                the DOS command line run when none is given\n"
           "  --prompt                       the DOS prompt even when --start names a command\n"
           "  --lpt1=SINK --lpt2=SINK        file:PATH | pipe:COMMAND | device:PATH | pdf:PATH |\n"
           "                                 cups[:QUEUE] | none | fail:N[:SINK]\n"
           "  --paper=letter|a4              paper of the pdf: and cups: sinks (default letter)\n"
           "  --adapter=ega|cga|mono         what graphics modes can be set\n"
           "  --free-memory=K                free memory DOS reports, in kilobytes\n"
           "  --date=YYYY-MM-DD --time=HH:MM:SS   start of the clock\n"
           "  --keys=FILE --dump-dir=DIR --sound-log=FILE --linger=S   headless scripting\n"
           "  --dos-fault=full:N|kill:N      after N more bytes written: disk full, or killed\n"
           "  --verbose                      say what the host lacks (e.g. an audio device)\n"
           "  --help                         this summary\n"
           "The same keys, without the dashes, can stand as key=value lines in\n"
           "$XDG_CONFIG_HOME/zemro/pc.conf; the command line wins.\n";
}

}  // namespace pc
