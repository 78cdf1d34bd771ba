// The graph screen: the interactive histograph of a built-up database, of a database
// being built from annual files, or of the sample graph that sets the options of new
// graphs; and the ways the main menu and the options reach it.
#pragma once

#include <string_view>

namespace zemro {

// Runs the whole graph screen and comes back in 80x25 text mode. The kind of graph
// comes from the argument, compared in capitals:
//  - empty: a database built on the spot from the annual files ticked in PickerList;
//    the user picks the current year among them, and saving writes NewDatabaseFile;
//  - "USER": the sample graph, USERPREF.ZMS with USER1992.ZMS in ProgramDirectory;
//  - anything else (the current Locality): the database named by FileNameText with the
//    annual file chosen in PickerList as the current year, both in DataDirectory.
// RunFlag is clear afterwards when the user withdrew or the graph could not be shown.
void OpenGraphScreen(std::string_view kind);

// The main menu's F2: whether the database graphed last and its current year are
// still there (LastDatabaseFile, LastDatabaseYear), with EGA graphics and the data
// drive ready. With act set it opens that graph, or, when it is not available, says so
// on row 25 and clears RunFlag.
bool RecallLastDatabase(bool act);

// "Graphic parameters.": the sample graph, after the EGA, drive and file checks.
void ShowSampleGraph();

}  // namespace zemro
