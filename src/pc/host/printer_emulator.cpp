// The printer emulator: control codes, escape sequences and the page of 66 lines by 80
// columns.
#include "pc/host/printer_emulator.h"

#include <algorithm>

#include "pc/machine/cp437.h"

namespace pc {
namespace {

constexpr unsigned char kEsc = 27;

// Parameter bytes of the escape sequences with a fixed length (command byte after ESC,
// then the count); commands not listed take none.
struct FixedLength {
    unsigned char command;
    unsigned char parameters;
};
constexpr FixedLength kFixedLengths[] = {
    {'I', 1},  {'x', 1}, {'-', 1}, {'W', 1}, {'3', 1}, {'A', 1}, {'J', 1}, {'N', 1}, {'Q', 1},
    {'l', 1},  {'S', 1}, {'t', 1}, {'R', 1}, {'k', 1}, {'p', 1}, {'U', 1}, {'!', 1}, {'/', 1},
    {'a', 1},  {'q', 1}, {'r', 1}, {'w', 1}, {'j', 1}, {'i', 1}, {'s', 1}, {'%', 1}, {'_', 1},
    {'\\', 2}, {'$', 2}, {'e', 2}, {'f', 2}, {'X', 2}, {':', 3},
};

std::size_t Word(const std::vector<unsigned char>& s, std::size_t at) {
    return s[at] + 256u * s[at + 1];
}

// Whether the bytes after ESC make up a whole sequence, by the length rules of the two
// emulations: fixed parameters, a count and that many data bytes (bit images and the
// extended commands), or a list ended by a byte 0 (tab stops).
bool SequenceComplete(const std::vector<unsigned char>& s) {
    if (s.empty()) return false;
    switch (s[0]) {
        case 'K':
        case 'L':
        case 'Y':
        case 'Z':  // bit image: nL nH, then n bytes
            return s.size() >= 3 && s.size() >= 3 + Word(s, 1);
        case '*': {  // bit image of mode m: nL nH columns of 1 (8-dot) or 3 (24-dot) bytes
            if (s.size() < 4) return false;
            const std::size_t perColumn = s[1] >= 32 ? 3 : 1;
            return s.size() >= 4 + perColumn * Word(s, 2);
        }
        case '(':
        case '[':  // extended command: a letter, nL nH, then n bytes
            return s.size() >= 4 && s.size() >= 4 + Word(s, 2);
        case 'B':
        case 'D':
        case 'b':  // tab stops up to a byte 0 (at most 32 of them)
            return s.size() >= 2 && (s.back() == 0 || s.size() > 34);
        case 'C':  // page length in lines (n) or, after a 0, in inches (0 n)
            return s.size() >= 2 && (s[1] != 0 || s.size() >= 3);
        default:
            for (const FixedLength& f : kFixedLengths) {
                if (f.command == s[0]) return s.size() >= 1u + f.parameters;
            }
            return true;
    }
}

}  // namespace

PrintedPage& PrinterEmulator::Page() {
    if (!pageOpen_) {
        page_ = PrintedPage();
        pageOpen_ = true;
    }
    return page_;
}

void PrinterEmulator::EndPage() {
    if (onPage_) onPage_(page_);
    else pages_.push_back(page_);
    pageOpen_ = false;
}

void PrinterEmulator::LineFeed() {
    Page();
    if (++line_ < kPrinterPageLines) return;
    line_ = 0;  // the paper is at the top of the next page, which is still empty
    EndPage();
}

void PrinterEmulator::FormFeed() {
    Page();
    EndPage();
    line_ = 0;
    column_ = 0;
}

void PrinterEmulator::Print(unsigned char byte) {
    if (column_ >= kPrinterColumns) {  // the carriage is full: go on at the next line
        column_ = 0;
        LineFeed();
    }
    PrintedCell& cell = Page().lines[line_][column_++];
    if (byte == ' ') return;
    cell.ch = Cp437ToUnicode(byte);
    cell.draft = draft_;
}

void PrinterEmulator::Control(unsigned char byte) {
    switch (byte) {
        case '\r': column_ = 0; break;
        case '\n': LineFeed(); break;
        case '\f': FormFeed(); break;
        case '\b':
            if (column_ > 0) --column_;
            break;
        case '\t': column_ = std::min(kPrinterColumns, (column_ / 8 + 1) * 8); break;
        default: ++skipped_;
    }
}

void PrinterEmulator::Escape(unsigned char byte) {
    escape_.push_back(byte);
    if (!SequenceComplete(escape_)) return;
    inEscape_ = false;
    const unsigned char command = escape_[0];
    if (command == '@') {
        draft_ = false;
    } else if (command == 'I') {  // IBM: 0 draft, 2 (or 3) best; also as digits
        draft_ = (escape_[1] & 2) == 0;
    } else if (command == 'x') {  // Epson: 0 draft, 1 best; also as digits
        draft_ = (escape_[1] & 1) == 0;
    } else if (command != 'O') {  // skip-over-perforation is off anyway
        ++skipped_;
    }
    escape_.clear();
}

void PrinterEmulator::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (inEscape_) {
            Escape(byte);
        } else if (byte == kEsc) {
            inEscape_ = true;
        } else if (byte < 32 || byte == 127) {
            Control(byte);
        } else {
            Print(byte);
        }
    }
}

std::vector<PrintedPage> PrinterEmulator::Finish() {
    if (inEscape_) ++skipped_;  // a sequence cut short by the end of the job
    if (pageOpen_) EndPage();
    std::vector<PrintedPage> pages = std::move(pages_);
    PageHandler onPage = std::move(onPage_);
    const std::size_t skipped = skipped_;
    *this = PrinterEmulator();
    onPage_ = std::move(onPage);
    skipped_ = skipped;
    return pages;
}

}  // namespace pc
