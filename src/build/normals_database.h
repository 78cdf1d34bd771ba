// "Create a built-up database." of the graph menu: a database typed in from a published
// list of normal daily lows and highs, for any locality.
#pragma once

namespace zemro {

// The locality and its next free database name, the range and list of years, the
// caption and credit line, the 365 normals on the data-entry screen (in a scratch file
// CODEBA$E.RAW of the data directory), then the smoothing levels and the saved file.
// Settings are as before afterwards, except a caption or credit line the user changed,
// which becomes the default of new graphs. No scratch file outlives the operation: one
// left by an earlier run that was killed is removed first.
void BuildDatabaseFromNormals();

}  // namespace zemro
