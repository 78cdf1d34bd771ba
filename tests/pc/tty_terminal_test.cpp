// The terminal front end's output run through a terminal emulator: what the terminal shows
// must be the PC's screen, characters and colours, after every kind of update.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pc/frontends/tty/tty_blocks.h"
#include "pc/frontends/tty/tty_graphics.h"
#include "pc/frontends/tty/tty_output.h"
#include "pc/frontends/tty/tty_terminal.h"
#include "pc/host/png.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"
#include "terminal_emulator.h"

namespace {

using pc::testing::DecodeSixel;
using pc::testing::IndexOf;
using pc::testing::SixelImage;
using pc::testing::Terminal;

// ANSI colour number of each PC colour 0..7 (PC: bit 0 blue; ANSI: bit 0 red).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Every cell of the PC's active page against the terminal: character, foreground (not
// for blanks, which show none), background and blink; and the cursor.
void ExpectShowsScreen(const Terminal& term) {
    // Mismatches are gathered into one message instead of failing cell by cell; the text stops
    // after five, while the count goes on.
    std::string mismatches;
    int count = 0;
    for (int row = 0; row < pc::TextRows(); ++row) {
        for (int column = 0; column < pc::kTextColumns; ++column) {
            // The PC counts rows and columns from 1, the emulator from 0.
            uint8_t ch = pc::ScreenChar(row + 1, column + 1);
            uint8_t attr = pc::ScreenAttr(row + 1, column + 1);
            VTermScreenCell cell = term.Cell(row, column);
            bool blank = ch == ' ' || ch == 0 || ch == 0xFF;
            // Bit 3 brightens the foreground; bit 7 is blink, so the background has only three
            // bits. Attribute 0x1E gives foreground 3 + 8 = 11 and background 4.
            int fg = kAnsi[attr & 7] + (attr & 8 ? 8 : 0);
            int bg = kAnsi[(attr >> 4) & 7];
            bool ok =
                term.Char(row, column) == pc::Cp437ToUnicode(ch) && IndexOf(cell.bg) == bg &&
                (blank || (IndexOf(cell.fg) == fg && cell.attrs.blink == ((attr & 0x80) != 0)));
            if (!ok && ++count <= 5) {
                mismatches +=
                    "row " + std::to_string(row + 1) + " col " + std::to_string(column + 1) +
                    ": want char " + std::to_string(ch) + " attr " + std::to_string(attr) +
                    ", terminal U+" + std::to_string(term.Char(row, column)) + " fg " +
                    std::to_string(IndexOf(cell.fg)) + " bg " + std::to_string(IndexOf(cell.bg)) +
                    " blink " + std::to_string(cell.attrs.blink) + "\n";
            }
        }
    }
    EXPECT_EQ(count, 0) << mismatches;
    EXPECT_EQ(term.cursorVisible, pc::CursorVisible());
    // A hidden cursor may stand anywhere, so its place is compared only while it shows.
    if (pc::CursorVisible()) {
        EXPECT_EQ(term.Cursor().row + 1, pc::CursorRow());
        EXPECT_EQ(term.Cursor().col + 1, pc::CursorColumn());
    }
}

// Keeps the emulator in step with the machine: a test changes the machine, Show paints the
// difference, ExpectShowsScreen compares. The machine is shared by the whole process, so it is
// reset before and after a test to keep pages, palette and modes from leaking into the next one.
class TtyTerminal : public ::testing::Test {
protected:
    void SetUp() override { pc::ResetMachine(); }
    void TearDown() override { pc::ResetMachine(); }

    // Takes the machine's picture and paints it into the terminal.
    std::string Show(Terminal& term) {
        // The bytes are returned as well as fed, so a test can look at how the update was made and
        // not only at its result.
        std::string out;
        painter_.Paint(pc::TakePicture(), out);
        term.Feed(out);
        return out;
    }

    // Remembers what it painted last, so within a test it must go on feeding the same terminal; a
    // fresh one would receive only the changes.
    pc::tty::TextPainter painter_;
};

// One painter and one terminal go through the whole list, so a step is drawn as a change from the
// one before it. Reordering the steps changes which transitions are tested.
TEST_F(TtyTerminal, ShowsTheScreenAfterEachUpdate) {
    struct Step {
        const char* what;
        std::function<void()> update;
    };
    const std::vector<Step> steps = {
        {"power-on screen", [] {}},
        {"coloured title",
         [] {
             pc::Color(14, 1);
             pc::Cls();
             pc::Print(pc::Utf8ToCp437(" WEATHER HISTOGRAPH FACILITY "));
         }},
        {"blinking box",
         [] {
             // Adding 16 to the foreground asks for blinking, which ends up in bit 7 of the
             // attribute.
             pc::Color(15 + 16, 4);
             pc::Locate(12, 30);
             pc::Print(pc::Utf8ToCp437("╔══ blink ══╗"));
         }},
        {"every character in every attribute",
         [] {
             // Not the full product of characters and attributes: character i gets attribute 255 -
             // i on rows 3 to 6, then 'A' takes the 256 attributes on rows 8 to 11.
             for (int i = 0; i < 256; ++i) {
                 pc::PokeCell(3 + i / 80, 1 + i % 80, static_cast<uint8_t>(i),
                              static_cast<uint8_t>(255 - i));
             }
             for (int a = 0; a < 256; ++a)
                 pc::PokeCell(8 + a / 80, 1 + a % 80, 'A', static_cast<uint8_t>(a));
         }},
        {"last row to the corner",
         [] {
             pc::Color(0, 7);
             pc::Locate(25, 1);
             // Fills the bottom right cell, after which a terminal may wrap and scroll if the
             // painter writes on without moving the cursor first.
             pc::Print(std::string(80, '#'));
         }},
        {"scroll", [] { pc::ScrollUp(2, 24, 0x1E); }},
        {"cursor shown",
         [] {
             pc::ShowCursor(true);
             pc::Locate(10, 5);
         }},
        {"scattered cells",
         [] {
             // Column 40 stands apart from 44 and 45, which touch but differ in attribute, so the
             // painter has to jump a gap and also change colours between neighbours.
             pc::PokeCell(20, 40, 'Z', 0x4F);
             pc::PokeCell(20, 44, 'Y', 0x4F);
             pc::PokeCell(20, 45, 'X', 0x1F);
             pc::PokeCell(21, 80, '\xdb', 0x0C);
         }},
        {"blanks change colour",
         [] {
             // Only the background of a blank can be seen: it is 0 in columns 1 to 15, 1 from
             // column 16, and reaches 5 at column 80.
             for (int c = 1; c <= 80; ++c) pc::PokeCell(23, c, ' ', static_cast<uint8_t>(c % 128));
         }},
        {"other page shown",
         [] {
             // The page is drawn while hidden and then shown. It has to be both active and visible
             // by the end of the step, because the comparison reads the active page while the
             // painter draws the picture shown.
             pc::SetActivePage(1);
             pc::Color(7, 0);
             pc::Cls();
             pc::Print("page two");
             pc::SetVisiblePage(1);
         }},
        {"cursor hidden", [] { pc::ShowCursor(false); }},
    };
    Terminal term(25, 80);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.update();
        Show(term);
        ExpectShowsScreen(term);
    }
}

// The first Show paints 25 rows, so the switch to 43 and the one back both start from a screen
// already drawn. After the return only the top 25 rows are compared.
TEST_F(TtyTerminal, ShowsFortyThreeRows) {
    Terminal term(43, 80);
    Show(term);
    ASSERT_TRUE(pc::SetTextRows(43));
    pc::Color(10, 0);
    pc::Locate(43, 70);
    pc::Print("row 43");
    Show(term);
    ExpectShowsScreen(term);
    ASSERT_TRUE(pc::SetTextRows(25));
    Show(term);
    ExpectShowsScreen(term);
}

// Only changed cells are written: a mark the painter does not know of survives an update
// around it.
TEST_F(TtyTerminal, LeavesUnchangedCellsAlone) {
    Terminal term(25, 80);
    Show(term);
    // Goes to the emulator behind the painter's back. The sequence counts from 1, so the mark
    // lands in Cell(9, 9).
    term.Feed("\x1b[10;10H\x1b[0mX");
    // The three changes lie left and right of the mark on its row and directly below it, so
    // repainting the whole row or the stretch between them would wipe it out.
    pc::PokeCell(10, 5, 'a', 0x17);
    pc::PokeCell(10, 15, 'b', 0x17);
    pc::PokeCell(11, 10, 'c', 0x17);
    std::string out = Show(term);
    EXPECT_EQ(term.Char(9, 9), U'X');
    EXPECT_EQ(term.Char(9, 4), U'a');
    EXPECT_EQ(term.Char(9, 14), U'b');
    EXPECT_EQ(term.Char(10, 9), U'c');
    EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
}

// The cases are short in both directions, in columns only, and very narrow. The notice is 66
// characters long, so it fits on one line at 79 columns but has to be broken at 60 and 30.
TEST_F(TtyTerminal, SmallTerminalShowsCentredNotice) {
    struct Case {
        int columns, rows, needed;
    };
    for (const Case& c : {Case{60, 20, 25}, Case{79, 50, 43}, Case{30, 10, 25}}) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        Terminal term(c.rows, c.columns);
        // Leftovers must be cleared by the notice itself, or they would turn up in the collected
        // text.
        term.Feed("garbage left over");
        std::string out;
        pc::tty::AppendSizeNotice(out, c.columns, c.rows, c.needed);
        term.Feed(out);
        std::string text;
        for (int row = 0; row < c.rows; ++row) {
            std::string line = term.RowText(row, c.columns);
            size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            size_t last = line.find_last_not_of(' ');
            int left = static_cast<int>(first), right = c.columns - 1 - static_cast<int>(last);
            // An odd number of spare columns cannot be split evenly, so the two margins may differ
            // by one.
            EXPECT_LE(std::abs(left - right), 1) << "not centred: " << line;
            // Lines are joined with one space, which undoes the breaking and lets the same
            // sentence be expected at different widths.
            text += (text.empty() ? "" : " ") + line.substr(first, last - first + 1);
        }
        EXPECT_EQ(text, "Terminal is " + std::to_string(c.columns) + "x" + std::to_string(c.rows) +
                            "; ZEMRO needs at least 80x" + std::to_string(c.needed) +
                            ". Enlarge the window.");
    }
}

// Graphics as blocks: the left half red, the right half blue, the lower half of the left
// green; cells on the green edge show red above green.
TEST_F(TtyTerminal, GraphicsAsHalfBlocks) {
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
    pc::FillBox(0, 0, 319, 349, 4);
    pc::FillBox(320, 0, 639, 349, 1);
    // Row 175 is half of 350, and also a boundary between half rows: 25 cells make 50 half rows of
    // 7 pixels, and 175 / 7 = 25.
    pc::FillBox(0, 175, 319, 349, 2);
    const uint32_t red = pc::EgaRgb(pc::PaletteEntry(4));
    const uint32_t blue = pc::EgaRgb(pc::PaletteEntry(1));
    const uint32_t green = pc::EgaRgb(pc::PaletteEntry(2));
    int width = 0, height = 0;
    pc::tty::BlockPictureSize(80, 25, width, height);
    ASSERT_EQ(height, 25);
    ASSERT_LE(width, 80);

    pc::Picture picture = pc::TakePicture();
    // The 256-colour palette only comes close to the PC's colours, so a channel may be off by up
    // to 24: 170 drawn as the palette's 175 passes.
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 24) return false;
        }
        return true;
    };
    for (pc::tty::ColourDepth depth :
         {pc::tty::ColourDepth::TrueColour, pc::tty::ColourDepth::Palette256}) {
        SCOPED_TRACE(depth == pc::tty::ColourDepth::TrueColour ? "24-bit" : "256 colours");
        Terminal term(25, 80);
        pc::tty::BlockPainter painter(depth);
        std::string out;
        painter.Paint(picture, width, height, out);
        term.Feed(out);
        EXPECT_TRUE(near(term.Rgb(term.Cell(3, 5).bg), red));
        EXPECT_TRUE(near(term.Rgb(term.Cell(3, width - 5).bg), blue));
        EXPECT_TRUE(near(term.Rgb(term.Cell(20, 5).bg), green));
        // The upper half block shows the foreground above the background. Cell row 12 covers pixel
        // rows 168 to 174 in red and 175 to 181 in green, so no colours are mixed.
        VTermScreenCell edge = term.Cell(12, 5);  // half rows 24 (red) and 25 (green)
        EXPECT_EQ(edge.chars[0], U'\u2580');
        EXPECT_TRUE(near(term.Rgb(edge.fg), red));
        EXPECT_TRUE(near(term.Rgb(edge.bg), green));

        // A change repaints only the cells it touches: a mark in an unchanged cell stays.
        term.Feed("\x1b[2;2H\x1b[0mM");
        // Only the right half changes; the mark at Cell(1, 1) lies in the left half.
        pc::FillBox(320, 0, 639, 349, 14);
        std::string again;
        painter.Paint(pc::TakePicture(), width, height, again);
        term.Feed(again);
        EXPECT_TRUE(near(term.Rgb(term.Cell(3, width - 5).bg), pc::EgaRgb(pc::PaletteEntry(14))));
        EXPECT_EQ(term.Char(1, 1), U'M');
        // Puts the blue back, so the second colour depth starts from the same picture as the
        // first.
        pc::FillBox(320, 0, 639, 349, 1);
        picture = pc::TakePicture();
    }
}

TEST_F(TtyTerminal, GraphicsAsSixels) {
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
    // Entry 3 is changed from its default so that the registers have to follow the current
    // palette.
    pc::SetPalette(3, 0x3C);
    // Sixteen bars of 40 pixels fill the 640 columns, so the 16 colours are all in the picture.
    // The thin diagonals drawn over them show up a pixel taken from the wrong place.
    for (int a = 0; a < 16; ++a) pc::FillBox(a * 40, 0, a * 40 + 39, 349, a);
    pc::Line(0, 0, 639, 349, 15, 0xF0F0);
    pc::Line(0, 349, 639, 0, 3);
    pc::Picture picture = pc::TakePicture();

    struct Size {
        int width, height;
    };
    // The picture's own size, one enlarged and one reduced.
    for (Size size : {Size{640, 350}, Size{800, 600}, Size{320, 240}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        std::string out;
        pc::tty::AppendSixelImage(picture, size.width, size.height, out);
        SixelImage image = DecodeSixel(out);
        ASSERT_EQ(image.width, size.width);
        ASSERT_EQ(image.height, size.height);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // The expected source pixel is found by rounding down: at 800x600, the last pixel
                // (799, 599) comes from (639, 349). A pixel left undrawn is -1 and counts as
                // wrong.
                int want = pc::Point(x * 640 / size.width, y * 350 / size.height);
                if (image.pixels[static_cast<size_t>(y) * size.width + x] != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        for (int a = 0; a < 16; ++a) {
            uint32_t rgb = pc::EgaRgb(pc::PaletteEntry(a));
            // Sixel colours are percentages: 170 * 100 / 255 gives 66 here, and the tolerance of 1
            // also accepts an encoder that rounds to 67.
            std::array<int, 3> want = {int((rgb >> 16) & 255) * 100 / 255,
                                       int((rgb >> 8) & 255) * 100 / 255,
                                       int(rgb & 255) * 100 / 255};
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(image.registers[a][i], want[i], 1) << "register " << a;
        }
    }
}

// The sixel image fills the terminal but for its last row, 4:3, and stays within the
// largest image the terminal says it draws.
TEST(TtySixelSize, FitsTheTerminalAndItsLargestImage) {
    // A zero in the pixel or maximum fields means that the terminal did not tell.
    struct Case {
        int columns, rows, pixelWidth, pixelHeight, maxWidth, maxHeight;
        int width, height;
    };
    // With 56 rows on 896 pixels a cell is 16 high, and 55 rows leave 880. That allows a width of
    // 880 * 4 / 3 = 1173, whose height is 1173 * 3 / 4 = 879. Under a limit of 879 rows the width
    // becomes 1172. Both divisions round down.
    const std::vector<Case> cases = {
        {80, 25, 0, 0, 0, 0, 512, 384},  // pixels unknown: cells of 8x16
        {80, 25, 640, 400, 0, 0, 512, 384},
        {80, 25, 640, 400, 2000, 2000, 512, 384},    // the largest is larger: no change
        {150, 56, 1200, 896, 0, 0, 1173, 879},       // rows decide
        {150, 56, 1200, 896, 800, 480, 640, 480},    // the largest image's height decides
        {150, 56, 1200, 896, 800, 800, 800, 600},    // ... its width decides
        {150, 56, 1200, 896, 1173, 879, 1172, 879},  // just within the largest
        {80, 40, 640, 800, 0, 0, 640, 480},          // columns decide
        {300, 80, 3000, 1600, 0, 0, 1280, 960},      // never wider than 1280
        {300, 80, 3000, 1600, 4096, 4096, 1280, 960},
        {5, 3, 0, 0, 0, 0, 64, 48},          // never smaller than 64 wide ...
        {80, 25, 640, 400, 40, 30, 40, 30},  // ... unless the terminal draws no more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " cells, " +
                     std::to_string(c.pixelWidth) + "x" + std::to_string(c.pixelHeight) +
                     " pixels, largest " + std::to_string(c.maxWidth) + "x" +
                     std::to_string(c.maxHeight));
        int width = 0, height = 0;
        pc::tty::SixelImageSize(c.columns, c.rows, c.pixelWidth, c.pixelHeight, c.maxWidth,
                                c.maxHeight, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// ---- the whole front end on a pseudo-terminal ----

const std::string kMarker = "\x1b]7777;sync\x07";

// Runs the real front end on the slave side of a pseudo-terminal while the test plays the terminal
// on the master side: Type sends keys and answers, Output collects what was drawn. SetUp opens the
// pair, saves its settings, then starts the front end.
class TtyOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows, columns, then the size in pixels, which makes cells of 8x16.
        winsize size{25, 80, 640, 400};
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
        // Must be read before the front end starts, since that changes the settings.
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
        pc::ResetMachine();
        std::string error;
        frontEnd_ = pc::MakeTtyFrontEndOn(slave_, slave_, error);
        ASSERT_TRUE(frontEnd_) << error;
        pc::AttachFrontEnd(frontEnd_.get());
    }
    void TearDown() override {
        // Detach first so the machine holds no pointer to a destroyed front end, and close the
        // descriptors last because the front end still uses them. This also runs when SetUp fails
        // halfway, hence the checks for -1.
        pc::AttachFrontEnd(nullptr);
        frontEnd_.reset();
        pc::ResetMachine();
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
    }

    // Everything the front end wrote so far (a marker written after it shows the end).
    std::string Output() {
        // The marker takes the same way as the front end's output and so arrives after it. A call
        // therefore returns just what was written since the previous one. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(write(slave_, kMarker.data(), kMarker.size()),
                  static_cast<ssize_t>(kMarker.size()));
        std::string got;
        while (got.find(kMarker) == std::string::npos) {
            pollfd fd{master_, POLLIN, 0};
            // Twenty seconds without output is a failure, so a silent front end cannot hang the
            // test run.
            if (poll(&fd, 1, 20000) <= 0) {
                ADD_FAILURE() << "the terminal output stopped";
                break;
            }
            char buffer[65536];
            ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got.substr(0, got.find(kMarker));
    }

    void Type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    std::string NextKey() {
        // A lone ESC becomes a key only after a pause, so one wait may not be enough. The limit of
        // 30 turns a lost key into a failed comparison.
        for (int i = 0; i < 30 && !pc::KeyReady(); ++i) pc::WaitForKey(1);
        return pc::InKey();
    }

    void SetSize(int columns, int rows) {
        // The structure takes rows first, the reverse of this helper's arguments. The pixel sizes
        // are given as 0, unknown.
        winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
        ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
    }

    int master_ = -1, slave_ = -1;
    termios before_{};
    std::unique_ptr<pc::FrontEnd> frontEnd_;
};

TEST_F(TtyOnPty, RawWhileRunningShowsScreenRestoresOnShutdown) {
    std::string start = Output();
    EXPECT_NE(start.find("\x1b[?1049h"), std::string::npos);
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_, &raw), 0);
    // Keys must arrive at once and unechoed, and Enter must stay a carriage return, which the key
    // decoder takes for Enter.
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(raw.c_iflag & ICRNL, 0u);

    Terminal term(25, 80);
    // The start output goes in first because Present may send only what differs from it.
    term.Feed(start);
    pc::Color(11, 1);
    pc::Cls();
    pc::Locate(5, 5);
    pc::Print(pc::Utf8ToCp437("Grüße ░▒▓"));
    frontEnd_->Present(pc::TakePicture());
    term.Feed(Output());
    ExpectShowsScreen(term);

    frontEnd_->Shutdown(0);
    // The slave is still open after Shutdown, so the marker can follow the closing sequences:
    // leaving the alternate screen and showing the cursor again.
    std::string end = Output();
    EXPECT_NE(end.find("\x1b[?1049l"), std::string::npos);
    EXPECT_NE(end.find("\x1b[?25h"), std::string::npos);
    termios after{};
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_EQ(after.c_oflag, before_.c_oflag);
}

TEST_F(TtyOnPty, KeysArriveAsBiosKeysAndF12TakesAScreenshot) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zemro-tty-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    pc::SetScreenshotFolder(folder.string());

    Type("\x1b[2;5~");
    // A key without a character is read as a zero byte and its code: 0x92 is 146, Ctrl+Ins. The
    // length is given because the string starts with a zero.
    EXPECT_EQ(NextKey(), std::string("\0\x92", 2));
    Type("\xc3\xa9");
    EXPECT_EQ(NextKey(), "\x82");
    Type("\x1b");
    EXPECT_EQ(NextKey(), "\x1b");
    // F12 and q are sent together. Getting q as the next key shows that F12 was taken by the front
    // end and not passed on.
    Type("\x1b[24~q");
    EXPECT_EQ(NextKey(), "q");
    EXPECT_FALSE(pc::KeyReady());
    EXPECT_FALSE(std::filesystem::is_empty(folder));

    pc::SetScreenshotFolder("");
    std::filesystem::remove_all(folder);
}

TEST_F(TtyOnPty, SmallTerminalShowsNoticeThenRedrawsWhenEnlarged) {
    // Drops the start output, so that the small emulator sees only what follows the resize.
    Output();
    SetSize(60, 20);
    pc::Color(14, 4);
    pc::Cls();
    pc::Print("hidden for now");
    frontEnd_->Present(pc::TakePicture());
    Terminal small(20, 60);
    small.Feed(Output());
    // The rows are joined without a separator, so the phrase is found as long as it stands
    // unbroken on one row.
    std::string all;
    for (int row = 0; row < 20; ++row) all += small.RowText(row, 60);
    EXPECT_NE(all.find("Terminal is 60x20;"), std::string::npos) << all;

    // Presented while only the notice can show. The front end must not count this change as drawn,
    // or it would be missing after the enlargement.
    pc::Locate(10, 10);
    pc::Print("changed while small");
    frontEnd_->Present(pc::TakePicture());
    SetSize(80, 25);
    frontEnd_->Present(pc::TakePicture());
    // A fresh emulator knows nothing of earlier output, so the comparison passes only if the whole
    // screen is drawn again.
    Terminal term(25, 80);
    term.Feed(Output());
    ExpectShowsScreen(term);
}

TEST_F(TtyOnPty, GraphicsTurnToSixelsWhenTheTerminalAnswersWithThem) {
    Output();
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
    pc::FillBox(100, 100, 300, 200, 12);
    frontEnd_->Present(pc::TakePicture());
    std::string blocks = Output();
    // Before any answer the picture goes out as blocks, with no ESC P, which would begin a sixel
    // image.
    EXPECT_NE(blocks.find("\u2580"), std::string::npos);
    EXPECT_EQ(blocks.find("\x1bP"), std::string::npos);

    // The 4 after the leading class number announces sixels.
    Type("\x1b[?62;4;22c");
    frontEnd_->Wait(20);  // returns once the answer has arrived
    // The picture has not changed, yet it has to be sent again in the new form.
    frontEnd_->Present(pc::TakePicture());
    SixelImage image = DecodeSixel(Output());
    EXPECT_GT(image.width, 0);
    EXPECT_EQ(image.height, image.width * 3 / 4);
    EXPECT_FALSE(pc::KeyReady());  // the answer is no key
}

TEST_F(TtyOnPty, SixelsStayWithinTheLargestImageTheTerminalDraws) {
    EXPECT_NE(Output().find("\x1b[?2;1;0S"), std::string::npos);  // the front end asks
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeEga640x350));
    // Both answers come in one write, the size limit ahead of the announcement of sixels, so the
    // limit is known when the first image is sent.
    Type("\x1b[?2;0;320;200S\x1b[?62;4;22c");
    frontEnd_->Wait(20);  // returns once the answers have arrived
    frontEnd_->Present(pc::TakePicture());
    SixelImage image = DecodeSixel(Output());
    // The height limit decides: 200 * 4 / 3 = 266, and 266 * 3 / 4 = 199.
    EXPECT_EQ(image.width, 266);  // not 512 as the 640x400 terminal would take
    EXPECT_EQ(image.height, 199);
    EXPECT_FALSE(pc::KeyReady());  // the answers are no keys

    // A terminal may have answered with its window's size: after a resize it is asked again.
    raise(SIGWINCH);
    frontEnd_->Wait(0);  // takes the resize (and its wake-up, so the next wait is for the answer)
    EXPECT_NE(Output().find("\x1b[?2;1;0S"), std::string::npos);
    Type("\x1b[?2;0;2000;2000S");
    frontEnd_->Wait(20);
    frontEnd_->Present(pc::TakePicture());
    image = DecodeSixel(Output());
    // The new limit is larger than the terminal, so the window decides again: 24 rows of 16 pixels
    // make 384, and 384 * 4 / 3 = 512.
    EXPECT_EQ(image.width, 512);
    EXPECT_EQ(image.height, 384);
}

// A fatal signal puts the terminal back before the process ends.
// The front end's clock, set by the test; a wait never waits.
class SetClock : public pc::TtyClock {
public:
    double Seconds() override { return now; }
    // The timeout asked for is ignored and only input already there is reported, so time passes
    // for the front end only when a test changes now.
    int Poll(pollfd* fds, nfds_t count, double) override { return poll(fds, count, 0); }
    double now = 0;
};

// Counts the waiting bytes without taking them, which shows whether the front end has read its
// input.
int UnreadBytes(int fd) {
    int unread = 0;
    EXPECT_EQ(ioctl(fd, FIONREAD, &unread), 0);
    return unread;
}

// A long operation checks its trap keys after every step. The terminal is read at most
// once a millisecond of the front end's clock, and an Esc typed meanwhile is served.
TEST(TtyTrapChecks, ReadTheTerminalAtMostOnceAMillisecond) {
    int master = -1, slave = -1;
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    pc::ResetMachine();
    SetClock clock;
    std::string error;
    std::unique_ptr<pc::FrontEnd> tty = pc::MakeTtyFrontEndOn(slave, slave, error, &clock);
    ASSERT_TRUE(tty) << error;
    int served = 0;
    pc::DefineTrapKey(15, 0, pc::kScanEsc);
    pc::SetTrapHandler(15, [&served] { ++served; });
    pc::TrapKeyOn(15);
    // The two halves of a check: PollTrapInput takes in typed keys, and ServeTrapKeys runs the
    // handler that counts.
    const auto check = [&] {
        tty->PollTrapInput();
        pc::ServeTrapKeys();
    };

    check();  // reads the terminal: nothing typed yet
    ASSERT_EQ(write(master, "\x1b", 1), 1);
    // Waits until the byte has reached the slave side. Otherwise the check at half a millisecond
    // could find nothing there and prove nothing.
    pollfd typed{slave, POLLIN, 0};
    ASSERT_GT(poll(&typed, 1, 10000), 0) << "the typed byte never arrived";
    // Half a millisecond after the read at 0 is too soon, so the byte must stay unread; at 2
    // milliseconds it is taken.
    clock.now = 0.0005;
    check();
    EXPECT_EQ(UnreadBytes(slave), 1);
    clock.now = 0.002;
    check();  // reads an ESC that may begin a sequence
    EXPECT_EQ(UnreadBytes(slave), 0);
    EXPECT_EQ(served, 0);
    // The jump of a second stands for the pause that tells a single Esc from the start of a
    // sequence.
    clock.now = 1;
    check();  // nothing followed it: the Esc key
    EXPECT_EQ(served, 1);

    // The front end goes before the descriptors it works on are closed.
    tty.reset();
    pc::ResetMachine();
    close(master);
    close(slave);
}

TEST(TtyFatalSignal, PutsTheTerminalBack) {
    int master = -1, slave = -1;
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    termios before{};
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    // The signal has to end a process, so a child takes it and the parent looks at the terminal
    // they share.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto frontEnd = pc::MakeTtyFrontEndOn(slave, slave, error);
        // The exit codes tell the failures apart: 3 means no front end could be made, 4 that the
        // process outlived the signal. _exit keeps the child from running the test program's own
        // exit work.
        if (!frontEnd) _exit(3);
        raise(SIGTERM);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Restoring the terminal and then exiting normally would not do: the parent must see a death
    // by SIGTERM itself.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    termios after{};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);

    // Written after the child has ended, so whatever the child sent while dying stands before the
    // marker.
    ASSERT_EQ(write(slave, kMarker.data(), kMarker.size()), static_cast<ssize_t>(kMarker.size()));
    std::string got;
    while (got.find(kMarker) == std::string::npos) {
        pollfd fd{master, POLLIN, 0};
        ASSERT_GT(poll(&fd, 1, 20000), 0);
        char buffer[4096];
        ssize_t n = read(master, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_NE(got.find("\x1b[?1049l"), std::string::npos);
    close(master);
    close(slave);
}

}  // namespace
