// The manuscript writer: turns a document's readable source into a bunched manuscript
// (.MAN), the format the program's document viewer reads.
//
// Source format: plain UTF-8 text, one document line per source line, every character one
// the PC's code page 437 can show. A line may hold 78 characters, its indentation
// included. Marks, each on a line of its own, starting in the first column:
//
//   .heading TEXT   a heading: the line TEXT, printed after two blank lines, and an entry
//                   of the table of contents (at most 24)
//   .contents       the table of contents: one line per heading, its title, a dotted
//                   leader and the page field "><" that the viewer fills with the page
//                   (it must end within the first 30 lines of the document)
//   .page           a page break on paper: a blank line with print code 99
//   .screen         the next line is shown on the screen but not printed (code 0)
//   .code N         the next line gets print code N (1..30, -1..-60 or 99)
//   .# TEXT         a remark, not part of the document
//   ..TEXT          a line that begins with ".TEXT"
//
// Every other line is a document line printed with code 1 (the line, then a carriage
// return and a line feed). Leading blanks are the line's indentation, kept in the
// trailer; trailing blanks are dropped. Printed pages are kept to 60 lines: where a page
// would run over, the last plainly printed line before it ends the page (code 99), and a
// heading never starts within its last few lines. On the screen a heading that would
// stand on the last line of a page (23 lines) is moved to the next by a blank line that
// is not printed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zemro {

// One document line: its text in CP437 with its leading blanks, and its print code.
struct DocumentLine {
    std::string text;
    int16_t code = 1;
};

// A line's runs bunched into codes: "- " pairs (22), and runs of four or more of one
// character (not 11, 22 or 255). A line holding a 255 cannot be bunched.
std::string BunchRuns(std::string_view text);

// The whole manuscript file for these lines, contents pages and printed page count.
// The lines' indentation must be below 78 and their texts free of bytes 10, 13 and 255.
std::vector<uint8_t> BunchDocument(const std::vector<DocumentLine>& lines,
                                   const std::vector<int>& screenPages,
                                   const std::vector<int>& printoutPages, int printedPages);

struct WrittenManuscript {
    std::vector<uint8_t> bytes;  // empty on an error
    std::string error;           // "line N: what is wrong", or what is wrong with the whole
};

// Reads the marked-up source and bunches it.
WrittenManuscript WriteManuscript(std::string_view source);

}  // namespace zemro
