/*
 * Saves the screen as three files: its characters, its attributes and its pixels. All three are
 * made from one picture taken at the start, and the two text files share one copy of its cells.
 * The files are written in turn and the first failure stops the rest, so files written before it
 * stay in the folder.
 */
#include "pc/frontends/headless/screen_dump.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "pc/dos/dos.h"
#include "pc/host/host_files.h"
#include "pc/host/png.h"
#include "pc/machine/cp437.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The text cells of the visible page, row by row (kept in the graphics modes too).
std::vector<Cell> ScreenCells(const Picture& picture) {
    const size_t count = static_cast<size_t>(picture.rows) * kTextColumns;
    std::vector<Cell> cells(count);
    // A picture without cells still yields rows * kTextColumns entries, so the row loops below
    // stay inside the vector.
    if (picture.cells != nullptr) std::copy(picture.cells, picture.cells + count, cells.begin());
    for (Cell& cell : cells) {
        // Character 0 becomes a blank so that the cut of trailing blanks removes it too.
        if (cell.ch == 0) cell.ch = ' ';
    }
    return cells;
}

std::string TextRows(const std::vector<Cell>& cells, int rows) {
    std::string out;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < kTextColumns; ++column)
            line += static_cast<char>(cells[static_cast<size_t>(row) * kTextColumns + column].ch);
        // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole line is erased
        // and only its line end remains.
        line.erase(line.find_last_not_of(' ') + 1);
        out += Cp437ToUtf8(line);
        out += '\n';
    }
    return out;
}

std::string AttributeRows(const std::vector<Cell>& cells, int rows) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            const uint8_t attr = cells[static_cast<size_t>(row) * kTextColumns + column].attr;
            // High half first: attribute 0x1F is written as "1F".
            out += kHex[attr >> 4];
            out += kHex[attr & 15];
        }
        out += '\n';
    }
    return out;
}

bool WriteText(const fs::path& target, const std::string& text, std::string& error) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    if (ReplaceHostFile(target, bytes) == kDosOk) return true;
    error = "cannot write " + target.string();
    return false;
}

}  // namespace

bool WriteScreenDump(const fs::path& folder, const std::string& name, std::string& error) {
    const Picture picture = CurrentPicture();
    const std::vector<Cell> cells = ScreenCells(picture);
    if (!WriteText(folder / (name + ".txt"), TextRows(cells, picture.rows), error)) return false;
    if (!WriteText(folder / (name + ".attr"), AttributeRows(cells, picture.rows), error))
        return false;
    return WritePng((folder / (name + ".png")).string(), Render(picture), error);
}

}  // namespace pc
