// The pickers every feature chooses its files with: the list picker that browses names
// in columns, the file picker over a locality's annual files and databases, the year
// picker of data entry, and the name of the next database to build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/name_list.h"

namespace zemro {

// A list of names for ListPicker. The names are shown at their rows and columns; the
// order values say which entry stands at each display position.
struct PickerListRecord {
    NameTable names = NameTable(1);  // entry 0 is the header slot; entries 1..n the names
    int16_t rowsPerColumn = 4;       // the jump of Left and Right
    int16_t shownWidth = 8;          // how many characters of each name are shown
    // On entry the mode: 0 tick several (Space toggles), any other value choose one, a
    // negative value also allows Tab. On exit the result: the index of the entry chosen
    // (or highlighted on Tab), -1 after Esc; a tick list keeps its mode.
    int16_t modeResult = 1;
    int16_t firstPosition = 1;  // display position highlighted first (0 taken as 1);
                                // on exit the position highlighted last
    int16_t filesFound = -1;    // set by FilePicker: how many files its listing found,
                                // -1 when it stopped before listing

    int Count() const { return static_cast<int>(names.size()) - 1; }
};

// The picker's list of names and ticks, as FilePicker leaves it.
extern PickerListRecord PickerList;

// The file handed from menus and pickers to the features: "MNOQ1993.ZMS", "MNOQ00ZM.DBS".
extern std::string FileNameText;

// The years of the database FilePicker took last, from its year count and year bytes.
extern std::vector<int16_t> DatabaseYearList;

// Browses the list until Enter, Esc or (when allowed) Tab. RunFlag is set after a choice
// (in a tick list: after Enter with at least one entry ticked) and clear otherwise.
void ListPicker(PickerListRecord& list);

// File picker modes (the value given to FilePicker, before its MOD 4).
inline constexpr int kTickAnnualFiles = 0;
inline constexpr int kChooseAnnualFile = 1;
inline constexpr int kChooseAnnualFileNotInDatabase = 2;
inline constexpr int kChooseDatabase = 3;

// Chooses among the current locality's files. mode MOD 4 picks the kind above; a negative
// mode leaves out the hints on how to build a database when there is none; a mode above 3
// makes Esc in an annual-file list read "ENTER A NEW YEAR". heading is the question shown
// over a single-choice list. A database chosen is left in FileNameText (with ".DBS") and
// DatabaseYearList; annual files in PickerList (names without ".ZMS", newest first, with
// their ticks and the result). RunFlag is clear when nothing was chosen.
void FilePicker(int mode, std::string_view heading);

// The year choice of data entry: a year from the list of existing annual files or typed
// in. On success WorkingYear is the year, FileNameText Locality + year + ".ZMS" and RunFlag
// is set.
void YearPicker();

}  // namespace zemro
