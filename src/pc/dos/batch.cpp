// Batch files: reading, echo of commands, %0..%9, labels, GOTO and IF.
#include <cctype>
#include <cstdint>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"

namespace pc::command {
namespace {

// Lines of a batch file, ended by CR LF or LF; a Ctrl+Z ends the file.
std::vector<std::string> SplitLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t byte : bytes) {
        if (byte == 0x1a) break;
        if (byte == '\n') {
            // Only one CR before the LF is dropped; blank lines inside the file are kept as empty
            // strings.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    // A last line without an LF, or one cut off by Ctrl+Z, still counts if anything is left of it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// A label's name as GOTO compares it: upper case, its first eight characters.
std::string LabelName(std::string_view text) {
    text = SkipBlanks(text);
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    // LONGLABEL1 and LONGLABEL2 both become LONGLABE, so GOTO takes them for the same label.
    return Upper(text.substr(0, std::min<size_t>(end, 8)));
}

// Takes the first blank-separated word off `text`.
std::string TakeWord(std::string_view& text) {
    // The rest of the text keeps its leading blank, and a blank text gives an empty word, which
    // callers use to detect a missing operand.
    text = SkipBlanks(text);
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    std::string word(text.substr(0, end));
    text.remove_prefix(end);
    return word;
}

bool AnyFileExists(const std::string& pattern) {
    if (pattern.find_first_of("*?") == std::string::npos) return FileExists(pattern);
    std::vector<DirEntry> entries;
    return ListFiles(pattern, entries) == kDosOk && !entries.empty();
}

// The condition of "IF string1==string2": false in `valid` when the line is not of that
// form.
bool CompareStrings(std::string_view& text, bool& valid) {
    text = SkipBlanks(text);
    size_t equals = text.find("==");
    valid = false;
    if (equals == std::string_view::npos) return false;
    std::string_view left = text.substr(0, equals);
    while (!left.empty() && IsBlank(left.back())) left.remove_suffix(1);
    text.remove_prefix(equals + 2);
    std::string right = TakeWord(text);
    // An empty side makes the line invalid, so %1==x fails when there is no first argument; quotes
    // around both sides avoid that. The comparison itself is case-sensitive. For "a==b GOTO end",
    // text is left at " GOTO end".
    valid = !left.empty() && !right.empty() && left.find_first_of(" \t") == std::string_view::npos;
    return left == right;
}

}  // namespace

// A single pass, so a "%" inside an argument is not expanded again. With the arguments RUN and A,
// "COPY %1 50%%" becomes "COPY A 50%".
std::string SubstituteArguments(std::string_view line, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        char next = line[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '0' && next <= '9') {
            size_t n = static_cast<size_t>(next - '0');
            // A number beyond the arguments leaves nothing in its place. Only one digit is read,
            // so %10 is %1 followed by 0.
            if (n < args.size()) out += args[n];
            ++i;
        } else {
            out += '%';
        }
    }
    return out;
}

void StartBatch(CommandShell& shell, const std::string& dosPath, std::string_view name,
                std::string_view tail) {
    std::vector<uint8_t> bytes;
    // The file is read before shell.batch is touched, so a failed read does not replace a batch
    // file that is already running.
    if (ReadWholeFile(dosPath, bytes) != kDosOk) return shell.Fail("Batch file missing");
    BatchFile batch;
    batch.path = dosPath;
    batch.lines = SplitLines(bytes);
    batch.args.push_back(std::string(name));
    for (std::string& word : SplitArguments(tail)) batch.args.push_back(std::move(word));
    // A batch file started from the prompt echoes its commands until ECHO OFF; one
    // started from a batch file takes its place and keeps the echo state.
    if (!shell.batch) shell.echo = true;
    shell.batch = std::move(batch);
}

// Runs one line per pass and looks at shell.batch anew each time, because a command may replace it
// (StartBatch), move its position or end it (GotoCommand).
void RunBatch(CommandShell& shell) {
    while (shell.batch && !shell.exitRequested) {
        BatchFile& batch = *shell.batch;
        if (batch.next >= batch.lines.size()) {
            shell.batch.reset();
            break;
        }
        // The position advances before the line runs, so that a GOTO can overwrite it.
        std::string_view raw = SkipBlanks(batch.lines[batch.next++]);
        // Labels are recognized before substitution; an argument that begins with ":" does not
        // turn its line into one.
        if (!raw.empty() && raw[0] == ':') continue;  // a label
        std::string line = SubstituteArguments(raw, batch.args);
        std::string_view command = SkipBlanks(line);
        bool quiet = !command.empty() && command[0] == '@';
        if (quiet) command = SkipBlanks(command.substr(1));
        if (command.empty()) continue;
        if (shell.echo && !quiet)
            ConsoleWrite("\r\n" + PromptText() + std::string(command) + "\r\n");
        // The command points into the local line, not into the batch, so it stays valid if the
        // batch is replaced. The reference batch must not be used after this call.
        shell.Execute(command);
    }
}

void GotoCommand(CommandShell& shell, std::string_view args) {
    if (!shell.batch) return;
    std::string_view text = SkipBlanks(args);
    if (!text.empty() && text[0] == ':') text.remove_prefix(1);
    std::string label = LabelName(text);
    BatchFile& batch = *shell.batch;
    // The search starts at the top of the file, so jumps go both ways and the first of several
    // equal labels wins.
    for (size_t i = 0; i < batch.lines.size(); ++i) {
        std::string_view line = SkipBlanks(batch.lines[i]);
        if (!line.empty() && line[0] == ':' && LabelName(line.substr(1)) == label) {
            batch.next = i + 1;
            return;
        }
    }
    shell.Fail("Label not found");
    // A missing label ends the whole batch file, not just this command.
    shell.batch.reset();
}

void IfCommand(CommandShell& shell, std::string_view args) {
    std::string_view text = args;
    std::string_view peek = text;
    // Words are taken from a copy, so text still begins at the first word when that is not NOT, or
    // not a keyword but the left side of a comparison.
    bool negate = Upper(TakeWord(peek)) == "NOT";
    if (negate) text = peek;

    peek = text;
    std::string keyword = Upper(TakeWord(peek));
    bool condition = false;
    bool valid = true;
    if (keyword == "EXIST") {
        text = peek;
        std::string file = TakeWord(text);
        valid = !file.empty();
        condition = valid && AnyFileExists(file);
    } else if (keyword == "ERRORLEVEL") {
        text = peek;
        std::string number = TakeWord(text);
        // At most three digits are accepted, which keeps std::stoi within range.
        valid = !number.empty() && number.size() <= 3 &&
                number.find_first_not_of("0123456789") == std::string::npos;
        // True for the given level and above: with an error level of 2, ERRORLEVEL 1 holds and
        // ERRORLEVEL 3 does not.
        condition = valid && shell.errorLevel >= std::stoi(number);
    } else {
        condition = CompareStrings(text, valid);
    }
    text = SkipBlanks(text);
    // The command after the condition is required even when the condition is false.
    if (!valid || text.empty()) return shell.Fail("Syntax error");
    if (condition != negate) shell.ExecuteCommand(text);
}

}  // namespace pc::command
