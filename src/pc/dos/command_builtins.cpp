// The internal commands of the command processor: DIR, CD, MD, RD, DEL, COPY, REN,
// TYPE, CLS, ECHO, VER, EXIT.
#include <cstdio>
#include <filesystem>
#include <string>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"

namespace pc::command {
namespace {

constexpr std::string_view kVersionText = "ZEMRO-PC DOS Version 3.30";

std::string Padded(std::string_view text, size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string RightAligned(std::string_view text, size_t width) {
    std::string out(text);
    if (out.size() < width) out.insert(0, width - out.size(), ' ');
    return out;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

// Splits a DOS path into its directory part ("C:\ZEMRO\", "C:", "") and its last name.
void SplitDirectory(std::string_view path, std::string& directory, std::string& base) {
    size_t split = path.find_last_of("\\/:");
    directory = split == std::string_view::npos ? "" : std::string(path.substr(0, split + 1));
    base =
        split == std::string_view::npos ? std::string(path) : std::string(path.substr(split + 1));
}

bool IsDirectory(std::string_view dosPath) {
    ResolvedPath resolved;
    if (ResolvePath(dosPath, resolved) != kDosOk) return false;
    std::error_code error;
    return std::filesystem::is_directory(resolved.host, error);
}

// The full DOS form of a directory part as SplitDirectory gives it ("" is the current
// directory, "C:" that of drive C). Ends in a backslash.
int ResolveDirectory(std::string_view directory, std::string& dos) {
    int error = kDosOk;
    if (directory.empty()) {
        error = CurrentDirectory(0, dos);
    } else if (directory.size() == 2 && directory[1] == ':') {
        error = CurrentDirectory(directory[0], dos);
    } else {
        ResolvedPath resolved;
        error = ResolvePath(directory, resolved);
        if (error == kDosOk && !IsDirectory(resolved.dos)) error = kPathNotFound;
        dos = resolved.dos;
    }
    if (error == kDosOk && (dos.empty() || dos.back() != '\\')) dos += '\\';
    return error;
}

// Where a command's file argument points: a directory and a name pattern in it. A
// directory alone means "*.*" in it; with `addExtension`, a name without an extension
// matches every extension (as DIR does).
struct FileSet {
    std::string directory;  // full DOS form ending in '\'
    std::string pattern;    // "*.*", "MNOQ????.ZMS", ...
};

int ParseFileSet(std::string_view argument, bool addExtension, FileSet& where) {
    std::string directory, base;
    if (!argument.empty() && IsDirectory(argument)) {
        directory = std::string(argument);
        base = "*.*";
    } else {
        SplitDirectory(argument, directory, base);
        if (base.empty()) base = "*.*";
        if (addExtension && base.find('.') == std::string::npos) base += ".*";
    }
    where.pattern = Upper(base);
    return ResolveDirectory(directory, where.directory);
}

// The files (and with `directories` the folders) a file set matches.
int ListFileSet(const FileSet& where, std::vector<DirEntry>& entries, bool directories) {
    entries.clear();
    return ListFiles(where.directory + where.pattern, entries, directories);
}

// A DOS name made from a template of '?' and '*' applied to a source name, the way
// COPY and REN name their targets: "*.BAK" turns "DATA.TXT" into "DATA.BAK".
std::string ApplyTemplate(std::string_view templ, std::string_view name) {
    auto part = [](std::string_view text, bool extension) {
        size_t dot = text.find('.');
        if (dot == std::string_view::npos) return extension ? std::string_view() : text;
        return extension ? text.substr(dot + 1) : text.substr(0, dot);
    };
    auto apply = [](std::string_view t, std::string_view n) {
        std::string out;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '*') {
                if (i < n.size()) out += n.substr(i);
                break;
            }
            if (t[i] == '?') {
                if (i < n.size()) out += n[i];
            } else {
                out += t[i];
            }
        }
        return out;
    };
    std::string base = apply(part(templ, false), part(name, false));
    std::string extension = apply(part(templ, true), part(name, true));
    return extension.empty() ? base : base + "." + extension;
}

std::string FilesLine(size_t count, std::string_view what) {
    return RightAligned(std::to_string(count), 9) + " File(s) " + std::string(what);
}

// ---- DIR ----

// One entry in the era's layout: name padded to 8, blank, extension padded to 3, the
// size or <DIR> right-aligned in 10 columns, blank, mm-dd-yy, two blanks, h:mma/p in 6.
std::string DirectoryLine(const DirEntry& entry) {
    std::string name = entry.name, extension;
    size_t dot = name.find('.');
    if (dot != std::string::npos && dot != 0) {
        extension = name.substr(dot + 1);
        name.resize(dot);
    }
    char date[16], time[16];
    const FileStamp& s = entry.stamp;
    std::snprintf(date, sizeof date, "%02d-%02d-%02d", s.month % 100, s.day % 100, s.year % 100);
    int hour12 = s.hour % 12 == 0 ? 12 : s.hour % 12;
    std::snprintf(time, sizeof time, "%d:%02d%c", hour12, s.minute % 60, s.hour < 12 ? 'a' : 'p');
    std::string size = entry.directory ? "<DIR>" : std::to_string(entry.size);
    return Padded(name, 8) + " " + Padded(extension, 3) + RightAligned(size, 10) + " " + date +
           "  " + RightAligned(time, 6);
}

std::string WideName(const DirEntry& entry) {
    std::string name = entry.name, extension;
    size_t dot = name.find('.');
    if (dot != std::string::npos && dot != 0) {
        extension = name.substr(dot + 1);
        name.resize(dot);
    }
    return Padded(name, 8) + " " + Padded(extension, 3) + "    ";
}

void DirCommand(CommandShell& shell, std::string_view args) {
    bool wide = false;
    std::string target;
    for (const std::string& word : SplitArguments(args)) {
        if (word[0] == '/') {
            if (Upper(word) != "/W") return shell.Fail("Invalid switch - " + word);
            wide = true;
        } else if (target.empty()) {
            target = word;
        } else {
            return shell.Fail("Too many parameters - " + word);
        }
    }
    FileSet where;
    int error = ParseFileSet(target, true, where);
    if (error == kDiskNotReady) return shell.Fail(kInvalidDrive);
    if (error != kDosOk) return shell.Fail("Path not found");

    std::string shownDirectory = where.directory;
    if (shownDirectory.size() > 3) shownDirectory.pop_back();  // "C:\ZEMRO", but "C:\"
    char drive = where.directory[0];
    ConsoleLine();
    ConsoleLine(std::string(" Volume in drive ") + drive + " has no label");
    ConsoleLine(" Directory of " + shownDirectory);
    ConsoleLine();

    std::vector<DirEntry> entries;
    error = ListFileSet(where, entries, true);
    if (error == kDosOk && where.pattern == "*.*" && where.directory.size() > 3) {
        // A subdirectory lists itself and its parent first, as DOS keeps them.
        DirEntry self;
        self.directory = true;
        GetFileStamp(shownDirectory, self.stamp);
        DirEntry parent = self;
        self.name = ".";
        parent.name = "..";
        entries.insert(entries.begin(), {self, parent});
    }
    if (error != kDosOk || entries.empty()) return shell.Fail("File not found");

    std::string row;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!wide) {
            ConsoleLine(DirectoryLine(entries[i]));
            continue;
        }
        row += WideName(entries[i]);
        if (i % 5 == 4 || i + 1 == entries.size()) {
            // Five names fill all 80 columns, and a line filling the last column has already
            // moved the cursor down: the blanks after the last name are left out.
            row.erase(row.find_last_not_of(' ') + 1);
            ConsoleLine(row);
            row.clear();
        }
    }
    ConsoleLine(FilesLine(entries.size(), "") +
                RightAligned(std::to_string(DriveFreeBytes(drive)), 10) + " bytes free");
}

// ---- directories ----

void ChdirCommand(CommandShell& shell, std::string_view args) {
    std::string_view target = SkipBlanks(args);
    while (!target.empty() && IsBlank(target.back())) target.remove_suffix(1);
    if (target.empty() || (target.size() == 2 && target[1] == ':')) {
        std::string directory;
        char drive = target.empty() ? 0 : target[0];
        if (CurrentDirectory(drive, directory) != kDosOk) return shell.Fail(kInvalidDrive);
        return ConsoleLine(directory);
    }
    if (ChangeDirectory(target) != kDosOk) shell.Fail("Invalid directory");
}

std::string SingleArgument(std::string_view args) {
    std::vector<std::string> words = SplitArguments(args);
    return words.empty() ? "" : words[0];
}

void MkdirCommand(CommandShell& shell, std::string_view args) {
    std::string target = SingleArgument(args);
    if (target.empty()) return shell.Fail("Required parameter missing");
    if (MakeDirectory(target) != kDosOk) shell.Fail("Unable to create directory");
}

void RmdirCommand(CommandShell& shell, std::string_view args) {
    std::string target = SingleArgument(args);
    if (target.empty()) return shell.Fail("Required parameter missing");
    if (RemoveDirectory(target) != kDosOk)
        shell.Fail("Invalid path, not directory,\r\nor directory not empty");
}

// ---- files ----

bool MatchesEverything(std::string_view pattern) {
    return pattern.find_first_not_of("*?.") == std::string_view::npos;
}

void DelCommand(CommandShell& shell, std::string_view args) {
    std::string target = SingleArgument(args);
    if (target.empty()) return shell.Fail("Required parameter missing");
    FileSet where;
    int error = ParseFileSet(target, false, where);
    if (error == kDiskNotReady) return shell.Fail(kInvalidDrive);
    std::vector<DirEntry> files;
    if (error == kDosOk) error = ListFileSet(where, files, false);
    if (error != kDosOk || files.empty()) return shell.Fail("File not found");

    if (MatchesEverything(where.pattern)) {
        // Emptying a whole directory is asked for first, as DOS did.
        for (;;) {
            std::string answer;
            if (!shell.Ask("Are you sure (Y/N)?", answer)) return;
            answer = Upper(SkipBlanks(answer));
            if (!answer.empty() && answer[0] == 'N') return;
            if (!answer.empty() && answer[0] == 'Y') break;
        }
    }
    bool denied = false;
    for (const DirEntry& file : files) {
        if (DeleteFile(where.directory + file.name) != kDosOk) denied = true;
    }
    if (denied) shell.Fail("Access denied");
}

// Shows text up to the end-of-file mark of text files; false once the mark is met. On
// the screen a bare LF (a host text file) starts a new line too; `lastChar` carries the
// character before `text` across pieces.
bool TypeText(std::string_view text, char& lastChar) {
    const size_t end = text.find('\x1a');
    const bool more = end == std::string_view::npos;
    if (!more) text = text.substr(0, end);
    if (!ConsoleIsScreen()) {
        ConsoleWrite(text);
    } else {
        std::string shown;
        for (const char c : text) {
            if (c == '\n' && lastChar != '\r') shown += '\r';
            shown += c;
            lastChar = c;
        }
        ConsoleWrite(shown);
    }
    return more;
}

void TypeCommand(CommandShell& shell, std::string_view args) {
    std::string target = SingleArgument(args);
    if (target.empty()) return shell.Fail("Required parameter missing");
    char lastChar = 0;
    if (const DosDevice device = DeviceNamed(target); device != DosDevice::None) {
        std::string text;
        if (device == DosDevice::Console) {
            // Each line typed is shown again once entered, until the end-of-input mark.
            ReadDevice(shell, device, text);
        } else if (device == DosDevice::Auxiliary) {
            return shell.Fail("Not ready error reading device AUX");
        }
        TypeText(text, lastChar);
        return;
    }
    // A file is typed piece by piece, however long it is; a printer that failed takes
    // no more of it.
    const int error = ReadFileInPieces(target, [&lastChar](std::string_view piece) {
        return TypeText(piece, lastChar) && !ConsoleFaulted();
    });
    if (error != kDosOk) shell.Fail(CommandErrorText(error));
}

// COPY from a device (CON, NUL) into a file or device, or from files to a device.
void CopyWithDevice(CommandShell& shell, const std::vector<std::string>& words) {
    const DosDevice from = DeviceNamed(words[0]);
    const DosDevice to = words.size() > 1 ? DeviceNamed(words[1]) : DosDevice::None;
    if (from != DosDevice::None && words.size() < 2) {
        shell.Fail("File cannot be copied onto itself");
        return ConsoleLine(FilesLine(0, "copied"));
    }
    std::vector<std::string> sources;
    if (from == DosDevice::None) {
        FileSet source;
        std::vector<DirEntry> files;
        int error = ParseFileSet(words[0], false, source);
        if (error == kDosOk) error = ListFileSet(source, files, false);
        if (error != kDosOk || files.empty()) {
            shell.Fail(error == kDiskNotReady ? std::string(kInvalidDrive) : "File not found");
            return ConsoleLine(FilesLine(0, "copied"));
        }
        for (const DirEntry& file : files) sources.push_back(source.directory + file.name);
    }

    if (from == DosDevice::None) {
        // Files to a device go piece by piece, however long they are.
        DeviceWriter device(to);
        int deviceError = kDosOk;
        for (const std::string& path : sources) {
            if (sources.size() > 1) ConsoleLine(path);
            const int error = ReadFileInPieces(path, [&](std::string_view piece) {
                deviceError = device.Write(piece);
                return deviceError == kDosOk;
            });
            if (error != kDosOk) {
                shell.Fail(CommandErrorText(error));
                return ConsoleLine(FilesLine(0, "copied"));
            }
            if (deviceError != kDosOk) break;
        }
        if (device.Close() != kDosOk) {
            shell.Fail(DeviceFaultText(words[1]));
            return ConsoleLine(FilesLine(0, "copied"));
        }
        return ConsoleLine(FilesLine(sources.size(), "copied"));
    }

    std::string bytes;
    if (ReadDevice(shell, from, bytes) != kDosOk) {
        shell.Fail("Not ready error reading device " + DeviceStem(words[0]));
        return ConsoleLine(FilesLine(0, "copied"));
    }
    int error = kDosOk;
    if (to != DosDevice::None) {
        error = WriteDevice(to, bytes);
        if (error != kDosOk) shell.Fail(DeviceFaultText(words[1]));
    } else {
        error = ReplaceFile(
            words[1], std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        if (error != kDosOk) shell.Fail(CommandErrorText(error));
    }
    ConsoleLine(FilesLine(error != kDosOk ? 0 : 1, "copied"));
}

void CopyCommand(CommandShell& shell, std::string_view args) {
    std::vector<std::string> words = SplitArguments(args);
    if (words.empty()) return shell.Fail("Required parameter missing");
    if (words.size() > 2) return shell.Fail("Too many parameters - " + words[2]);
    if (DeviceNamed(words[0]) != DosDevice::None ||
        (words.size() > 1 && DeviceNamed(words[1]) != DosDevice::None))
        return CopyWithDevice(shell, words);

    FileSet source;
    int error = ParseFileSet(words[0], false, source);
    if (error == kDiskNotReady) return shell.Fail(kInvalidDrive);
    std::vector<DirEntry> files;
    if (error == kDosOk) error = ListFileSet(source, files, false);
    if (error != kDosOk || files.empty()) {
        shell.Fail("File not found");
        return ConsoleLine(FilesLine(0, "copied"));
    }
    bool many = HasWildcard(source.pattern) || IsDirectory(words[0]);

    // The target: a directory (the files keep their names), a name template, or one
    // file (several sources are joined into it).
    std::string targetArgument = words.size() > 1 ? words[1] : "";
    FileSet target;
    error = ParseFileSet(targetArgument, false, target);
    if (error != kDosOk) {
        shell.Fail(error == kDiskNotReady ? kInvalidDrive : "Invalid directory");
        return ConsoleLine(FilesLine(0, "copied"));
    }
    bool joining =
        !MatchesEverything(target.pattern) && !HasWildcard(target.pattern) && files.size() > 1;

    size_t copied = 0;
    // Several files joined into one are written piece by piece and take the target's
    // place only once all are in.
    FileReplacement joined;
    bool joinedBegun = false;
    for (const DirEntry& file : files) {
        std::string from = source.directory + file.name;
        std::string to = target.directory + ApplyTemplate(target.pattern, file.name);
        if (many) ConsoleLine(from);
        ResolvedPath a, b;
        if (ResolvePath(from, a) == kDosOk && ResolvePath(to, b) == kDosOk && a.host == b.host) {
            shell.Fail("File cannot be copied onto itself");
            continue;
        }
        if (joining) {
            if (!joinedBegun) {
                error = joined.Begin(target.directory + target.pattern);
                joinedBegun = true;
            }
            int written = kDosOk;
            if (error == kDosOk) {
                error = ReadFileInPieces(from, [&](std::string_view piece) {
                    written = joined.Write(piece.data(), piece.size());
                    return written == kDosOk;
                });
            }
            if (error == kDosOk) error = written;
        } else {
            error = CopyFile(from, to);
            if (error == kDosOk) ++copied;
        }
        if (error != kDosOk) {
            shell.Fail(CommandErrorText(error));
            break;
        }
    }
    if (joining && error == kDosOk) {
        error = joined.Commit();
        if (error != kDosOk) shell.Fail(CommandErrorText(error));
        else copied = 1;
    }
    ConsoleLine(FilesLine(copied, "copied"));
}

void RenameCommand(CommandShell& shell, std::string_view args) {
    std::vector<std::string> words = SplitArguments(args);
    if (words.size() < 2) return shell.Fail("Required parameter missing");
    if (words[1].find_first_of("\\:") != std::string::npos) return shell.Fail("Invalid parameter");
    FileSet where;
    int error = ParseFileSet(words[0], false, where);
    if (error == kDiskNotReady) return shell.Fail(kInvalidDrive);
    std::vector<DirEntry> files;
    if (error == kDosOk) error = ListFileSet(where, files, false);
    if (error != kDosOk || files.empty())
        return shell.Fail("Duplicate file name or File not found");
    for (const DirEntry& file : files) {
        std::string newName = ApplyTemplate(Upper(words[1]), file.name);
        if (RenameFile(where.directory + file.name, where.directory + newName) != kDosOk)
            return shell.Fail("Duplicate file name or File not found");
    }
}

// ---- the rest ----

void EchoCommand(CommandShell& shell, std::string_view args) {
    std::string_view trimmed = SkipBlanks(args);
    while (!trimmed.empty() && IsBlank(trimmed.back())) trimmed.remove_suffix(1);
    if (args.empty() || (trimmed.empty() && args[0] != '.')) {
        return ConsoleLine(shell.echo ? "ECHO is on" : "ECHO is off");
    }
    if (Upper(trimmed) == "ON" && args[0] != '.') {
        shell.echo = true;
        return;
    }
    if (Upper(trimmed) == "OFF" && args[0] != '.') {
        shell.echo = false;
        return;
    }
    // The one character that ends the word ECHO is not part of the text.
    if (IsBlank(args[0]) || std::string_view(".,;=/[]+:").find(args[0]) != std::string_view::npos)
        args.remove_prefix(1);
    ConsoleLine(args);
}

void ClsCommand(CommandShell&, std::string_view) { Cls(); }

void VerCommand(CommandShell&, std::string_view) {
    ConsoleLine();
    ConsoleLine(kVersionText);
}

void RemCommand(CommandShell&, std::string_view) {}

void ExitCommand(CommandShell& shell, std::string_view) { shell.exitRequested = true; }

// Internal commands by name, in alphabetical order.
struct Builtin {
    std::string_view name;
    BuiltinFunction run;
};
constexpr Builtin kBuiltins[] = {
    {"CD", ChdirCommand},    {"CHDIR", ChdirCommand},   {"CLS", ClsCommand},
    {"COPY", CopyCommand},   {"DEL", DelCommand},       {"DIR", DirCommand},
    {"ECHO", EchoCommand},   {"ERASE", DelCommand},     {"EXIT", ExitCommand},
    {"GOTO", GotoCommand},   {"IF", IfCommand},         {"MD", MkdirCommand},
    {"MKDIR", MkdirCommand}, {"RD", RmdirCommand},      {"REM", RemCommand},
    {"REN", RenameCommand},  {"RENAME", RenameCommand}, {"RMDIR", RmdirCommand},
    {"TYPE", TypeCommand},   {"VER", VerCommand},
};

}  // namespace

BuiltinFunction FindBuiltin(std::string_view name) {
    for (const Builtin& builtin : kBuiltins) {
        if (builtin.name == name) return builtin.run;
    }
    return nullptr;
}

std::string CommandErrorText(int error) {
    switch (error) {
        case kFileNotFound:
        case kBadFileName: return "File not found";
        case kPathNotFound: return "Path not found";
        case kPermissionDenied:
        case kFileAlreadyOpen: return "Access denied";
        case kDiskNotReady: return std::string(kInvalidDrive);
        case kDiskFull: return "Insufficient disk space";
        default: return DosErrorText(error);
    }
}

}  // namespace pc::command
