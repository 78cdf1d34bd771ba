// The status line centred on the bottom row of the graph screen: what graph is shown.
#pragma once

#include <string_view>

namespace zemro {

enum class StatusKind {
    SampleGraph,        // the sample graph that sets the options of new graphs
    ExistingDatabase,   // a built-up database read from its file
    TentativeDatabase,  // built on the spot, not saved yet
    NewDatabase,        // built on the spot and saved
};

// Writes the status of the graph: "Built-up database " + databaseFile + "." for an
// existing database; "Tentative" or "New" + " database " + NewDatabaseFile + "." for one
// built on the spot; the sample graph's notice. Its length is kept for ClearStatusLine.
void DrawStatusLine(StatusKind kind, std::string_view databaseFile = {});

// Blanks the status text last written.
void ClearStatusLine();

}  // namespace zemro
