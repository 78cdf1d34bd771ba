// The program's documents on the screen, on paper and in a text file.
#pragma once

#include <string>

#include "show/manuscript.h"

namespace zemro {

// Opens the document at `position` of DocumentList (from 0) from ProgramDirectory, or,
// for a negative position, the introduction from the current directory in the
// monochrome colours, and runs the viewer until Esc. 0 after Esc, -1 when the manuscript
// was missing, damaged or memory was short.
int ShowDocument(int position);

// Prints the document after asking: pageCount is the printed page count, negative when
// the document has no contents entries. Shown on rows 20..25 of the viewer.
void PrintDocument(int pageCount, const ManuscriptDocument& doc);

// Writes the first lineCount lines of the document as INTRO.DOC (a stem ending in "FWD")
// or LEARN.DOC (in "TUT") in the current directory, after asking. Shown on rows 22..25.
void ExportDocument(const std::string& stem, int lineCount, const ManuscriptDocument& doc);

}  // namespace zemro
