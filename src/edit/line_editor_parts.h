// The pieces of the line editor: its state, the screen layout, the drawing and the
// editing keys. Used by line_editor.cpp only.
#pragma once

#include <string>
#include <string_view>

namespace zemro {

struct LineEditorState {
    std::string initial;         // the text the editor started with
    std::string working;         // at most maxLength characters
    int cursor = 1;              // position A, from 1
    bool insertMode = false;     // Overtype at the start
    std::string bonepile;        // deleted characters, for re-insertion
    bool pileInsertion = false;  // insertion from the bonepile has begun
    std::string zapSlot;         // the text set aside by Ctrl+Esc
    bool afterDel = false;       // the last key was Del
};

struct LineEditorLayout {
    int row = 0;         // R, the row of the field
    int maxLength = 0;   // M
    int fieldStart = 0;  // first column of the field
    int boxLeft = 0;
    int boxRight = 0;
};

// One key as GetKey gave it.
struct EditorKey {
    int code = 0;
    bool extended = false;  // an extended key: code is its scan code
    bool trapped = false;   // a trap key: code is the trap code (146, 147, 27)
};

LineEditorLayout LayOutLineEditor(int row, int maxLength);

// The screen around the field: the current text, the heading, the box, the editing
// keys table and the key hints.
void DrawLineEditorScreen(const LineEditorLayout& layout, std::string_view label,
                          std::string_view text);

// One display cycle before a key: the line with its marked blanks, the bonepile, the
// mode and the column. Brings a cursor outside the field back to it with a click.
void ShowEditedLine(const LineEditorLayout& layout, LineEditorState& state);

// The working text becomes the initial text again, in Overtype from position 1, with
// an empty bonepile.
void RestoreInitialText(LineEditorState& state);

// Every key except those that end the editor (Esc, PgDn, Enter).
void EditLineKey(const LineEditorLayout& layout, LineEditorState& state, const EditorKey& key);

}  // namespace zemro
