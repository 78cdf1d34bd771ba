// Bunched manuscripts: the program's documents as stored in the .MAN files, and the
// document they hold once read.
//
// A manuscript is a text part of physical lines, each ended by carriage return and line
// feed, then a trailer, then the number q of document lines as a 16-bit little-endian
// integer in the last two bytes. Runs are "bunched" into three bytes c, n, 255:
//   c = 22, n 127..254   "- " repeated n - 126 times
//   c = 11, n 129..254   (text part only) the line stands for n - 128 + 1 blank lines
//   any other c          c repeated n - 124 times (n 125..254)
// The un-bunched trailer holds, for q lines: q indentation bytes (48 + leading spaces),
// q print-code bytes (128 + code), 25 bytes of contents screen pages (48 + page each,
// ended by 0), 25 bytes of contents printout pages (the same) and 48 + the printed page
// count.
//
// The file comes from disk and is checked against these rules as it is read: a file that
// breaks them is refused with the fault and the document line where it was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zemro {

inline constexpr int kManuscriptWidth = 78;  // characters of a document line
inline constexpr int kScreenPageLines = 23;  // document lines on one screen page
inline constexpr int kContentsMaxEntries = 24;
inline constexpr int kContentsLastLine = 31;  // entries are looked for in lines 1..31
// Longest line that un-bunching may produce: the era's longest string.
inline constexpr std::size_t kLongestBunchedLine = 255;
// Most document lines a manuscript may hold: records are numbered by 16-bit integers.
inline constexpr int kMostManuscriptLines = 32000;

// One document line: its print code and its 78 characters (CP437), indentation included.
struct ManuscriptLine {
    int16_t code = 0;
    std::string text = std::string(kManuscriptWidth, ' ');
};

// One contents entry: its screen and printout pages and where its "><" page field is
// (line 1..31 and column 1..77 of that line's text; 0 when no field was found).
struct TocEntry {
    int16_t screenPage = 0;
    int16_t printoutPage = 0;
    int16_t line = 0;
    int16_t column = 0;
};

struct ManuscriptDocument {
    int lineCount = 0;                  // q
    std::vector<ManuscriptLine> lines;  // records 1..q rounded up to 23; index 0 unused
    std::vector<TocEntry> contents;     // entries 1..; index 0 unused
    int printedPages = 0;
    // For the progress row: lines per mark, the marks the text part gave (a mark for
    // every stored line whose number is a multiple of the step) and the trailer's size.
    int progressStep = 1;
    int progressMarks = 0;
    std::size_t trailerBytes = 0;
};

// The document of the viewer, filled by LoadManuscript.
extern ManuscriptDocument Manuscript;

// q rounded up to a whole number of screen pages.
int RecordCount(int lineCount);

// Lines per progress mark: the smallest k >= 1 with q div k <= 76.
int ProgressStep(int lineCount);

enum class ManuscriptFault {
    None,
    Truncated,       // the file ends before its last document line, or is too short
    Empty,           // q is 0
    TooLong,         // q is more than kMostManuscriptLines
    BadCode,         // a bunching code with a count that gives no repetitions
    RunOverflow,     // un-bunching makes a line longer than kLongestBunchedLine
    TooManyLines,    // blank lines of a line run past line q
    MissingTrailer,  // the trailer is absent, short or longer than its q lines need
    Oversized,       // the file is longer than LongestManuscriptBytes(q)
    BadIndentation,  // an indentation byte below 48 or of a whole line or more
    BadContents,     // contents pages without their ending 0, or below 0
};

struct ManuscriptCheck {
    ManuscriptFault fault = ManuscriptFault::None;
    int line = 0;  // the document line where the fault was found; 0 for the trailer
};

// The fault in words, one line of at most 78 characters.
std::string ManuscriptFaultText(const ManuscriptCheck& check);

// Un-bunches one physical line (textPart) or the trailer into `out`. A blank-lines code
// makes `out` a blank line and advances `counter` by n - 128; the records of those lines
// are left blank. `limit` is the longest result allowed (RunOverflow beyond it).
ManuscriptFault UnbunchLine(std::string_view bunched, std::string& out, int& counter, bool textPart,
                            std::size_t limit = kLongestBunchedLine);

// q from the last two bytes; -1 when the file has fewer than two bytes.
int ManuscriptLineCount(const std::vector<uint8_t>& bytes);

// The longest file a manuscript of q lines may be: each line a physical line of at most
// three bytes for every character it un-bunches to (a code of three bytes stands for one
// character or more) and its CR LF, the trailer bunched no looser, then q.
uint64_t LongestManuscriptBytes(int lineCount);

// What the length of a file and the q of its last two bytes (-1 when it has fewer) tell
// before the rest is read: Truncated, Empty, TooLong, Oversized or None.
ManuscriptCheck CheckManuscriptLength(uint64_t length, int lineCount);

// Reads a whole manuscript into the document; on a fault the document is left empty.
ManuscriptCheck ParseManuscript(const std::vector<uint8_t>& bytes, ManuscriptDocument& doc);

// Writes the page fields of the contents entries in lines 1..30: mode 1 the screen pages,
// mode 2 the printout pages (right-aligned in two characters), mode 0 two characters of
// code 0. Returns the number of entries with a screen page above 0.
int FillTocPageNumbers(int mode, ManuscriptDocument& doc = Manuscript);

// The screen-facing reader: "not found" and "not enough memory" messages, the progress
// row, and the fault message for a damaged file. -1 when the document was loaded into
// Manuscript, 0 after the user has been told why not.
int LoadManuscript(const std::string& path);

}  // namespace zemro
