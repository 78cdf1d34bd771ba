// Capturing, saving and loading the GlyphTable.
#include "gph/glyph_table.h"

#include <algorithm>
#include <string>

#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr uint8_t kDegreeSign = 248;  // CP437
constexpr int kCellSize = 8;

// Colours count from 1 and characters from 32, so both are shifted to 0 first. Colour 2, index 65
// gives (1 * 97 + 33) * 36 = 4680.
std::size_t EntryOffset(int colour, int index) {
    return static_cast<std::size_t>((colour - 1) * kGlyphCharacters + (index - kGlyphFirstIndex)) *
           kGlyphEntryBytes;
}

uint8_t CharacterOfIndex(int index) {
    return index == kGlyphFirstIndex + kGlyphCharacters - 1 ? kDegreeSign
                                                            : static_cast<uint8_t>(index);
}

// Every entry must be an image of one 8x8 cell, or text written from it would not fit
// its cell.
bool WholeTable(const std::vector<uint8_t>& table) {
    if (table.size() != static_cast<std::size_t>(kGlyphTableBytes)) return false;
    for (std::size_t at = 0; at < table.size(); at += kGlyphEntryBytes) {
        if (table[at] != kCellSize || table[at + 1] != 0 || table[at + 2] != kCellSize ||
            table[at + 3] != 0) {
            return false;
        }
    }
    return true;
}

// Leaves length untouched when the file cannot be opened; the handle is closed before returning.
int FileLengthOf(std::string_view path, int64_t& length) {
    int handle = 0;
    if (const int error = pc::OpenFile(path, pc::OpenMode::Input, handle)) return error;
    length = pc::FileLength(handle);
    pc::CloseFile(handle);
    return pc::kDosOk;
}

}  // namespace

std::vector<uint8_t> GlyphTable;

// Code 128 itself yields -1, because index 128 is taken by the degree sign.
int GlyphIndex(uint8_t ch) {
    if (ch == kDegreeSign) return kGlyphFirstIndex + kGlyphCharacters - 1;
    if (ch >= kGlyphFirstIndex && ch < kGlyphFirstIndex + kGlyphCharacters - 1) return ch;
    return -1;
}

std::span<const uint8_t> GlyphEntry(int colour, int index) {
    // A released or unloaded table has size 0, so this test comes before any offset is used.
    if (GlyphTable.size() != static_cast<std::size_t>(kGlyphTableBytes)) return {};
    if (colour < 1 || colour > kGlyphColours) return {};
    if (index < kGlyphFirstIndex || index >= kGlyphFirstIndex + kGlyphCharacters) return {};
    return std::span<const uint8_t>(GlyphTable)
        .subspan(EntryOffset(colour, index), kGlyphEntryBytes);
}

int CreateGlyphFile(std::string_view path) {
    if (!pc::SetScreenMode(pc::kModeEga640x350)) return pc::kDeviceFault;
    pc::SetTextRows(43);
    pc::Color(7, 0);
    pc::Cls();
    // The message starts at column 3, clear of the top left cell where the characters are
    // captured.
    pc::Locate(1, 3);
    pc::Print("<== Creating file " + std::string(path));

    // The whole table is gathered in memory and saved only after the last capture.
    std::vector<uint8_t> table(kGlyphTableBytes);
    for (int colour = 1; colour <= kGlyphColours; ++colour) {
        pc::Color(colour);
        for (int index = kGlyphFirstIndex; index < kGlyphFirstIndex + kGlyphCharacters; ++index) {
            pc::Locate(1, 1);
            pc::Print(std::string(1, static_cast<char>(CharacterOfIndex(index))));
            // Pixels 0..7 both ways are the cell at row 1, column 1, where the character has just
            // been printed.
            const std::vector<uint8_t> image = pc::GetImage(0, 0, kCellSize - 1, kCellSize - 1);
            std::copy(image.begin(), image.end(),
                      table.begin() + static_cast<std::ptrdiff_t>(EntryOffset(colour, index)));
        }
    }

    // The capture loop leaves the last glyph colour set, so the screen colours come back before
    // row 1 is blanked.
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(1, 1);
    pc::Print(std::string(pc::kTextColumns, ' '));
    pc::SetTextRows(25);
    return pc::SaveMemoryImage(path, table);
}

int LoadGlyphTable(std::string_view path) {
    // Cleared before reading, so a failed load cannot leave an older table in use.
    GlyphTable.clear();
    std::vector<uint8_t> table;
    if (const int error = pc::LoadMemoryImage(path, table)) return error;
    if (!WholeTable(table)) return pc::kPathFileAccessError;
    GlyphTable = std::move(table);
    return pc::kDosOk;
}

// The path is probed first, because a missing file and an unusable one need different steps; other
// errors are returned without creating anything.
int PrepareGlyphTable(std::string_view path) {
    int64_t length = -1;
    const int probe = FileLengthOf(path, length);
    if (probe == pc::kDosOk) {
        // The cheap length test (31428 table bytes + 7 = 31435) spares reading a file that cannot
        // fit. A file that fails either test falls through to be deleted and rebuilt.
        if (length == kGlyphFileBytes && LoadGlyphTable(path) == pc::kDosOk) return pc::kDosOk;
        if (const int error = pc::DeleteFile(path)) return error;
    } else if (probe != pc::kFileNotFound) {
        return probe;
    }
    if (const int error = CreateGlyphFile(path)) return error;
    // The new file is read back, so GlyphTable is filled by the same checked route as an existing
    // file.
    return LoadGlyphTable(path);
}

void ReleaseGlyphTable() { GlyphTable = {}; }

}  // namespace zemro
