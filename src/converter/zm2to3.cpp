// The converter's screens and its walk over the old files of the current directory.
#include "converter/zm2to3.h"

#include <string>
#include <string_view>
#include <vector>

#include "converter/version2_files.h"
#include "core/data_file_names.h"
#include "core/database_file.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

constexpr int kLightGrey = 7;
constexpr int kBrightWhite = 15;
constexpr int kBlack = 0;
// What the run has to say about single files (a target that could not be written, years
// dropped) is listed from row 19 to row 24, one note a row, through both phases. When
// there are more notes than rows, the last row says how many more there were.
constexpr int kFirstNoteRow = 19;
constexpr int kLastNoteRow = 24;
constexpr int kNoteColumn = 21;

struct RunNotes {
    int count = 0;             // notes so far
    int unlisted = 0;          // notes counted on the last row instead of listed
    bool onlyFailures = true;  // whether the unlisted notes are all failures
};

void At(int row, int column, std::string_view text) {
    pc::Locate(row, column);
    pc::Print(text);
}

void BlankRows(int first, int last) {
    for (int row = first; row <= last; ++row) At(row, 1, std::string(pc::kTextColumns, ' '));
}

// A number as the era's number text: a leading blank for the sign.
std::string NumberText(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// "CREATED&..." with the count in the "&" place.
std::string WithCount(std::string_view text, int count) {
    std::string out(text);
    out.replace(out.find('&'), 1, NumberText(count));
    return out;
}

// Discards keys typed ahead and waits for the next one.
std::string WaitForNewKey() {
    pc::FlushKeys();
    std::string key;
    while ((key = pc::InKey()).empty()) pc::WaitForKey(-1);
    return key;
}

bool OldYearLength(uint64_t bytes) { return bytes == kOldYearBytes || bytes == kOldLeapYearBytes; }

bool Ignored(std::string_view name) {
    const std::string_view code = name.substr(0, 4);
    return code == "MNOQ" || code == "XAMP";
}

void ShowNoteLine(int row, std::string line) {
    line.resize(pc::kTextColumns - kNoteColumn + 1, ' ');
    At(row, kNoteColumn, line);
}

// Lists a note, or counts it on the last row once the rows are full.
void AddNote(RunNotes& notes, const std::string& line, bool failure) {
    const int rows = kLastNoteRow - kFirstNoteRow + 1;
    const int index = notes.count++;
    if (index < rows) {
        ShowNoteLine(kFirstNoteRow + index, line);
        notes.onlyFailures = failure;  // of the note on the last row, should more follow
        return;
    }
    // The note on the last row joins the count, with this one.
    notes.unlisted = notes.count - (rows - 1);
    notes.onlyFailures = notes.onlyFailures && failure;
    ShowNoteLine(kLastNoteRow, "... AND" + NumberText(notes.unlisted) + " MORE" +
                                   (notes.onlyFailures ? " NOT WRITTEN." : "."));
}

// A target that could not be written (its progress rows are blanked first); it is not
// counted and the run goes on.
void ShowWriteFailure(RunNotes& notes, const std::string& name) {
    AddNote(notes, "UNABLE TO WRITE " + name + ".", true);
}

bool StartScreen() {
    pc::Color(kLightGrey, kBlack);
    pc::Cls();
    At(2, 38, "ZM2TO3");
    pc::Color(kBrightWhite);
    At(4, 16, "This utility creates ().ZMS files from ().WEA files");
    At(5, 39, "and");
    At(6, 24, "()00ZM.DBS files from ()BASE.DAT files.");
    At(8, 13, "THE OLD FILES WILL NOT BE ERASED.  THAT IS LEFT UP TO YOU.");
    At(9, 32, "~~~");
    At(10, 15, "FILES BEGINNING WITH \"MNOQ\" OR \"XAMP\" WILL BE IGNORED.");
    At(12, 6, "THIS UTILITY MUST BE IN THE DIRECTORY WITH THE ().WEA & ()BASE.DAT FILES.");
    At(13, 19, "~~~~");
    At(14, 18, "PRESS \"Y\" TO CONTINUE.  ANY OTHER KEY TO QUIT. ");
    pc::ShowCursor(true);
    const std::string key = WaitForNewKey();
    return key == "Y" || key == "y";
}

void ConvertYearlyFiles(RunNotes& notes) {
    BlankRows(12, 14);
    std::vector<pc::DirEntry> entries;
    pc::ListFiles("*.WEA", entries);
    int converted = 0;
    int storedMissing = 0;
    for (const pc::DirEntry& entry : entries) {
        // Only a file of a year's length is read; it is checked again once read.
        if (Ignored(entry.name) || !OldYearLength(entry.size)) continue;
        std::vector<uint8_t> old;
        int64_t length = 0;
        if (pc::ReadFileStart(entry.name, kOldLeapYearBytes, old, length) != pc::kDosOk ||
            !OldYearLength(static_cast<uint64_t>(length)))
            continue;
        // The base name, so that a short old name still gives an 8.3 name.
        const std::string target = WithAnnualExtension(entry.name.substr(0, entry.name.find('.')));
        At(12, 21, "CREATING " + target + " FROM " + entry.name);
        At(13, 22, std::string(36, '.'));
        pc::Locate(13, 22);
        const ConvertedYear year = ConvertOldYear(old, [] { pc::Print("o"); });
        if (pc::ReplaceFile(target, year.bytes) != pc::kDosOk) {
            BlankRows(12, 13);
            ShowWriteFailure(notes, target);
            continue;
        }
        ++converted;
        storedMissing += year.storedMissing;
    }
    if (converted == 0) {
        At(12, 22, "FOUND NO ().WEA FILES.");
    } else {
        At(15, 19, WithCount("CREATED& ().ZMS FILES FROM ().WEA FILES.", converted));
        if (storedMissing > 0)
            At(16, 19,
               WithCount("STORED& VALUES OUTSIDE -98 TO 156 DEGREES F AS MISSING.", storedMissing));
        At(17, 20, "()BASE.DAT FILES ARE NEXT.");
    }
    pc::Print("  PRESS ANY KEY.");
    WaitForNewKey();
}

void ConvertDatabases(RunNotes& notes) {
    BlankRows(12, 17);
    std::vector<pc::DirEntry> entries;
    pc::ListFiles("????BASE.DAT", entries);
    int converted = 0;
    for (const pc::DirEntry& entry : entries) {
        // Like a file too short to hold the statistics, one longer than any old database is
        // no database: both are passed over.
        if (Ignored(entry.name) || entry.size < kOldStatisticsBytes || entry.size > kLongestOldBase)
            continue;
        std::vector<uint8_t> old;
        int64_t length = 0;
        if (pc::ReadFileStart(entry.name, kLongestOldBase, old, length) != pc::kDosOk ||
            length < static_cast<int64_t>(kOldStatisticsBytes) ||
            length > static_cast<int64_t>(kLongestOldBase))
            continue;
        const std::string target = DatabaseFileName(entry.name.substr(0, 4), 0);
        At(12, 21, "CREATING " + target + " FROM " + entry.name);
        At(13, 39, "....");
        BaseProgress progress;
        progress.levelBegins = [](int) {
            At(14, 22, std::string(36, '.'));
            pc::Locate(14, 22);
        };
        progress.tenSlots = [] { pc::Print("o"); };
        progress.levelEnds = [](int level) { At(13, 39 + level, "o"); };
        const ConvertedBase base = ConvertOldBase(old, progress);
        if (pc::ReplaceFile(target, base.bytes) != pc::kDosOk) {
            BlankRows(12, 14);
            ShowWriteFailure(notes, target);
            continue;
        }
        ++converted;
        if (base.droppedYears > 0) {
            AddNote(notes,
                    target + " HOLDS" + NumberText(kDatabaseMaxYears) + " YEARS: DROPPED" +
                        NumberText(base.droppedYears) + " MORE.",
                    false);
        }
    }
    if (converted == 0) {
        At(12, 16, "FOUND NO ()BASE.DAT FILES.");
        pc::ShowCursor(true);
    } else {
        At(16, 4, WithCount("CREATED& ()00ZM.DBS FILES FROM ()BASE.DAT FILES.", converted));
    }
    pc::Print("  PRESS ANY KEY TO QUIT.");
    WaitForNewKey();
}

}  // namespace

int Zm2to3Main(const std::string&) {
    RunNotes notes;
    if (StartScreen()) {
        ConvertYearlyFiles(notes);
        ConvertDatabases(notes);
    }
    pc::Color(kLightGrey, kBlack);
    pc::Cls();
    return 0;
}

}  // namespace zemro
