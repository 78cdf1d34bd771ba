// A built-up database as a text file: the caption and credit line, the four sections of
// 366 days and the years, written whole through a temporary file.
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/pickers.h"
#include "lpt/page_conventions.h"
#include "lpt/program_notice.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "show/database_text.h"
#include "show/day_table.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int kPromptRow = 8;
constexpr int kSectionsRow = 9;
constexpr int kSectionsColumn = 38;
constexpr int kDaysRow = 10;
constexpr int kDaysColumn = 10;
constexpr int kDaysPerMark = 6;
constexpr char kToWrite = pc::kWhiteSmilingFace;
constexpr char kWritten = pc::kBlackSmilingFace;

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The question before writing; true when the user goes on.
bool ConfirmFiling(const std::string& path) {
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:Withdraw");
    pc::ShowCursor(true);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(6, "The file will reflect " + UnitWord() + " values.");
    const bool exists = pc::FileExists(path);
    int column = 0;
    if (exists) {
        ShowMessage(kPromptRow, "File " + path + " already exists!  Overwrite it? [Y/N] ", column);
        pc::Beep();
    } else {
        ShowMessage(kPromptRow, "Continue? [Y/N]: ", column);
        SoundCue(kClick);
    }
    pc::Locate(kPromptRow, column);
    int16_t escAllowed = -1;
    const bool yes = AskYesNo(escAllowed) != 0;
    ShowMessage(0, "");
    PrintAt(25, 2, std::string(14, ' '));
    return yes;
}

// The old file stays in place: it is read-only, open or not a file, or the drive is
// read-only. Any other failure (a full disk) happened while writing the new one.
bool OldFileUnchangeable(int error) {
    return error == pc::kPathFileAccessError || error == pc::kPermissionDenied ||
           error == pc::kFileAlreadyOpen;
}

// The lines of section s, marking every sixth day on the days row.
void AddSection(std::string& text, int s) {
    AddLine(text, "");
    AddLine(text, SectionFileLabel(s) + " averages follow:");
    AddLine(text, "    Day   Low   High  Median " + UnitSign());
    const char mark = s % 2 == 0 ? kWritten : kToWrite;
    pc::Locate(kDaysRow, kDaysColumn);
    for (int d = 1; d <= 366; ++d) {
        const DayValues& day = DayTable[s][d];
        AddLine(text, FormatUsing("#  ###  ###.#  ###.#  ###.#", 2 * s + 1, d, day.Low, day.High,
                                  day.Median));
        if (d % kDaysPerMark == 0) pc::Print(std::string(1, mark));
    }
    PrintAt(kSectionsRow, kSectionsColumn + s, std::string(1, kWritten));
}

}  // namespace

std::string DatabaseTextFileName(const std::string& databaseName) {
    std::string name = databaseName;
    if (name.size() >= 12) name[11] = UnitLetter(DataUnit())[0];
    return name;
}

void FileDatabase() {
    const std::string name = FileNameText;
    const std::string outputName = DatabaseTextFileName(name);
    const std::string path = DataDirectory + outputName;
    ShowTitleScreen();
    PrintCentred(4, "The file will be approximately 45K long.");
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(3, "Create ASCII file " + outputName + " from database " + name + ".");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(7, 27);
    const DayTableLoad load = LoadDayTable();
    if (load == DayTableLoad::Withdrawn) RunFlag = -1;
    if (load != DayTableLoad::Loaded) return;
    PrintAt(7, 1, std::string(80, ' '));
    PrintAt(8, 1, std::string(80, ' '));
    const bool existed = pc::FileExists(path);
    if (!ConfirmFiling(path)) return;

    pc::ShowCursor(false);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    ShowMessage(kPromptRow, "Creating " + path + ".");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(kSectionsRow, kSectionsColumn, std::string(4, kToWrite));
    PrintAt(kDaysRow, kDaysColumn, std::string(366 / kDaysPerMark, kToWrite));

    std::string text;
    AddLine(text, TrimmedRight(std::string(ProgramVersionLine)));
    AddLine(text, Settings.Caption.Trimmed());
    AddLine(text, Settings.CreditLine.Trimmed());
    AddLine(text, "Temperatures are given in degrees " + UnitWord() + ".");
    AddLine(text, " -99 degrees represents a non-temperature.");
    for (int s = 0; s < 4; ++s) AddSection(text, s);
    AddLine(text, "");
    AddLine(text, "Years represented in this database:");
    for (const int16_t year : DayTableYears) AddLine(text, FormatUsing("####", year));

    // Written whole through a temporary file: the old file stays until the new one is
    // complete, so a full disk or a crash never leaves half of one.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    const int error = pc::ReplaceFile(path, bytes);
    Pause(0.25f);
    PrintAt(kSectionsRow, 1, std::string(80, ' '));
    PrintAt(kDaysRow, 1, std::string(80, ' '));
    if (error != pc::kDosOk) {
        ShowMessage(0, "");
        pc::Beep();
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        if (existed && OldFileUnchangeable(error)) {
            PrintCentred(kPromptRow, "Cannot access " + path + ". Press any key. ");
        } else {
            PrintCentred(kPromptRow, "Cannot write " + path + ": " + pc::DosErrorText(error) + ".");
            PrintCentred(kSectionsRow, "Press any key. ");
        }
        WaitForAnyKey();
        return;
    }
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(kSectionsRow, "DONE!");
    Pause(0.75f);
}

}  // namespace zemro
