// Bytes the terminal output writes for screen changes.
//
// The lower bound of a text change is one byte per changed cell plus one cursor move per
// run of changed cells: every changed cell has to be sent, and the terminal's cursor has
// to be brought to the start of every run. A run is a stretch of changed cells within
// one row (the painter never relies on the terminal wrapping past the last column). A
// move is counted at the cheapest of: the absolute move ESC [ row ; column H; on the same
// row, ESC [ n C forward or writing the n unchanged cells between over again (a byte
// each); to the row below, CR LF and then ESC [ n C when the run does not start in
// column 1. The first run of an update starts from an unknown cursor position (programs
// usually show the cursor elsewhere), so it takes an absolute move. Colour changes are
// not in the bound. Other moves (a backspace, up and down moves, the terminal's wrap)
// could come in lower still in a few cases; none of them is counted here.
//
// Counters: "bytes" written per update; "ratio" bytes / changed cells (the cells alone,
// so a one-cell change shows the fixed cost of its cursor move); "bound" the lower bound
// in bytes and "ratio_bound" bytes / bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/frontends/tty/tty_blocks.h"
#include "pc/frontends/tty/tty_output.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"

namespace {

// Fills rows first..last with text in `attr`; `variant` picks one of two texts that
// differ in every cell.
void FillRows(int first, int last, int variant, uint8_t attr) {
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= pc::kTextColumns; ++column) {
            char c = static_cast<char>('a' + (row * 7 + column + variant * 13) % 26);
            pc::PokeCell(row, column, static_cast<uint8_t>(c), attr);
        }
    }
}

// A screen as the programs draw them: title bar, a framed menu in other colours, a hint row.
void FillMenuScreen(int variant) {
    FillRows(1, 25, variant, 0x1E);
    FillRows(1, 1, variant, 0x70);
    for (int row = 6; row <= 18; ++row) {
        for (int column = 20; column <= 60; ++column) {
            uint8_t attr = (column == 22 + variant) ? 0x1F : 0x3F;
            pc::PokeCell(row, column, pc::ScreenChar(row, column), attr);
        }
    }
    FillRows(25, 25, variant, 0x4F);
}

// The cells of the text screen, row by row.
std::vector<pc::Cell> TextCells() {
    std::vector<pc::Cell> cells;
    for (int row = 1; row <= pc::TextRows(); ++row) {
        for (int column = 1; column <= pc::kTextColumns; ++column) {
            cells.push_back({pc::ScreenChar(row, column), pc::ScreenAttr(row, column)});
        }
    }
    return cells;
}

size_t Digits(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// Bytes of the cheapest move the bound counts to (row, column), from the cursor at
// (fromRow, fromColumn) just after the previous run (fromRow 0: unknown).
size_t MoveBytes(int fromRow, int fromColumn, int row, int column) {
    std::string absolute;
    pc::tty::AppendMoveTo(absolute, row, column);
    size_t best = absolute.size();
    const auto forward = [](int n) {
        return n <= 0 ? size_t{0} : n == 1 ? size_t{3} : 3 + Digits(n);
    };
    if (fromRow == row && column > fromColumn) {
        const int n = column - fromColumn;
        best = std::min({best, forward(n), static_cast<size_t>(n)});
    } else if (fromRow != 0 && row == fromRow + 1) {
        best = std::min(best, 2 + forward(column - 1));
    }
    return best;
}

// The lower bound in bytes of showing the change from `before` to `after`: one byte per
// changed cell and one cursor move (see above) per run of changed cells within a row.
size_t LowerBound(const std::vector<pc::Cell>& before, const std::vector<pc::Cell>& after) {
    size_t bytes = 0;
    int cursorRow = 0, cursorColumn = 0;  // just after the last changed cell; 0 unknown
    for (int row = 1; row <= pc::TextRows(); ++row) {
        for (int column = 1; column <= pc::kTextColumns; ++column) {
            const size_t i = static_cast<size_t>((row - 1) * pc::kTextColumns + column - 1);
            if (before[i] == after[i]) continue;
            if (cursorRow != row || cursorColumn != column)
                bytes += MoveBytes(cursorRow, cursorColumn, row, column);
            bytes += 1;
            cursorRow = row;
            cursorColumn = column + 1;
        }
    }
    return bytes;
}

// Paints the first picture, then alternates between two states, counting bytes.
template <typename Change>
void MeasureText(benchmark::State& state, int cellsChanged, Change change) {
    pc::ResetMachine();
    pc::tty::TextPainter painter;
    std::string out;
    change(1);
    const std::vector<pc::Cell> other = TextCells();
    change(0);
    const size_t bound = LowerBound(TextCells(), other);
    painter.Paint(pc::TakePicture(), out);
    size_t bytes = 0;
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        change(variant);
        out.clear();
        painter.Paint(pc::TakePicture(), out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    double perUpdate = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes"] = perUpdate;
    state.counters["ratio"] = perUpdate / cellsChanged;
    state.counters["bound"] = static_cast<double>(bound);
    state.counters["ratio_bound"] = perUpdate / static_cast<double>(bound);
}

void BM_TtyOneCell(benchmark::State& state) {
    MeasureText(state, 1, [](int variant) { pc::PokeCell(12, 40, variant ? 'x' : 'y', 0x07); });
}
BENCHMARK(BM_TtyOneCell);

void BM_TtyOneRow(benchmark::State& state) {
    MeasureText(state, 80, [](int variant) { FillRows(12, 12, variant, 0x07); });
}
BENCHMARK(BM_TtyOneRow);

void BM_TtyFullScreen(benchmark::State& state) {
    MeasureText(state, 2000, [](int variant) { FillRows(1, 25, variant, 0x07); });
}
BENCHMARK(BM_TtyFullScreen);

void BM_TtyFullMenuScreen(benchmark::State& state) {
    MeasureText(state, 2000, [](int variant) { FillMenuScreen(variant); });
}
BENCHMARK(BM_TtyFullMenuScreen);

// The block picture of graphics: every cell changes colour between two frames.
void BM_TtyBlockFullChange(benchmark::State& state) {
    pc::ResetMachine();
    pc::SetScreenMode(pc::kModeEga640x350);
    int width = 0, height = 0;
    pc::tty::BlockPictureSize(80, 25, width, height);
    pc::tty::BlockPainter painter(pc::tty::ColourDepth::TrueColour);
    std::string out;
    size_t bytes = 0;
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        for (int band = 0; band < 10; ++band)
            pc::FillBox(0, band * 35, 639, band * 35 + 34, (band + variant) % 16);
        out.clear();
        painter.Paint(pc::TakePicture(), width, height, out);
        bytes += out.size();
    }
    double perUpdate = static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["bytes"] = perUpdate;
    state.counters["ratio"] = perUpdate / (width * height);
    pc::ResetMachine();
}
BENCHMARK(BM_TtyBlockFullChange);

}  // namespace
