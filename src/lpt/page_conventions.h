// What the printouts share about pages: the fill to the page depth, the page-number
// line and the pages-sent row on the screen; and the line end of their text files.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

// (pageDepth - pageLineCount) line feeds, or none when the page is that full already.
std::string PageFill(int pageDepth, int pageLineCount);

// "- n -" after leadingSpaces blanks; no line end.
std::string PageNumberLine(int page, int leadingSpaces);

// Appends a line of a text file: the line, then CR LF.
void AddLine(std::string& text, std::string_view line);

// One character 1 per page, centred on the row, in the current colours.
void ShowPagesToSend(int row, int pages);

// Overwrites page `page` (1-based) of that row with character 2.
void MarkPageSent(int row, int pages, int page);

}  // namespace zemro
