/*
 * Brings a new locality into being, and supplies the code-entry screen that naming a built-up
 * database shares with it. ShowLocalityCodeScreen draws the prompt and rules, and ReadLocalityCode
 * then reads into that same prompt, so both must be given the same use. OriginateLocality goes
 * from code to year to a Yes/No question, and creates the annual file only after a Yes. The new
 * code becomes the current locality once that file has been created, and the entry screen then
 * opens on it.
 */
#include "elic/originate_locality.h"

#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "edit/code_field.h"
#include "edit/year_prompt.h"
#include "elic/annual_file_creation.h"
#include "elic/entry_screen.h"
#include "pc/dos/dos.h"
#include "pc/machine/clock.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/centre_text.h"
#include "util/check_year.h"
#include "util/locality_box.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int R = kCodeScreenRow;  // the working row of the screen

// Where the code field stands: its prompt, and how many characters of the prompt follow
// the field's four columns.
struct CodePrompt {
    std::string text;
    int after;
};

CodePrompt PromptOf(LocalityCodeScreen use) {
    if (use == LocalityCodeScreen::Originate) return {"Enter a unique locality name:    ", 0};
    // The conversion makes every character one byte, so text.size() counts screen columns. The 8
    // characters after the field are the two dots and "ZM.DBS".
    return {pc::Utf8ToCp437("Enter a new or existing locality name:     ∙∙ZM.DBS"), 8};
}

// Works back from the end of the centred prompt. The originating prompt has 33 characters and
// nothing after the field, so the field starts 29 columns into it; the other has 51 with 8 after,
// so 51 - 8 - 4 = 39 columns in.
int FieldColumn(const CodePrompt& prompt) {
    const int length = static_cast<int>(prompt.text.size());
    return CentreColumn(length) + length - prompt.after - 4;
}

void PrintLines(int row, int column, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) PrintAt(row++, column, line);
}

// A refusal on row R + 2 until a key is pressed.
void Refuse(const std::string& text) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(R + 2, text);
    SoundCue(kClick);
    WaitForAnyKey();
    ShowMessage(0, "");
}

// Looks for annual files alone: a code that has only a database still counts as new.
bool HasAnnualFile(const std::string& code) {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles(DataDirectory + AnnualFilePattern(code), entries);
    return !entries.empty();
}

void ShowValidYears() {
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(R + 4, "Valid years: 1795 - 2050.");
}

// A year of 1795..2050 typed for the code; false on Esc (RunFlag clear).
bool ReadYear(const std::string& code, int& year) {
    ShowValidYears();
    const std::string prompt =
        "Enter some year for which you have daily temperatures: " + code + "    ";
    pc::Color(ScreenColours.PromptColour);
    // The prompt ends in four blanks, and the year is typed over them.
    const int fieldColumn = PrintCentred(R + 2, prompt) + static_cast<int>(prompt.size()) - 4;
    YearPrompt field(R + 2, fieldColumn);
    field.accept = [](int16_t value) {
        const int accepted = CheckYear(R + 4, value, 0);
        // The check is given the same row as the line of valid years, so that line is printed
        // again whatever the outcome.
        ShowValidYears();
        return accepted != 0;
    };
    // No extra key ends this prompt, so a false from AskYear below can be taken as Esc.
    field.key = [](int16_t) {
        SoundCue(kAlert);
        return false;
    };
    int16_t value = static_cast<int16_t>(pc::Today().year);
    if (!AskYear(field, value)) return false;
    year = value;
    return true;
}

}  // namespace

void ShowLocalityCodeScreen(LocalityCodeScreen use) {
    const bool originate = use == LocalityCodeScreen::Originate;
    ShowTitleScreen();
    if (R > 6) ShowLocalityBox(4, ScreenColours.BrightColour);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(R - 2, originate ? "ORIGINATE A LOCALITY" : "Create a built-up database.");
    pc::Color(ScreenColours.PromptColour);
    PrintCentred(R, PromptOf(use).text);

    pc::Color(ScreenColours.TextColour);
    if (originate) {
        PrintLines(
            18, 15,
            {"Each locality name must:", "   1) be unique.", "   2) be four characters long.",
             "   3) begin with a letter.", "   4) consist of letters and numbers only.",
             "Locality name USER is reserved for program parameters."});
    } else {
        PrintLines(19, 9,
                   {"The locality name must:", "   1) be four characters long.",
                    "   2) begin with a letter.", "   3) consist of letters and numbers only.",
                    "Filenames beginning with USER are reserved for program parameters."});
        // The box fills rows 13 to 18 when R is 10, which is why the rules above start on row 19.
        // Moving R means moving them too.
        DrawBox(R + 3, 4, R + 8, 77, 1);
        pc::Color(ScreenColours.PromptColour);
        PrintLines(R + 4, 6,
                   {"Continue this process if you intend to create a built-up database from",
                    "given historical data.  That is, you have a list of 'normal' highs and",
                    "lows for each day of the year and you wish to enter it as the database",
                    "for this locality."});
    }
    pc::Color(ScreenColours.HintColour);
    PrintAt(25, 2, "<Esc>:WITHDRAW");
}

bool ReadLocalityCode(LocalityCodeScreen use, std::string& code) {
    const int column = FieldColumn(PromptOf(use));
    int cursorColumn = column;
    std::string text;
    for (;;) {
        int16_t done = 0;
        CodeField(R, column, cursorColumn, text, "    ", done);
        if (RunFlag == 0) return false;
        // The cheap tests come first, so the directory is searched only for a complete code that
        // is not reserved.
        if (text.size() < 4) {
            Refuse("Invalid name.  Press any key. ");
        } else if (text == ReservedLocality) {
            Refuse(text + " is a reserved name (see below).  Press any key. ");
        } else if (use == LocalityCodeScreen::Originate && HasAnnualFile(text)) {
            Refuse(text + " is not a unique locality name.  Press any key.");
        } else {
            // The caller's code is written only on acceptance; after Esc it keeps its old value.
            code = text;
            return true;
        }
        // The text stays for correcting; typing from the start replaces it.
        cursorColumn = column;
    }
}

void OriginateLocality() {
    ShowLocalityCodeScreen(LocalityCodeScreen::Originate);
    std::string code;
    if (!ReadLocalityCode(LocalityCodeScreen::Originate, code)) return;
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    // This line has 38 characters against the prompt's 33, and both are centred on row R, so it
    // covers the prompt and the typed code completely.
    PrintCentred(R, "Locality name " + code + " is, indeed, unique.");

    int year = 0;
    if (!ReadYear(code, year)) return;

    // Code and year make up the file name, as in "MNOQ1993.ZMS" for MNOQ and 1993.
    const std::string name = AnnualFileName(code, year);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(R + 4, "Am about to create a file named " + name + ".   OK? (Y/N): ");
    int16_t noEsc = 0;
    if (AskYesNo(noEsc) == 0) return;

    // SetYearCalendar takes no argument, so WorkingYear must hold the new year before the call.
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    ShowMessage(0, "");
    if (!CreateAnnualFileOrReport(R + 4, DataDirectory + name)) return;
    // Reached only when the file was created; after a No or a failed creation the previous
    // locality stays current.
    Settings.Locality = code;
    CurrentLocalityText = code;
    EntryScreen(DataDirectory + name);
}

}  // namespace zemro
