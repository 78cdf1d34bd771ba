// The opening steps of the graph screen that gather its data: the current year of a
// database built on the spot, and the loading of a database file with its current year.
#pragma once

#include <cstdint>
#include <vector>

namespace zemro {

// Built on the spot, on the text screen: the years ticked in PickerList (newest first)
// into years, the user's choice of the current year among them, BasisYears and the
// options of a new graph. With a single year it explains why a graph needs more and
// withdraws. False, with RunFlag clear, when there is no graph to show.
bool ChooseCurrentYear(std::vector<int16_t>& years);

// An existing database or the sample graph, on the text screen: reads the database file
// and the current year's annual file named in GraphScreen, Esc withdrawing meanwhile.
// A file that cannot be read is reported. False, with RunFlag clear, when there is no
// graph to show.
bool LoadGraphFiles();

// Built on the spot, on the graph screen: sums the basis years and computes the
// smoothing levels, Esc withdrawing meanwhile. An annual file that cannot be read is
// reported on the status row. False, with RunFlag clear, when there is no graph.
bool BuildGraphTables(const std::vector<int16_t>& years);

}  // namespace zemro
