// A document on paper: each line with the paper movement of its print code, pages ended
// by page breaks and numbered from the second page on, and a count of the lines yet to
// send on the viewer's bottom row.
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "lpt/page_conventions.h"
#include "lpt/printer_channel.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/documents.h"
#include "util/deadline.h"
#include "util/name_list.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {
namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kQuestionRow = 21;  // the question, the channel's messages and faults
constexpr int kCountColumn = 29;
constexpr int kPageDepth = 61;
constexpr int16_t kPageBreak = 99;

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Lines of paper a record takes (0: not printed), as the count of lines to send has it.
int LinesToSend(int16_t code) {
    if (code >= 1 && code <= 30) return code;
    if (code <= -1 && code >= -30) return -code + 1;
    if (code <= -31 && code >= -60) return -code - 30;
    if (code == kPageBreak) return 1;
    return 0;
}

void BlankRow(int row) { PrintAt(row, 2, std::string(78, ' ')); }

void BlankBottomRow() {
    pc::Color(kBlack, kLightGrey);
    BlankRow(25);
}

void ShowLinesToSend(int lines) {
    pc::Color(kBlack, kLightGrey);
    PrintAt(25, kCountColumn, FormatUsing("####", lines));
}

// The notice and the question; true when the user goes on.
bool ConfirmPrintout(int pageCount) {
    const int pages = std::abs(pageCount);
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(20, 2, std::string(78, pc::kAlmostEqualTo));
    for (int row = 21; row <= 24; ++row) BlankRow(row);
    BlankBottomRow();
    PrintCentred(25, "<Esc=withdraw>");

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    const std::string words =
        pages >= 1 && pages <= 99 ? NumberInWords(pages, false) : std::to_string(pages);
    PrintCentred(22, pages == 1 ? "The printout will be one page long."
                                : "The printout will be " + words + " pages long.");
    if (pageCount > 0) PrintCentred(23, "The table of contents will be renumbered accordingly.");
    if (pages > 1) PrintCentred(24, "Turn off your printer's skip-over-perf feature, if need be.");

    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    const std::string question = "Continue? [Y/N] : ";
    pc::Locate(kQuestionRow,
               PrintCentred(kQuestionRow, question) + static_cast<int>(question.size()));
    pc::ShowCursor(true);
    int16_t escAllowed = -1;
    const bool yes = AskYesNo(escAllowed) != 0;
    pc::ShowCursor(false);
    // The channel's messages come on this row next, shorter than the question.
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    BlankRow(kQuestionRow);
    return yes;
}

class DocumentPrintout {
public:
    DocumentPrintout(const ManuscriptDocument& doc, int16_t channel, int last, int toSend)
        : doc_(doc), channel_(channel), last_(last), toSend_(toSend) {}

    // Sends records 1..L; false when the user withdrew after a fault.
    bool Run() {
        for (int i = 1; i <= last_; ++i) {
            const ManuscriptLine& record = doc_.lines[static_cast<std::size_t>(i)];
            const int16_t code = record.code;
            if (code == kPageBreak && Blank(record.text)) {
                ++sent_;
                if (!EndPage(i)) return false;
                continue;
            }
            int feeds = LinesToSend(code);
            if (feeds == 0) continue;
            if (code <= -1 && code >= -60) feeds = (std::abs(code) - 1) % 30 + 1;
            const std::string text = Blank(record.text) ? "" : " " + PrinterText(record.text);
            std::string bytes;
            if (code <= -1 && code >= -30) {
                bytes = "\r" + std::string(feeds, '\n') + text + "\r\n";
                ++feeds;
            } else if (code <= -31) {
                bytes = "\r" + std::string(feeds, '\n') + text;
            } else {
                bytes = text + "\r" + std::string(feeds, '\n');
            }
            if (!Send(bytes)) return false;
            pageLines_ += feeds;
            sent_ += feeds;
            if (code == kPageBreak) {
                if (!EndPage(i)) return false;
            } else {
                ShowProgress();
            }
        }
        return true;
    }

    int16_t& channel() { return channel_; }

private:
    bool Send(const std::string& bytes) { return SendOrWithdraw(bytes, channel_, kQuestionRow); }

    void ShowProgress() const {
        if (sent_ <= toSend_) ShowLinesToSend(toSend_ - sent_);
    }

    // The first page carries no number; every page but the one ending on the last line
    // is ejected with a form feed.
    bool EndPage(int record) {
        std::string bytes;
        if (page_ > 1) {
            bytes = pageLines_ < kPageDepth ? PageFill(kPageDepth, pageLines_) : "\r\n";
            bytes += PageNumberLine(page_, 37);
        }
        if (record != last_) bytes += "\r\f";
        if (!bytes.empty() && !Send(bytes)) return false;
        ++page_;
        pageLines_ = 1;
        ShowProgress();
        return true;
    }

    const ManuscriptDocument& doc_;
    int16_t channel_;
    int last_;
    int toSend_;
    int page_ = 1;
    int pageLines_ = 1;
    int sent_ = 0;
};

}  // namespace

void PrintDocument(int pageCount, const ManuscriptDocument& doc) {
    if (!ConfirmPrintout(pageCount)) return;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(kQuestionRow, 1);
    int16_t channel = OpenPrinterChannel();
    if (channel == 0) return;

    Deadline(0.4f);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    BlankRow(23);
    BlankRow(24);
    BlankBottomRow();
    PrintAt(25, 34, "lines yet to send.");

    int last = static_cast<int>(doc.lines.size()) - 1;
    while (last > 0 && doc.lines[static_cast<std::size_t>(last)].code != kPageBreak &&
           Blank(doc.lines[static_cast<std::size_t>(last)].text))
        --last;
    int toSend = 0;
    for (int i = 1; i <= last; ++i)
        toSend += LinesToSend(doc.lines[static_cast<std::size_t>(i)].code);
    ShowLinesToSend(toSend);
    while (Deadline(0) == 0) Pause(0.05f);

    DocumentPrintout printout(doc, channel, last, toSend);
    const bool finished = printout.Run();
    channel = printout.channel();
    ShowLinesToSend(0);
    if (finished && Settings.PrinterOther == 0) ResetPrinter(channel);
    ClosePrinterChannel(channel, kQuestionRow);
    Pause(0.4f);
    SoundCue(kClick);
}

}  // namespace zemro
