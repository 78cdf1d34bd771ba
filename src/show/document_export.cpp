// A document as a plain text file in the current directory: INTRO.DOC for the
// introduction, LEARN.DOC for the instruction, one line per document line.
#include <string>
#include <vector>

#include "core/temperature.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/documents.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {
namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: the sizes are unsigned, so the subtraction would wrap round
    // for a text shorter than the tail.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The file's lines: a blank, the 78 characters with the triangle 16 as ">" and the empty
// contents fields (code 0) as blanks, then carriage return and line feed. Print codes
// are not applied.
std::vector<uint8_t> ExportText(int lineCount, const ManuscriptDocument& doc) {
    std::vector<uint8_t> bytes;
    // Records count from 1 and entry 0 is skipped, so doc.lines must hold at least lineCount + 1
    // entries.
    for (int i = 1; i <= lineCount; ++i) {
        bytes.push_back(' ');
        for (const char c : doc.lines[static_cast<std::size_t>(i)].text)
            bytes.push_back(c == pc::kBlackRightPointer ? '>'
                            : c == '\0'                 ? ' '
                                                        : static_cast<uint8_t>(c));
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void ShowOnBottomRow(const std::string& text) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(25, text);
}

void BlankBottomRow() {
    // The colours stay set afterwards; ShowOnBottomRow sets its own before it prints.
    pc::Color(kBlack, kLightGrey);
    PrintAt(25, 2, std::string(78, ' '));
}

}  // namespace

// The end of the stem picks the name: ZM2DFWD gives INTRO.DOC, ZM2DTUT gives LEARN.DOC, and
// another stem keeps its own name with .DOC added. A file already there, or a No to the question,
// ends the call with nothing written.
void ExportDocument(const std::string& stem, int lineCount, const ManuscriptDocument& doc) {
    const bool introduction = EndsWith(stem, "FWD");
    const bool instruction = EndsWith(stem, "TUT");
    const std::string name = introduction ? "INTRO.DOC" : instruction ? "LEARN.DOC" : stem + ".DOC";
    if (pc::FileExists(name)) {
        ShowOnBottomRow(" " + name + " already exists. Press any key. ");
        SoundCue(kClick);
        WaitForAnyKey();
        return;
    }

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(22, 2, std::string(78, '~'));
    PrintAt(23, 2, std::string(78, ' '));
    PrintAt(24, 2, std::string(78, ' '));
    // About 80 bytes a line, in thousands.
    const std::string size = "The file will be approximately " +
                             std::to_string(RoundHalfEven(static_cast<float>(lineCount) / 12.5f)) +
                             "K long.";
    // ExportText turns the empty contents fields into blanks, hence the notice for these two
    // documents. It takes row 24 and moves the size up to row 23.
    if (introduction || instruction) {
        PrintCentred(24, "The table of contents will be void of page numbers.");
        PrintCentred(23, size);
    } else {
        PrintCentred(24, size);
    }

    const std::string question = "   Create text file " + name + "? [Y/N]:    ";
    ShowOnBottomRow(question);
    // Puts the cursor on the first of the question's four closing blanks, just after the colon.
    // For INTRO.DOC the question has 41 characters and starts at column 21, so the cursor goes to
    // 21 + 41 - 4 = 58.
    pc::Locate(25,
               41 - static_cast<int>(question.size()) / 2 + static_cast<int>(question.size()) - 4);
    int16_t escAllowed = -1;
    if (AskYesNo(escAllowed) == 0) return;

    // The next message is shorter than the question, whose ends would otherwise still show on both
    // sides.
    BlankBottomRow();
    ShowOnBottomRow(" Creating ASCII file " + name + ". ");
    // The whole text is built in memory before the file is touched. An error is shown until a key
    // is pressed; success returns without a further message.
    const int error = pc::ReplaceFile(name, ExportText(lineCount, doc));
    if (error != pc::kDosOk) {
        BlankBottomRow();
        ShowOnBottomRow(" Unable to create " + name + ": " + pc::DosErrorText(error) +
                        ". Press any key. ");
        SoundCue(kClick);
        WaitForAnyKey();
    }
}

}  // namespace zemro
