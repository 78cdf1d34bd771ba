// The full-screen line editor: insert and overtype, word moves, a bonepile of deleted
// characters, zap/unzap of the whole text and restoration of the text it started with.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

// Edits text on row `row` in a field of maxLength characters (7 or fewer are taken as 8,
// 77 or more as 76), with `label` naming the line in the prompts ("title", "credit
// line"). text (CP437) is replaced only when the user keeps a revision.
void LineEditor(int row, int maxLength, std::string& text, std::string_view label);

}  // namespace zemro
