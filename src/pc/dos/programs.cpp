// Built-in programs: the registry, the program-file signature, the program drive Z:
// and the self-unpacking sample-data archives.
//
// A program file holds the signature "ZEMRO-PC PROGRAM " + NAME + CR LF + Ctrl+Z; the
// Ctrl+Z ends it as text, so TYPE shows only the signature line. An archive is the
// program file of UNPACK followed by:
//   2 bytes   entry count, little-endian
//   per entry:
//     12 bytes  8.3 name ("MNOQ1993.ZMS"), padded with zero bytes
//      4 bytes  length in bytes, little-endian
//      n bytes  contents
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"

namespace pc {
namespace command {
namespace {

constexpr std::string_view kSignature = "ZEMRO-PC PROGRAM ";
constexpr std::string_view kSignatureEnd = "\r\n\x1a";
constexpr size_t kArchiveNameBytes = 12;

struct Program {
    ProgramMain main;
    bool onProgramDrive = true;  // gets a NAME.EXE on Z:
};

int UnpackMain(const std::string& tail);

std::map<std::string, Program>& Registry() {
    static std::map<std::string, Program> registry = {
        {"COMMAND", {CommandMain, false}},  // Z: holds it as COMMAND.COM
        {"UNPACK", {UnpackMain, false}},    // only the head of an archive
    };
    return registry;
}

bool IsProgramName(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    for (char c : name) {
        if (!IsNameChar(c)) return false;
    }
    return true;
}

uint32_t ReadLittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

void AppendLittleEndian(std::string& out, uint32_t value, size_t count) {
    for (size_t i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Writes a host file through a temporary name and a rename; leaves an equal file alone.
bool WriteHostFile(const std::filesystem::path& path, const std::string& contents) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == contents) return true;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

// Unpacks the archive it was started from into the current directory, leaving files
// that are already there as they are. Every whole entry before damage is kept; nothing is
// written from a damaged entry.
int UnpackMain(const std::string&) {
    std::vector<uint8_t> file;
    std::string path = CurrentProgramFile();
    if (path.empty() || ReadWholeFile(path, file) != kDosOk) {
        ConsoleLine("Archive damaged");
        return 1;
    }
    std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    size_t at = ProgramFileContents("UNPACK").size();
    if (bytes.size() < at + 2 || ProgramNameOfFile(bytes) != "UNPACK") {
        ConsoleLine("Archive damaged");
        return 1;
    }
    uint32_t count = ReadLittleEndian(bytes, at, 2);
    at += 2;
    bool damaged = false;
    for (uint32_t i = 0; i < count && !damaged; ++i) {
        damaged = bytes.size() - at < kArchiveNameBytes + 4;
        if (damaged) break;
        std::string_view field = bytes.substr(at, kArchiveNameBytes);
        std::string_view name = field.substr(0, field.find('\0'));
        bool padded = field.substr(name.size()).find_first_not_of('\0') == std::string_view::npos;
        uint32_t length = ReadLittleEndian(bytes, at + kArchiveNameBytes, 4);
        at += kArchiveNameBytes + 4;
        damaged = !padded || !IsShortFileName(name) || bytes.size() - at < length;
        if (damaged) break;
        // A file already there is kept: it may hold what was entered since it was unpacked.
        if (FileExists(name)) {
            at += length;
            ConsoleLine("  Keeping " + Upper(name));
            continue;
        }
        int error = ReplaceFile(
            name, std::span(reinterpret_cast<const uint8_t*>(bytes.data() + at), length));
        if (error != kDosOk) {
            ConsoleLine(CommandErrorText(error) + " - " + Upper(name));
            return 1;
        }
        at += length;
        ConsoleLine("  Unpacking " + Upper(name));
    }
    if (damaged || at != bytes.size()) {
        ConsoleLine("Archive damaged");
        return 1;
    }
    return 0;
}

}  // namespace

std::string ProgramNameOfFile(std::string_view bytes) {
    if (bytes.substr(0, kSignature.size()) != kSignature) return "";
    size_t end = bytes.find(kSignatureEnd, kSignature.size());
    if (end == std::string_view::npos) return "";
    std::string name = Upper(bytes.substr(kSignature.size(), end - kSignature.size()));
    return IsProgramName(name) ? name : "";
}

const ProgramMain* FindProgram(std::string_view name) {
    auto& registry = Registry();
    auto found = registry.find(Upper(name));
    return found == registry.end() ? nullptr : &found->second.main;
}

bool IsShortFileName(std::string_view name) {
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
    if (dot != std::string_view::npos && extension.empty()) return false;
    for (std::string_view part : {base, extension}) {
        for (char c : part) {
            if (!IsNameChar(c)) return false;
        }
    }
    return true;
}

}  // namespace command

void RegisterProgram(std::string_view name, ProgramMain main, bool onProgramDrive) {
    std::string upper = command::Upper(name);
    if (!command::IsProgramName(upper))
        throw std::invalid_argument("program name is not a DOS name: " + std::string(name));
    command::Registry()[upper] = {std::move(main), onProgramDrive};
}

bool ProgramRegistered(std::string_view name) { return command::FindProgram(name) != nullptr; }

std::string ProgramFileContents(std::string_view name) {
    return std::string(command::kSignature) + command::Upper(name) +
           std::string(command::kSignatureEnd);
}

int SetUpProgramDrive(const std::string& hostFolder) {
    std::error_code error;
    std::filesystem::create_directories(hostFolder, error);
    if (!std::filesystem::is_directory(hostFolder, error)) return kPathNotFound;
    std::filesystem::path folder(hostFolder);
    if (!command::WriteHostFile(folder / "COMMAND.COM", ProgramFileContents("COMMAND")))
        return kPathFileAccessError;
    for (const auto& [name, program] : command::Registry()) {
        if (program.onProgramDrive &&
            !command::WriteHostFile(folder / (name + ".EXE"), ProgramFileContents(name)))
            return kPathFileAccessError;
    }
    return MapDrive('Z', folder, true);
}

std::string MakeArchive(const std::vector<ArchiveEntry>& entries) {
    if (entries.size() > 0xffff) throw std::invalid_argument("too many archive entries");
    std::string out = ProgramFileContents("UNPACK");
    command::AppendLittleEndian(out, static_cast<uint32_t>(entries.size()), 2);
    for (const ArchiveEntry& entry : entries) {
        std::string name = command::Upper(entry.name);
        if (!command::IsShortFileName(name) || entry.bytes.size() > 0xffffffffu)
            throw std::invalid_argument("bad archive entry: " + entry.name);
        out += name;
        out.append(command::kArchiveNameBytes - name.size(), '\0');
        command::AppendLittleEndian(out, static_cast<uint32_t>(entry.bytes.size()), 4);
        out += entry.bytes;
    }
    return out;
}

}  // namespace pc
