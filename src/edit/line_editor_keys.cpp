/*
 * Applies one key to the LineEditorState: EditLineKey sorts it by kind (trap, plain, extended) and
 * calls the helper that changes the text, the cursor or the bonepile. Positions count from 1, and
 * the helpers keep the cursor between 1 and the text length plus 1. On a full line that can be one
 * column past the field; ShowEditedLine brings it back, so it has to run between two keys.
 */
#include <algorithm>

#include "edit/line_editor_parts.h"
#include "util/keys.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

int Length(const LineEditorState& state) { return static_cast<int>(state.working.size()); }

// Turns a position from 1 into a string index, so position must be at least 1; 0 would wrap round
// to a huge index.
std::size_t Index(int position) { return static_cast<std::size_t>(position - 1); }

void EmptyPile(LineEditorState& state) {
    state.bonepile.clear();
    state.pileInsertion = false;
}

// A cursor move ends an insertion from the bonepile, and the pile with it.
void EndPileInsertion(LineEditorState& state) {
    if (state.pileInsertion) EmptyPile(state);
}

void TypeCharacter(LineEditorState& state, int maxLength, char c) {
    const int length = Length(state);
    int& a = state.cursor;
    if (!state.insertMode) {
        if (length < maxLength) {
            if (a <= length) state.working[Index(a)] = c;
            else state.working += c;
            ++a;
        } else {
            // The index is inside the text only because the display has already pulled the cursor
            // back: the 8th character typed into a field of 8 leaves it at 9, and the next display
            // returns it to 8.
            state.working[Index(a)] = c;  // a full line: replace without advancing
        }
        return;
    }
    // With 5 characters in a field of 8, position 3 inserts and position 6 appends. With 8
    // characters neither branch applies, so insert mode is switched off and the next key
    // overtypes.
    if (a <= length && length < maxLength) {
        state.working.insert(Index(a), 1, c);
        ++a;
    } else if (a > length) {
        state.working += c;
        ++a;
    } else {
        state.insertMode = false;  // the line is full: the key is not taken
        SoundCue(kClick);
    }
}

void Backspace(LineEditorState& state) {
    int& a = state.cursor;
    if (a == 1) {
        SoundCue(kClick);
        return;
    }
    state.working.erase(Index(a - 1), 1);
    --a;
    if (state.pileInsertion) EmptyPile(state);
}

void DeleteToBonepile(LineEditorState& state) {
    // A Del after re-insertion has begun starts a new pile instead of adding to what is left of
    // the old one.
    if (state.pileInsertion) EmptyPile(state);
    if (state.cursor <= Length(state)) {
        state.bonepile += state.working[Index(state.cursor)];
        state.working.erase(Index(state.cursor), 1);
    }
    state.afterDel = true;
}

void InsertFromBonepile(LineEditorState& state, int maxLength) {
    if (Length(state) >= maxLength) {
        SoundCue(kClick);
        return;
    }
    if (state.bonepile.empty()) return;
    // Characters leave the pile from the front, in the order they were deleted: Del twice on "abc"
    // piles up "ab", and two insertions give "a", then "b".
    state.working.insert(Index(state.cursor), 1, state.bonepile.front());
    state.bonepile.erase(0, 1);
    ++state.cursor;
    state.pileInsertion = true;
}

// A non-empty line is set aside (replacing what was set aside before); an empty line
// gets the set-aside text back.
void ZapOrUnzap(LineEditorState& state) {
    // One swap serves both directions. "AB" with "X" set aside leaves "AB" in the slot, and the
    // "X" that came back is cleared; an empty line with "AB" set aside gets "AB" and leaves the
    // slot empty.
    std::swap(state.working, state.zapSlot);
    if (!state.zapSlot.empty()) state.working.clear();
    // The cursor stays where it was while that is within the text or right after it;
    // past an emptied line it comes back to the line's end, so typing lands where it shows.
    state.cursor = std::min(state.cursor, Length(state) + 1);
}

// True when position is the blank just before a word. The upper bound guarantees a character after
// it, and the unsigned cast keeps CP437 characters above 127 from comparing as negative.
bool StartsWord(const std::string& text, int position) {
    return position >= 1 && position < static_cast<int>(text.size()) &&
           text[Index(position)] == ' ' &&
           static_cast<unsigned char>(text[Index(position + 1)]) > ' ';
}

// In "AB CD" from position 1 the blank is found at 3 and the cursor goes to 4. Without a further
// word it goes right after the text.
void WordRight(LineEditorState& state) {
    const int length = Length(state);
    for (int i = state.cursor + 1; i < length; ++i) {
        if (StartsWord(state.working, i)) {
            state.cursor = i + 1;
            return;
        }
    }
    state.cursor = length + 1;
}

void WordLeft(LineEditorState& state) {
    for (int i = state.cursor - 1; i >= 1; --i) {
        // The second test skips the word the cursor already begins. In "AB CD" position 5 goes to
        // 4, but from 4 the blank at 3 would lead to 4 again, so the search goes on and ends at 1.
        if (StartsWord(state.working, i) && i + 1 < state.cursor) {
            state.cursor = i + 1;
            return;
        }
    }
    state.cursor = 1;
}

void MoveCursor(LineEditorState& state, int maxLength, int key) {
    const int length = Length(state);
    int& a = state.cursor;
    EndPileInsertion(state);
    switch (key) {
        case kKeyRight:
            if (a <= length && a < maxLength) ++a;
            break;
        case kKeyLeft:
            if (a > 1) --a;
            break;
        case kKeyHome: a = 1; break;
        // A full line has no column after its text, so End stops on the last character there.
        case kKeyEnd:
            if (length >= a && length < maxLength) a = length + 1;
            else if (length == maxLength && a < length) a = length;
            break;
        case kKeyCtrlRight: WordRight(state); break;
        case kKeyCtrlLeft: WordLeft(state); break;
        default: break;
    }
}

}  // namespace

// zapSlot is left alone, so a text set aside earlier can still be fetched after a restore.
void RestoreInitialText(LineEditorState& state) {
    state.working = state.initial;
    state.cursor = 1;
    EmptyPile(state);
    state.insertMode = false;
    state.afterDel = false;
}

void EditLineKey(const LineEditorLayout& layout, LineEditorState& state, const EditorKey& key) {
    const int maxLength = layout.maxLength;
    // Cleared before each key, so that only DeleteToBonepile can leave it set for the display that
    // follows.
    state.afterDel = false;

    if (key.trapped) {
        if (key.code == kKeyCtrlIns) InsertFromBonepile(state, maxLength);
        else if (key.code == kKeyCtrlDel) EmptyPile(state);
        else if (key.code == kKeyCtrlEsc) ZapOrUnzap(state);
        return;
    }
    if (!key.extended) {
        if (key.code >= 32 && key.code <= 126)
            TypeCharacter(state, maxLength, static_cast<char>(key.code));
        else if (key.code == kKeyBackspace) Backspace(state);
        else if (key.code == kKeyTab) MoveCursor(state, maxLength, kKeyCtrlRight);
        return;
    }
    switch (key.code) {
        case kKeyDel: DeleteToBonepile(state); break;
        case kKeyIns: state.insertMode = !state.insertMode; break;
        case kKeyShiftTab: MoveCursor(state, maxLength, kKeyCtrlLeft); break;
        case kKeyRight:
        case kKeyLeft:
        case kKeyHome:
        case kKeyEnd:
        case kKeyCtrlRight:
        case kKeyCtrlLeft: MoveCursor(state, maxLength, key.code); break;
        case kKeyCtrlEnd:
            // Erases from the cursor to the end, which leaves the cursor right after the remaining
            // text. What is erased here does not go to the bonepile.
            if (state.cursor <= Length(state)) state.working.erase(Index(state.cursor));
            break;
        case kKeyCtrlHome: RestoreInitialText(state); break;
        default: break;
    }
}

}  // namespace zemro
