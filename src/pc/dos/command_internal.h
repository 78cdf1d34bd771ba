// Internals of the command processor shared by its files: console output and its
// redirection, the shell state, batch files, the program registry and the line editor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos/command.h"
#include "pc/dos/dos_devices.h"

namespace pc::command {

// The message for a drive letter that names no mapped drive.
inline constexpr std::string_view kInvalidDrive = "Invalid drive specified";

// ---- console output (command.cpp) ----
// Where ECHO, DIR, TYPE and the built-in programs write: the screen (through Teletype),
// a file, or nowhere. Text uses CR LF line ends.
void ConsoleWrite(std::string_view text);
void ConsoleLine(std::string_view text = {});  // text, then CR LF
bool ConsoleIsScreen();
// True when console output goes to a printer that failed to take it.
bool ConsoleFaulted();
// DOS's words for a device that cannot take output: "Write fault error writing device
// PRN", "Not ready error writing device AUX".
std::string DeviceFaultText(std::string_view device);

// Sends console output to a file or a device ("NUL" discards, "CON" is the screen, "PRN",
// "LPT1" and "LPT2" print) until closed or destroyed.
class RedirectScope {
public:
    RedirectScope() = default;
    RedirectScope(const RedirectScope&) = delete;
    RedirectScope& operator=(const RedirectScope&) = delete;
    ~RedirectScope();
    int Open(std::string_view target, bool append);  // DOS error number
    void Close();

private:
    bool active_ = false;
    int handle_ = 0;
    int port_ = 0;
    int savedKind_ = 0;
    int savedHandle_ = 0;
};

class CommandShell;

// ---- devices as COPY and TYPE sources and targets (command_devices.cpp) ----
// The bytes a device gives: CON the lines typed up to the end-of-input mark (Ctrl+Z or
// F6), joined with CR LF; NUL nothing. kDeviceTimeout for a device that gives nothing.
int ReadDevice(CommandShell& shell, DosDevice device, std::string& bytes);
// Sends bytes to a device: CON the screen, NUL nowhere, PRN/LPT1/LPT2 the printer port
// (its error when it fails), AUX kDeviceTimeout.
int WriteDevice(DosDevice device, std::string_view bytes);
// The same in pieces, for output too long to hold: a printer port stays open from the
// writer's making to Close (or its end), so that the pieces make one job. After a
// failure every later Write and Close give that error again.
class DeviceWriter {
public:
    explicit DeviceWriter(DosDevice device);
    DeviceWriter(const DeviceWriter&) = delete;
    DeviceWriter& operator=(const DeviceWriter&) = delete;
    ~DeviceWriter();
    int Write(std::string_view bytes);
    int Close();

private:
    DosDevice device_;
    bool open_ = false;
    int error_ = 0;
};

// Reads a file from its start in pieces of 64 KiB and hands each to `take` until it
// returns false or the file ends, so that TYPE and COPY never hold a whole file. A DOS
// error number or 0.
int ReadFileInPieces(std::string_view dosPath, const std::function<bool(std::string_view)>& take);

// The DOS path of the program file being run ("" when none); UNPACK reads its archive
// from there.
std::string CurrentProgramFile();

// The prompt: the current directory and ">" ("C:\ZEMRO>").
std::string PromptText();

// ---- text helpers (command.cpp) ----
std::string Upper(std::string_view text);
bool IsBlank(char c);     // blank or tab
bool IsNameChar(char c);  // may stand in an 8.3 name
std::string_view SkipBlanks(std::string_view text);
// Splits arguments at blanks, tabs, commas, semicolons and '='; a '/' starts a new word.
std::vector<std::string> SplitArguments(std::string_view text);

// ---- line editor (prompt_editor.cpp) ----
// Reads a line at the cursor with the usual editing keys; remembers the lines entered.
class LineEditor {
public:
    // False when no further key can arrive (no front end and nothing typed ahead).
    bool ReadLine(std::string& line);

private:
    std::vector<std::string> history_;
};

// ---- the shell (command.cpp) ----
struct BatchFile {
    std::string path;                // full DOS path
    std::vector<std::string> lines;  // without line ends
    std::vector<std::string> args;   // %0 .. %9
    size_t next = 0;                 // index of the next line to run
};

class CommandShell {
public:
    // Runs one command line and then the batch file it may have started. Returns 1 when
    // a command failed (a bad command, a missing file, ...), else the error level.
    int RunLine(std::string_view line);
    // The interactive prompt, until EXIT or the end of key input. Returns the error level.
    int RunInteractive();

    // One command line with its redirection. A batch file it names is started (it
    // replaces any running one) and runs once the line has ended.
    void Execute(std::string_view line);
    // A command whose redirection has already been taken off.
    void ExecuteCommand(std::string_view command);

    // Prints an error message and marks the command line as failed.
    void Fail(std::string_view message);
    // Asks a question on the screen and reads the answer line; false when no key can
    // come any more.
    bool Ask(std::string_view question, std::string& answer);

    bool echo = true;
    bool exitRequested = false;
    int errorLevel = 0;   // the last program's exit status
    bool failed = false;  // a command of the current command line failed
    std::optional<BatchFile> batch;

private:
    void RunProgram(std::string_view name, std::string_view tail);

    LineEditor editor_;
};

// The COMMAND program: "/C line" runs one line, anything else the interactive prompt.
int CommandMain(const std::string& tail);

// ---- internal commands (command_builtins.cpp, batch.cpp) ----
using BuiltinFunction = void (*)(CommandShell& shell, std::string_view args);
// The internal command called `name` (upper case), or nullptr.
BuiltinFunction FindBuiltin(std::string_view name);
// The era's wording of a DOS error in a command.
std::string CommandErrorText(int error);

void IfCommand(CommandShell& shell, std::string_view args);
void GotoCommand(CommandShell& shell, std::string_view args);

// ---- batch files (batch.cpp) ----
// Starts the batch file at `dosPath` called as `name` with the command tail `tail`.
void StartBatch(CommandShell& shell, const std::string& dosPath, std::string_view name,
                std::string_view tail);
// Runs the shell's batch file (and those it chains to) to its end.
void RunBatch(CommandShell& shell);
// Replaces %0..%9 by the arguments and %% by %.
std::string SubstituteArguments(std::string_view line, const std::vector<std::string>& args);

// ---- programs (programs.cpp) ----
// The program a program file starts, from its signature; "" when it has none.
std::string ProgramNameOfFile(std::string_view bytes);
// No signature is longer: its mark, a name of 8 characters and its end.
inline constexpr size_t kProgramSignatureBytes = 64;
// The registered program, or nullptr.
const ProgramMain* FindProgram(std::string_view name);
// True for a valid 8.3 file name without directory part.
bool IsShortFileName(std::string_view name);

}  // namespace pc::command
