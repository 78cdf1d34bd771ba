/*
 * Saves the current monitor picture as three files: characters, attributes and pixels.
 * WriteScreenDump takes one Picture and derives all three from it, the two text files by way of a
 * common copy of the cells. Each file is written under a temporary name and then renamed into
 * place, and the first failure ends the dump, leaving the files already finished where they are.
 */
#include "pc/frontends/headless/screen_dump.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "pc/cp437.h"
#include "pc/machine.h"
#include "pc/render.h"
#include "pc/text_screen.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The text cells of the visible page, row by row (kept in the graphics modes too).
std::vector<Cell> ScreenCells(const Picture& picture) {
    const size_t count = static_cast<size_t>(picture.rows) * kTextColumns;
    std::vector<Cell> cells(count);
    // With no cell array to copy, the cells stay as the vector created them.
    if (picture.cells != nullptr) std::copy(picture.cells, picture.cells + count, cells.begin());
    for (Cell& cell : cells) {
        // Unwritten cells hold 0. As blanks they can be trimmed at the end of a row and keep later
        // text in its column. Only the copy changes, not the screen.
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
        // Trimmed while one byte is still one cell. On an all-blank row find_last_not_of gives
        // npos, and npos + 1 wraps to 0, so the whole row is erased and an empty line remains.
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
            // High digit first: attribute 0x1F becomes "1F".
            out += kHex[attr >> 4];
            out += kHex[attr & 15];
        }
        out += '\n';
    }
    return out;
}

// A temporary name beside the target, renamed over it when complete.
fs::path TemporaryBeside(const fs::path& target) {
    // Keeps the file in the target's own folder, so the rename does not have to cross file
    // systems. "a.txt" is written as ".a.txt.tmp".
    return target.parent_path() / ("." + target.filename().string() + ".tmp");
}

bool CommitFile(const fs::path& temporary, const fs::path& target, std::string& error) {
    std::error_code ec;
    // An existing target is replaced. If the rename fails, the temporary file is removed and the
    // old target stays.
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

bool WriteText(const fs::path& target, const std::string& bytes, std::string& error) {
    const fs::path temporary = TemporaryBeside(target);
    {
        // Binary mode keeps each line end a single LF on every platform.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // One test after close covers a failed open, write or final flush, since the stream keeps
        // its error state.
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            error = "cannot write " + target.string();
            return false;
        }
    }
    return CommitFile(temporary, target, error);
}

}  // namespace

bool WriteScreenDump(const fs::path& folder, const std::string& name, std::string& error) {
    const Picture picture = CurrentPicture();
    const std::vector<Cell> cells = ScreenCells(picture);
    if (!WriteText(folder / (name + ".txt"), TextRows(cells, picture.rows), error)) return false;
    if (!WriteText(folder / (name + ".attr"), AttributeRows(cells, picture.rows), error))
        return false;
    const fs::path png = folder / (name + ".png");
    const fs::path temporary = TemporaryBeside(png);
    // WritePng supplies the error text itself; only the temporary file is left to clean up here.
    if (!WritePng(temporary.string(), Render(picture), error)) {
        std::error_code ec;
        fs::remove(temporary, ec);
        return false;
    }
    return CommitFile(temporary, png, error);
}

}  // namespace pc
