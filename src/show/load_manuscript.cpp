// Loading a manuscript for the viewer: the messages when it cannot be shown and the
// progress row while it is read.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/manuscript.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {
namespace {

constexpr int kProgressRow = 13;
constexpr char kProgressMark = pc::kWhiteSmilingFace;

void ReportNotFound(const std::string& path) {
    pc::Locate(25, 1);
    pc::Print(std::string(40, ' '));
    pc::Color(ScreenColours.PromptColour);
    PrintCentred(22, "Manuscript " + path + " not found. Press any key.");
    SoundCue(kClick);
    WaitForAnyKey();
}

void ReportShortMemory(uint64_t freeBytes, uint64_t neededBytes) {
    SoundCue(kClick);
    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    PrintAt(11, 18, "Not enough memory to display the documentation.");
    PrintAt(13, 18,
            FormatUsing("Found ###.#K bytes available. Need  ###.#K bytes.",
                        static_cast<double>(freeBytes) / 1000,
                        static_cast<double>(neededBytes) / 1000));
    PrintAt(15, 18, "Can you remove some TSR utilities from memory? ");
    PrintAt(17, 18, "         Press any key to withdraw. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);
}

// A file that breaks the format: what is wrong with it, and a key to go back.
void ReportDamaged(const std::string& path, const ManuscriptCheck& check) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(22, "Manuscript " + path + " is damaged. Press any key.");
    pc::Color(ScreenColours.TextColour);
    PrintCentred(23, ManuscriptFaultText(check));
    SoundCue(kClick);
    WaitForAnyKey();
}

// The file name of the path without its extension, for the reading message.
std::string DocumentName(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\:");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

// The progress row as the reader leaves it: one mark per step of lines read, unwound in
// the hint colour while the trailer is read and un-bunched, then erased left to right
// while the indentation and print codes are applied.
void ShowProgress(const ManuscriptDocument& doc) {
    const int step = doc.progressStep;
    const int start = 41 - (doc.lineCount / step) / 2;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(kProgressRow, start);
    pc::Print(std::string(static_cast<std::size_t>(doc.progressMarks), kProgressMark));

    int column = start + doc.progressMarks;
    pc::Color(ScreenColours.HintColour);
    const std::size_t backSteps = doc.trailerBytes / (2 * static_cast<std::size_t>(step));
    for (std::size_t i = 0; i < backSteps && column > start; ++i) {
        --column;
        PrintAt(kProgressRow, column, std::string(1, kProgressMark));
    }
    while (column > start) {
        Pause(0.01f);
        --column;
        PrintAt(kProgressRow, column, std::string(1, kProgressMark));
    }
    pc::Color(ScreenColours.BackgroundColour);
    pc::Locate(kProgressRow, start);
    pc::Print(std::string(static_cast<std::size_t>(doc.lineCount / step), kProgressMark));
}

// The file's length and the q of its last two bytes (-1 when it has fewer), without
// reading the rest of it.
int ReadLengthAndLineCount(const std::string& path, uint64_t& length, int& q) {
    int handle = 0;
    if (const int error = pc::OpenFile(path, pc::OpenMode::Input, handle)) return error;
    length = static_cast<uint64_t>(std::max<int64_t>(pc::FileLength(handle), 0));
    std::vector<uint8_t> last(2);
    size_t got = 0;
    int error = pc::kDosOk;
    if (length >= 2) {
        error = pc::SeekFile(handle, static_cast<int64_t>(length - 2));
        if (error == pc::kDosOk) error = pc::ReadFile(handle, last.data(), last.size(), got);
    }
    const int closed = pc::CloseFile(handle);
    q = got == 2 ? ManuscriptLineCount(last) : -1;
    return error != pc::kDosOk ? error : closed;
}

}  // namespace

int LoadManuscript(const std::string& path) {
    if (!pc::FileExists(path)) {
        ReportNotFound(path);
        return 0;
    }
    ShowTitleScreen();
    uint64_t length = 0;
    int q = -1;
    if (ReadLengthAndLineCount(path, length, q) != pc::kDosOk) {
        ReportNotFound(path);
        return 0;
    }

    // The whole file is checked before the line count it ends with is trusted, so that a
    // file cut short is reported as damaged rather than as too big for the memory. Only a
    // file that can be a manuscript of its q lines is read at all.
    ManuscriptDocument doc;
    ManuscriptCheck check = CheckManuscriptLength(length, q);
    if (check.fault == ManuscriptFault::None) {
        std::vector<uint8_t> bytes;
        if (pc::ReadWholeFile(path, bytes) != pc::kDosOk) {
            ReportNotFound(path);
            return 0;
        }
        check = ParseManuscript(bytes, doc);
    }
    Manuscript = ManuscriptDocument{};
    if (check.fault != ManuscriptFault::None) {
        ReportDamaged(path, check);
        return 0;
    }
    const uint64_t needed = (static_cast<uint64_t>(RecordCount(q)) + 1) * 128;
    if (needed > pc::FreeMemory()) {
        ReportShortMemory(pc::FreeMemory(), needed);
        return 0;
    }

    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    std::string reading = "Reading and un-bunching manuscript " + DocumentName(path) + ".MAN.";
    for (char& c : reading) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    PrintCentred(12, reading);
    Manuscript = std::move(doc);
    ShowProgress(Manuscript);
    return -1;
}

}  // namespace zemro
