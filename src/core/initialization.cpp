#include "core/initialization.h"

#include <string>

#include "core/byte_reader.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"

namespace zemro {

namespace {

constexpr uint8_t kFormat = 3;
constexpr uint8_t kReserved = 246;
constexpr int kReservedCount = 15;
const std::string kEightBlanks(8, ' ');
// The two directories have no bound of their own; a DOS path of more than this is no
// path the program could have stored.
constexpr std::size_t kLongestDirectory = 4096;
// Format byte, locality, both directories and their bytes 0, the flag bytes, the
// reserved bytes, both default texts and their bytes 0, two 8-byte stems and a year.
constexpr std::size_t kLongestInitialization =
    1 + 4 + 2 * (kLongestDirectory + 1) + 5 + kReservedCount + 46 + 58 + 8 + 8 + 1 + 1;

int16_t Flag(uint8_t byte, int bit) { return (byte >> bit) & 1 ? -1 : 0; }
uint8_t Bit(int16_t flag, int bit) { return flag ? static_cast<uint8_t>(1 << bit) : 0; }
uint8_t AsCharacter(int value) {
    return static_cast<uint8_t>((value < -48 ? -48 : value > 207 ? 207 : value) + 48);
}

std::string InitializationPath() { return ProgramDirectory + std::string(InitializationFile); }

// The fields after the data directory, in file order; stops where the bytes end.
void ReadFields(ByteReader& file) {
    SettingsRecord& s = Settings;
    const std::size_t flagsAt = file.at;
    uint8_t byte = 0;
    if (!file.Next(byte)) return;
    s.DataInCelsius = Flag(byte, 6);
    s.ScaleFahrenheit = Flag(byte, 5);
    s.ScaleCelsius = Flag(byte, 4);
    s.PrinterEpson = Flag(byte, 3);
    s.PrinterOther = Flag(byte, 2);
    s.PortLPT2 = Flag(byte, 1);
    s.PortPRN = Flag(byte, 0);
    if (!file.Next(byte)) return;
    // Byte 166 is 128 + 32 + 6: CutoffDays 6, ColourScheme 1 and DraftQuality -1.
    s.CutoffDays = byte & 31;
    s.ColourScheme = (byte >> 5) & 3;
    s.DraftQuality = Flag(byte, 7);
    if (!file.Next(byte)) return;
    s.RangeAlert = static_cast<int16_t>(byte - 48);
    if (!file.Next(byte)) return;
    s.LastMenuItem = static_cast<int16_t>(byte - 48);
    if (!file.Next(byte)) return;
    s.LogoOff = Flag(byte, 0);
    s.DemoOff = Flag(byte, 1);

    // Five bytes are read by now, so this steps over the reserved ones without looking at them. In
    // a short file the position may land past the end, where Text simply returns false.
    file.at = flagsAt + 5 + kReservedCount;
    std::string text;
    if (!file.Text(text)) return;
    s.DefaultCaption = text;
    if (!file.Text(text)) return;
    s.DefaultCreditLine = text;

    if (!file.Block(8, text)) return;
    s.LastAnnualFile = text == kEightBlanks ? std::string() : text + ".ZMS";
    if (!file.Block(8, text)) return;
    if (text == kEightBlanks) {
        s.LastDatabaseFile = "";
        return;  // no database, so its year is not read and keeps its value
    }
    s.LastDatabaseFile = text + ".DBS";
    if (file.Next(byte)) s.LastDatabaseYear = static_cast<int16_t>(byte + 1795);
}

}  // namespace

bool ReadInitialization() {
    if (ProgramDirectory.empty() || ProgramDirectory.back() != '\\') ProgramDirectory += '\\';
    const std::string path = InitializationPath();
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    // A file longer than the format is read as far as the format goes, as a damaged one.
    if (!pc::FileExists(path) ||
        pc::ReadFileStart(path, kLongestInitialization, bytes, length) != pc::kDosOk)
        return false;

    ByteReader file{bytes};
    uint8_t format = 0;
    std::string text;
    if (file.Next(format) && file.Block(4, text)) {
        Settings.Locality = text;
        // The stored program directory is not used. A text the end of the file cuts
        // short is not taken: it cannot be known to be whole.
        if (file.Text(text) && file.Text(text)) {
            // Names are joined to it directly: a directory stored without its closing
            // backslash gets one ("C:" alone stays the drive's current directory).
            if (!text.empty() && text.back() != '\\' && text.back() != ':') text += '\\';
            DataDirectory = text;
            ReadFields(file);
        }
    }
    Settings.CreditLine = "";
    Settings.Caption = "";
    return true;
}

std::vector<uint8_t> InitializationBytes() {
    const SettingsRecord& s = Settings;
    std::vector<uint8_t> bytes;
    auto append = [&bytes](const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
    };

    bytes.push_back(kFormat);
    append(std::string(s.Locality.Padded()));
    append(ProgramDirectory);
    bytes.push_back(0);
    append(DataDirectory);
    bytes.push_back(0);
    bytes.push_back(static_cast<uint8_t>(
        0x80 | Bit(s.DataInCelsius, 6) | Bit(s.ScaleFahrenheit, 5) | Bit(s.ScaleCelsius, 4) |
        Bit(s.PrinterEpson, 3) | Bit(s.PrinterOther, 2) | Bit(s.PortLPT2, 1) | Bit(s.PortPRN, 0)));
    bytes.push_back(static_cast<uint8_t>((s.CutoffDays & 31) | ((s.ColourScheme & 3) << 5) |
                                         Bit(s.DraftQuality, 7)));
    bytes.push_back(AsCharacter(s.RangeAlert));
    bytes.push_back(AsCharacter(s.LastMenuItem));
    bytes.push_back(static_cast<uint8_t>(0x80 | Bit(s.LogoOff, 0) | Bit(s.DemoOff, 1)));
    bytes.insert(bytes.end(), kReservedCount, kReserved);
    append(s.DefaultCaption.Trimmed());
    bytes.push_back(0);
    append(s.DefaultCreditLine.Trimmed());
    bytes.push_back(0);
    append(s.LastAnnualFile.Blank() ? kEightBlanks
                                    : std::string(s.LastAnnualFile.Padded().substr(0, 8)));
    append(s.LastDatabaseFile.Blank() ? kEightBlanks
                                      : std::string(s.LastDatabaseFile.Padded().substr(0, 8)));
    const int year = s.LastDatabaseYear;
    bytes.push_back(year >= 1795 && year <= 2050 ? static_cast<uint8_t>(year - 1795) : 0);
    bytes.push_back(0);
    return bytes;
}

int WriteInitialization() {
    // ReplaceFile refuses a file that could not be deleted (read-only, or open), so such
    // a file stays as it was.
    return pc::ReplaceFile(InitializationPath(), InitializationBytes());
}

}  // namespace zemro
