// The document viewer: 23 lines a screen page, moved by the arrow and page keys, with
// the printout and the text file a key away.
#include <string>

#include "core/shared_state.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/document_list.h"
#include "show/documents.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"

namespace zemro {
namespace {

// ShowDocument turns a list position into a stem and a path, has LoadManuscript fill the global
// Manuscript, and hands it to RunViewer, which redraws the text and takes one key at a time until
// Esc. The place in the document is a single number, the line on the top row, and the page number
// is worked out from it. The contents fields hold screen pages while the viewer shows them, so
// printing and exporting swap them and then put them back.
constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kFirstTextRow = 2;
constexpr int kPageIndicatorColumn = 55;
constexpr const char* kIntroductionStem = "ZM2DFWD";

std::string Trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void ShowKeyLine() {
    pc::Color(kBlack, kLightGrey);
    PrintAt(25, 3,
            pc::Utf8ToCp437("<↓↑> <PgDn PgUp> <End Home> <P=Printout> <F=File>") +
                std::string(17, ' ') + "<Esc=EXIT>");
}

void BlankKeyRow() {
    pc::Color(kBlack, kLightGrey);
    PrintAt(25, 2, std::string(78, ' '));
}

void ShowViewerFrame() {
    pc::Color(kBlack, kLightGrey);
    pc::Cls();
    ShowKeyLine();
    pc::Color(ScreenColours.BackgroundColour, kLightGrey);
    // The lower half of each block takes the text area's background colour and the upper half
    // stays grey, so the text area seems to begin in mid-row.
    PrintAt(1, 2, std::string(78, pc::kLowerHalfBlock));
}

void ShowLines(const ManuscriptDocument& doc, int first) {
    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    for (int row = 0; row < kScreenPageLines; ++row)
        PrintAt(kFirstTextRow + row, 2, doc.lines[static_cast<std::size_t>(first + row)].text);
}

void ShowPageIndicator(int page, int pages) {
    pc::Color(kBlack, kLightGrey);
    PrintAt(25, kPageIndicatorColumn,
            "Pg " + std::to_string(page) + " of " + std::to_string(pages) + " ");
}

// The viewer's keys on a document of `pages` screen pages, until Esc.
void RunViewer(const std::string& stem, ManuscriptDocument& doc) {
    const int records = RecordCount(doc.lineCount);
    const int pages = (records - 1) / kScreenPageLines + 1;
    // Records are a multiple of 23, so a full page can be read from here: 50 lines give 69
    // records, 3 pages and a last top line of 47, with rows 47 to 69 all present.
    const int lastFirst = kScreenPageLines * (pages - 1) + 1;
    int first = 1;
    int shownPage = 0;
    for (;;) {
        ShowLines(doc, first);
        const int page = (first + kScreenPageLines - 1) / kScreenPageLines;
        if (page != shownPage) {
            ShowPageIndicator(page, pages);
            shownPage = page;
        }
        const Key key = GetKey();
        if (key.IsChar(kKeyEsc)) return;
        if (key.length == 2) {
            switch (key.code) {
                case kKeyDown: ++first; break;
                case kKeyUp: --first; break;
                case kKeyPgDn: first = kScreenPageLines * page + 1; break;
                case kKeyPgUp:
                    first = (first - 1) % kScreenPageLines == 0 ? kScreenPageLines * (page - 2) + 1
                                                                : kScreenPageLines * (page - 1) + 1;
                    break;
                case kKeyHome: first = 1; break;
                case kKeyEnd: first = lastFirst; break;
                default: break;
            }
            if (first < 1) first = 1;
            if (first > lastFirst) first = lastFirst;
        } else if (key.IsChar('F') || key.IsChar('f')) {
            BlankKeyRow();
            FillTocPageNumbers(0, doc);
            ExportDocument(stem, doc.lineCount, doc);
            FillTocPageNumbers(1, doc);
            ShowKeyLine();
            // Pages count from 1, so 0 matches none and the indicator is drawn again on the
            // rewritten key row.
            shownPage = 0;
        } else if (key.IsChar('P') || key.IsChar('p')) {
            const int entries = FillTocPageNumbers(2, doc);
            // The sign tells PrintDocument that no entry has a screen page above 0.
            PrintDocument(entries == 0 ? -doc.printedPages : doc.printedPages, doc);
            FillTocPageNumbers(1, doc);
            ShowKeyLine();
            shownPage = 0;
        }
    }
}

}  // namespace

int ShowDocument(int position) {
    std::string stem;
    std::string path;
    if (position >= 0) {
        if (position >= static_cast<int>(DocumentList.size())) return -1;
        stem = Trimmed(DocumentList[static_cast<std::size_t>(position)].stem);
        path = ProgramDirectory + stem + ".MAN";
    } else {
        // Set before loading, because LoadManuscript already draws with these colours.
        Monochrome = -1;
        SetScreenColours();
        stem = kIntroductionStem;
        path = stem + ".MAN";
    }
    if (LoadManuscript(path) == 0) return -1;
    FillTocPageNumbers(1, Manuscript);
    ShowViewerFrame();
    RunViewer(stem, Manuscript);
    Manuscript = ManuscriptDocument{};
    return 0;
}

}  // namespace zemro
