// The colours menu of the graph screen: choosing the colour scheme and editing the
// colour of each colour role with a live preview on the whole graph.
#pragma once

namespace zemro {

// Runs the colours menu over the graph on the screen and returns whether anything
// changed: ColourScheme differs from its value at opening or a GraphPalette entry
// differs from the one at opening. On leaving, the menu area is put back, the scheme
// line erased and the palette of the scheme in force applied. The item selected last is
// kept in the graph's options (ColoursMenuItem). Without enough free memory for its
// saved screen areas it only says so and returns false.
bool RunColoursMenu();

// The colour editor strip for menu item 1..12 drawn from row topRow down (49 rows),
// working on the open colours menu's working copy of the palette: r/g/b raise a level,
// R/G/B lower it, digits type an EGA colour number, Backspace takes the last digit away,
// Del goes back to the value at the start; each change is shown at once through the
// palette. Enter stores the value in GraphPalette; Esc withdraws, restoring the working
// entry. The caller takes the strip off the screen afterwards.
void EditRoleColour(int item, int topRow);

// The small simulated graph (grid, 65-degree and freezing lines, a random median walk
// and bars) in the menu column, from row 2 down to bottomRow - 1.
void DrawSampleGraph(int bottomRow);

}  // namespace zemro
