// Screen dumps of the headless front end: NAME.txt, NAME.attr and NAME.png.
#pragma once

#include <filesystem>
#include <string>

namespace pc {

// Writes the monitor picture as it stands into `folder`:
//   NAME.txt   the text rows as UTF-8, trailing blanks cut, one line per row;
//   NAME.attr  the attribute of every cell as two hex digits, one line per row;
//   NAME.png   the picture as the monitor shows it (blinking text in its visible phase).
// In the graphics modes the text files hold the characters the text calls wrote there
// (blank where nothing was written); the pixels are in the PNG only.
// Each file appears whole or not at all. False with a one-line `error` on failure.
bool WriteScreenDump(const std::filesystem::path& folder, const std::string& name,
                     std::string& error);

}  // namespace pc
