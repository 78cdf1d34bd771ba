// A dot-matrix printer of the two emulations the programs drive (IBM and Epson), as
// far as the programs use them: it turns the raw bytes of a print job into pages of
// characters.
//
// - ESC @ resets the printer (best quality); ESC O (no skip over the perforation) changes
//   nothing here; ESC I n (IBM: n 0 draft, 2 or 3 best) and ESC x n (Epson: 0 draft, 1
//   best) set the quality of the characters that follow.
// - CR returns the carriage; LF feeds one line; FF ends the page (the carriage returns
//   too). A page is 66 lines (6 lines an inch on 11-inch paper): the line feed past the
//   last line starts the next page. A line holds 80 columns (10 characters an inch on an
//   8-inch carriage); a character past column 80 wraps to the next line. BS steps back
//   one column, HT goes to the next multiple of 8.
// - Bytes 32..255 print as code page 437. A character printed over another on the same
//   line (after a CR) takes its place, a blank never does.
// - Other escape sequences are skipped by the length rules of the two emulations and
//   counted, as are the control codes that are not acted on; nothing of them is printed.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

inline constexpr int kPrinterColumns = 80;
inline constexpr int kPrinterPageLines = 66;

struct PrintedCell {
    char32_t ch = U' ';
    bool draft = false;
};

using PrintedLine = std::array<PrintedCell, kPrinterColumns>;

struct PrintedPage {
    std::array<PrintedLine, kPrinterPageLines> lines{};
};

// Takes each page as soon as it is complete: at its form feed, at the feed past its last
// line, or at the end of the job.
using PageHandler = std::function<void(const PrintedPage&)>;

class PrinterEmulator {
public:
    // The pages are kept until Finish.
    PrinterEmulator() = default;
    // The pages go to `onPage` as they are completed, so that a long job is never held
    // whole.
    explicit PrinterEmulator(PageHandler onPage) : onPage_(std::move(onPage)) {}

    // Takes more bytes of the job; an escape sequence may be split across calls.
    void Feed(std::string_view bytes);

    // Ends the job: a page with anything on it, or fed into, that no form feed ended
    // counts as the last page. Returns the pages kept (none with a page handler). The
    // emulator is then empty for a new job.
    std::vector<PrintedPage> Finish();

    // Escape sequences and control codes skipped so far.
    std::size_t Skipped() const { return skipped_; }

private:
    void Print(unsigned char byte);
    void Control(unsigned char byte);
    void Escape(unsigned char byte);
    void LineFeed();
    void FormFeed();
    PrintedPage& Page();
    void EndPage();

    PageHandler onPage_;
    std::vector<PrintedPage> pages_;  // the completed pages, without a handler
    PrintedPage page_;
    bool pageOpen_ = false;  // page_ has been printed on or fed into
    int line_ = 0;
    int column_ = 0;
    bool draft_ = false;
    std::size_t skipped_ = 0;

    // An escape sequence being read: its bytes so far (SequenceComplete says when it ends).
    std::vector<unsigned char> escape_;
    bool inEscape_ = false;
};

}  // namespace pc
