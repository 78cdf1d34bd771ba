// "Build a database.": a new built-up database of the current locality from the annual
// files the user ticks, through the tentative graph that saves it.
#pragma once

namespace zemro {

// Checks for EGA graphics and a free database number, lets the user tick the annual
// files, then opens the graph screen on them; each case in which nothing can be built
// is explained. LastMenuItem becomes 3 when the graph screen ran to its end.
void BuildDatabaseFromYears();

}  // namespace zemro
