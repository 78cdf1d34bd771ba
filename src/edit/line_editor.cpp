/*
 * Runs the editing loop: show the line, read a key, then either leave or pass the key to
 * EditLineKey, which changes the one LineEditorState that the display reads on the next round. The
 * caller's text is assigned in a single place, after a yes to the keep question. Leaving by Esc,
 * PgDn, a no or an unchanged Enter does not touch it.
 */
#include "edit/line_editor.h"

#include <cstdint>

#include "edit/line_editor_parts.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr float kRestoredLineShown = 0.75f;  // seconds the restored line stays before leaving

constexpr std::string_view kKeepQuestion = " Keep this revision? (Y/N) ";

EditorKey ReadEditorKey(const LineEditorLayout& layout, const LineEditorState& state) {
    pc::Locate(layout.row, layout.fieldStart + state.cursor - 1);
    pc::ShowCursor(true);
    std::string text;
    EditorKey key;
    const int length = GetKey(text, key.code);
    pc::ShowCursor(false);
    // A length of 2 with text is an extended key, and without text a trap key. Otherwise both
    // flags stay false and code is read as a character.
    key.extended = length == 2 && !text.empty();
    key.trapped = length == 2 && text.empty();
    return key;
}

// Asks whether the revised line is kept; true for yes.
bool KeepRevision(const LineEditorLayout& layout) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(layout.row + 3, 1);
    pc::Print(std::string(80, ' '));
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    pc::Locate(layout.row + 1, CentreColumn(static_cast<int>(kKeepQuestion.size())));
    pc::Print(kKeepQuestion);
    int16_t noEsc = 0;
    return AskYesNo(noEsc) != 0;
}

}  // namespace

void LineEditor(int row, int maxLength, std::string& text, std::string_view label) {
    const LineEditorLayout layout = LayOutLineEditor(row, maxLength);
    LineEditorState state;
    // Only the part that fits is edited and compared; the caller's longer text stays whole unless
    // a revision is kept.
    state.initial = text.substr(0, static_cast<std::size_t>(layout.maxLength));
    state.working = state.initial;
    DrawLineEditorScreen(layout, label, state.initial);

    for (;;) {
        ShowEditedLine(layout, state);
        const EditorKey key = ReadEditorKey(layout, state);
        // The flags must be tested with the code: Ctrl+Esc comes as trap code 27, the same number
        // as Esc, and would otherwise withdraw instead of zapping.
        const bool withdraw = (!key.extended && !key.trapped && key.code == kKeyEsc) ||
                              (key.extended && key.code == kKeyPgDn);
        if (withdraw) {
            if (state.working != state.initial) {
                RestoreInitialText(state);
                ShowEditedLine(layout, state);
                Pause(kRestoredLineShown);
            }
            return;
        }
        if (!key.extended && !key.trapped && key.code == kKeyEnter) {
            if (state.working == state.initial) return;
            // With the cursor at the end, the first trailing blank is shown without a dot. Going
            // back to 1 marks it too, so the question is asked over the line as it would be kept.
            if (state.cursor != 1) {
                state.cursor = 1;
                ShowEditedLine(layout, state);
            }
            if (KeepRevision(layout)) text = state.working;
            return;
        }
        EditLineKey(layout, state, key);
    }
}

}  // namespace zemro
