// The command processor: console output and redirection, parsing a command line,
// finding a program on the current directory and the PATH, and running it.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"
#include "pc/dos/dos_devices.h"
#include "pc/dos/printer_ports.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace command {
namespace {

// ---- console output ----
enum SinkKind : int { kScreen = 0, kFile = 1, kNull = 2, kPrinter = 3 };

// Where console output goes at the moment. For kFile, a handle of 0 means the file was already
// closed after a failed write, so later output is dropped and does not fall back to the screen.
struct Sink {
    int kind = kScreen;
    int handle = 0;  // the file handle, or the printer port
    bool faulted = false;
};
Sink g_sink;

// Empty while no program runs; only ProgramFileScope changes it.
std::string g_programFile;

// Keeps the running program's file name for the life of the object.
class ProgramFileScope {
public:
    // The old name moves into saved_ before the new one is stored, so when one program starts
    // another the scopes nest and each restores what it found.
    explicit ProgramFileScope(std::string path) : saved_(std::move(g_programFile)) {
        g_programFile = std::move(path);
    }
    ~ProgramFileScope() { g_programFile = std::move(saved_); }

private:
    std::string saved_;
};

// Characters that end a program's name. '.', ':' and '\' are not among them, so "C:\BIN\X.COM/A"
// splits into "C:\BIN\X.COM" and the tail "/A".
bool IsCommandDelimiter(char c) {
    return IsBlank(c) || c == '/' || c == ',' || c == ';' || c == '=' || c == '+' || c == '"' ||
           c == '<' || c == '>' || c == '|' || c == '[' || c == ']';
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text;
}

// An output redirection taken off a command line.
struct Redirection {
    bool present = false;
    bool append = false;
    std::string target;
};

// Takes "> FILE" and ">> FILE" off `line`. False for a '>' with no file name.
bool TakeRedirection(std::string_view line, std::string& command, Redirection& redirect) {
    // Text on both sides of the redirection is kept: "DIR >X /W" gives the target "X" and the
    // command "DIR  /W". With several redirections the last target and its mode win. '<' and '|'
    // end a target but otherwise stay in the command.
    command.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '>') {
            command += line[i++];
            continue;
        }
        redirect.present = true;
        redirect.append = i + 1 < line.size() && line[i + 1] == '>';
        i += redirect.append ? 2 : 1;
        while (i < line.size() && IsBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsBlank(line[i]) && line[i] != '>' && line[i] != '<' &&
               line[i] != '|')
            ++i;
        redirect.target = std::string(line.substr(start, i - start));
        // Also reached for "> >" or "> |", since those characters end the target before it has
        // begun.
        if (redirect.target.empty()) return false;
    }
    if (redirect.present) command = TrimTrailingBlanks(std::move(command));
    return true;
}

// A drive change such as "A:" (nothing but blanks after it).
bool IsDriveChange(std::string_view command, char& letter) {
    // The size test comes first because both characters are indexed, and the cast keeps isalpha
    // defined for negative char values.
    if (command.size() < 2 || !std::isalpha(static_cast<unsigned char>(command[0])) ||
        command[1] != ':')
        return false;
    // "A:X" is not a drive change; it goes on to be looked up as a program on drive A.
    if (!SkipBlanks(command.substr(2)).empty()) return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(command[0])));
    return true;
}

// Looks for the program file `name` names: with its extension, or trying .COM, .EXE and
// .BAT in that order; in the directory it gives, or in the current directory and then
// on the PATH. Gives the file's full DOS path.
bool FindProgramFile(std::string_view name, std::string& dosPath) {
    std::string upper = Upper(name);
    if (upper.find_first_of("*?") != std::string::npos) return false;
    // The separator stays with the directory, so folder + candidate is a plain join: "A:ZM" splits
    // into "A:" and "ZM", and "C:\BIN\ZM" into "C:\BIN\" and "ZM".
    size_t split = upper.find_last_of("\\:");
    std::string directory = split == std::string::npos ? "" : upper.substr(0, split + 1);
    std::string base = split == std::string::npos ? upper : upper.substr(split + 1);
    if (base.empty()) return false;

    std::vector<std::string> candidates;
    // The first dot decides, so "A.B.COM" has the extension "B.COM" and is refused.
    size_t dot = base.find('.');
    if (dot == std::string::npos) {
        for (const char* ext : {".COM", ".EXE", ".BAT"}) candidates.push_back(base + ext);
    } else {
        std::string ext = base.substr(dot + 1);
        if (ext != "COM" && ext != "EXE" && ext != "BAT") return false;
        candidates.push_back(base);
    }
    std::vector<std::string> directories{directory};
    if (directory.empty() && DriveMapped('Z')) directories.push_back("Z:\\");

    // Folders are the outer loop, so a .BAT in the current directory is found before a .COM on Z:.
    // `dosPath` is written only on success.
    for (const std::string& folder : directories) {
        for (const std::string& candidate : candidates) {
            ResolvedPath resolved;
            std::string path = folder + candidate;
            if (FileExists(path) && ResolvePath(path, resolved) == kDosOk) {
                dosPath = resolved.dos;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// ---- console output ----
void ConsoleWrite(std::string_view text) {
    switch (g_sink.kind) {
        case kScreen: Teletype(text); break;
        case kFile:
            // A failed write (a full disk) loses the rest of the output, as on DOS.
            if (g_sink.handle != 0 &&
                WriteFile(g_sink.handle, text.data(), text.size()) != kDosOk) {
                CloseFile(g_sink.handle);
                g_sink.handle = 0;
            }
            break;
        case kPrinter:
            // A printer that fails once gets no more of this command's output.
            if (!g_sink.faulted && PrinterWrite(g_sink.handle, text) != kDosOk)
                g_sink.faulted = true;
            break;
        default: break;
    }
}

void ConsoleLine(std::string_view text) {
    ConsoleWrite(text);
    ConsoleWrite("\r\n");
}

bool ConsoleIsScreen() { return g_sink.kind == kScreen; }

bool ConsoleFaulted() { return g_sink.kind == kPrinter && g_sink.faulted; }

// Points the console at a device or file. g_sink is replaced only after the target has opened, so
// on an error the old sink stays in force, active_ stays false and Close has nothing to undo.
int RedirectScope::Open(std::string_view target, bool append) {
    Sink sink;
    const DosDevice device = DeviceNamed(target);
    if (device == DosDevice::Null) {
        sink.kind = kNull;
    } else if (device == DosDevice::Console) {
        sink.kind = kScreen;
    } else if (const int port = PrinterPortOf(device)) {
        if (const int error = OpenPrinter(port)) return error;
        sink.kind = kPrinter;
        sink.handle = port;
        port_ = port;
    } else if (device == DosDevice::Auxiliary) {
        return kDeviceTimeout;
    } else {
        int error = OpenFile(target, append ? OpenMode::Append : OpenMode::Output, sink.handle);
        if (error != kDosOk) return error;
        sink.kind = kFile;
        handle_ = sink.handle;
    }
    savedKind_ = g_sink.kind;
    savedHandle_ = g_sink.handle;
    g_sink = sink;
    active_ = true;
    return kDosOk;
}

RedirectScope::~RedirectScope() { Close(); }

void RedirectScope::Close() {
    // Execute may close the scope early to report a fault, and the destructor then calls this
    // again; the flag makes the second call do nothing.
    if (!active_) return;
    active_ = false;
    // The sink closes the file itself when a write failed.
    if (handle_ != 0 && g_sink.kind == kFile && g_sink.handle == handle_) CloseFile(handle_);
    // A job that cannot be finished is thrown away, so that it does not stay behind on the port.
    if (port_ != 0 && ClosePrinter(port_) != kDosOk) DiscardPrinterJob(port_);
    port_ = 0;
    g_sink.kind = savedKind_;
    g_sink.handle = savedHandle_;
}

std::string DeviceFaultText(std::string_view device) {
    const bool serial = DeviceNamed(device) == DosDevice::Auxiliary;
    return std::string(serial ? "Not ready" : "Write fault") + " error writing device " +
           DeviceStem(device);
}

std::string CurrentProgramFile() { return g_programFile; }

std::string PromptText() {
    std::string directory;
    // With no directory to show, the prompt falls back to the drive letter alone, as in "A>".
    if (CurrentDirectory(0, directory) != kDosOk) return std::string(1, CurrentDrive()) + ">";
    return directory + ">";
}

// ---- text helpers ----
std::string Upper(std::string_view text) {
    // Only a to z change; other bytes, accented letters included, pass through whatever the
    // locale.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The dot is left out on purpose of the set: ExecuteCommand relies on it to end the name in
// "CD..".
bool IsNameChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

// A '/' starts a new word and stays in it, while blanks, ',', ';' and '=' only separate:
// "A.TXT/W,B" gives "A.TXT", "/W" and "B". No word is ever empty, so callers may read word[0].
std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        // A moved-from string has no specified contents, so it is cleared before the next word is
        // built.
        word.clear();
    };
    for (char c : text) {
        if (IsBlank(c) || c == ',' || c == ';' || c == '=') {
            flush();
        } else if (c == '/') {
            flush();
            word += c;
        } else {
            word += c;
        }
    }
    flush();
    return words;
}

// ---- the shell ----
int CommandShell::RunLine(std::string_view line) {
    // Reset for each line, as only Fail sets it and nothing in Execute clears it.
    failed = false;
    Execute(line);
    // Runs once Execute has returned, when the line's own redirection has already ended.
    RunBatch(*this);
    // A failure reports 1 without touching errorLevel, which keeps the status of the last program
    // run.
    return failed ? 1 : errorLevel;
}

int CommandShell::RunInteractive() {
    bool cursorWasVisible = CursorVisible();
    ShowCursor(true);
    while (!exitRequested) {
        // A prompt starts on a new line, except at the top of a cleared screen.
        bool home = CursorRow() == 1 && CursorColumn() == 1;
        Teletype((home ? "" : "\r\n") + PromptText());
        std::string line;
        // False from the editor ends the session just as EXIT does.
        if (!editor_.ReadLine(line)) break;
        Teletype("\r\n");
        RunLine(line);
    }
    ShowCursor(cursorWasVisible);
    return errorLevel;
}

void CommandShell::Execute(std::string_view line) {
    std::string command;
    Redirection redirect;
    if (!TakeRedirection(line, command, redirect)) {
        Fail("Syntax error");
        return;
    }
    // Declared before the command runs, so its destructor restores the previous sink on every way
    // out.
    RedirectScope scope;
    if (redirect.present) {
        int error = scope.Open(redirect.target, redirect.append);
        if (error != kDosOk) {
            if (DeviceNamed(redirect.target) != DosDevice::None)
                Fail(DeviceFaultText(redirect.target));
            else Fail(error == kPermissionDenied ? "Access denied" : "File creation error");
            return;
        }
    }
    ExecuteCommand(command);
    if (ConsoleFaulted()) {
        // The scope is closed first so that the message goes to the previous sink; the failed
        // printer would swallow it.
        scope.Close();
        Fail(DeviceFaultText(redirect.target));
    }
}

void CommandShell::ExecuteCommand(std::string_view command) {
    command = SkipBlanks(command);
    if (command.empty()) return;

    char drive = 0;
    if (IsDriveChange(command, drive)) {
        if (SetCurrentDrive(drive) != kDosOk) Fail(kInvalidDrive);
        return;
    }

    // An internal command's name ends at the first character that cannot continue a
    // file name, so "CD\", "CD.." and "ECHO." are internal commands.
    size_t nameEnd = 0;
    while (nameEnd < command.size() && std::isalnum(static_cast<unsigned char>(command[nameEnd])))
        ++nameEnd;
    // In "DIR_1" the scan stops at '_', which can continue a name, so DIR is not run and the whole
    // word is looked up as a program.
    if (nameEnd == command.size() || !IsNameChar(command[nameEnd])) {
        if (BuiltinFunction builtin = FindBuiltin(Upper(command.substr(0, nameEnd)))) {
            builtin(*this, command.substr(nameEnd));
            return;
        }
    }

    size_t tokenEnd = 0;
    while (tokenEnd < command.size() && !IsCommandDelimiter(command[tokenEnd])) ++tokenEnd;
    // The tail keeps its leading delimiter, as ProgramMain expects: "ZM2D30 /X" passes " /X".
    RunProgram(command.substr(0, tokenEnd), command.substr(tokenEnd));
}

void CommandShell::RunProgram(std::string_view name, std::string_view tail) {
    std::string path;
    if (name.empty() || !FindProgramFile(name, path)) {
        Fail("Bad command or file name");
        return;
    }
    // The length test keeps size() - 4 from wrapping round on a short path.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".BAT") == 0) {
        StartBatch(*this, path, name, tail);
        return;
    }
    // The signature naming the program stands at the file's start.
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    const ProgramMain* main = nullptr;
    if (ReadFileStart(path, kProgramSignatureBytes, bytes, length) == kDosOk) {
        std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        main = FindProgram(ProgramNameOfFile(contents));
    }
    // Covers both a file that could not be read and one whose signature names no registered
    // program.
    if (main == nullptr) {
        Fail("Bad command or file name");
        return;
    }
    ProgramMain program = *main;  // the registry may change while it runs
    ProgramFileScope scope(path);
    errorLevel = program(std::string(tail));
}

// The message follows the redirection in force, so a command's error can land in its output file.
void CommandShell::Fail(std::string_view message) {
    ConsoleLine(message);
    failed = true;
}

// Writes with Teletype, not ConsoleWrite, so the question shows on the screen even when output is
// redirected. False means no answer was read.
bool CommandShell::Ask(std::string_view question, std::string& answer) {
    Teletype(question);
    bool answered = editor_.ReadLine(answer);
    Teletype("\r\n");
    return answered;
}

int CommandMain(const std::string& tail) {
    std::string_view rest = SkipBlanks(tail);
    CommandShell shell;
    // The command may follow the switch directly: "/CDIR" runs "DIR". "/C" alone returns 0 without
    // a prompt, and a tail that does not begin with /C is ignored and starts the interactive
    // prompt.
    if (rest.size() >= 2 && rest[0] == '/' && (rest[1] == 'C' || rest[1] == 'c')) {
        rest = SkipBlanks(rest.substr(2));
        return rest.empty() ? 0 : shell.RunLine(rest);
    }
    return shell.RunInteractive();
}

}  // namespace command

int Shell(std::string_view commandLine) {
    command::CommandShell shell;
    // A line of blanks counts as empty. Each call has its own CommandShell, so an EXIT here does
    // not end an outer shell's loop.
    if (command::SkipBlanks(commandLine).empty()) return shell.RunInteractive();
    return shell.RunLine(commandLine);
}

}  // namespace pc
