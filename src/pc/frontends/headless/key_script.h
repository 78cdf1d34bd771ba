// The key-script language of the headless front end, parsed ahead of the run.
//
// Characters are typed as they stand (UTF-8, shown on the PC in CP437); line ends are
// ignored; `<<` is a literal `<`; `<Name>` is a key such as <Enter>, <F3> or <C-Ins>;
// `<wait N>` lets N seconds pass with no key; `<dump NAME>` writes the screen to files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/keyboard.h"

namespace pc {

struct ScriptStep {
    enum class Kind { Key, Wait, Dump } kind = Kind::Key;
    KeyEvent key;        // Key
    double seconds = 0;  // Wait
    std::string name;    // Dump: a plain file name stem (letters, digits, - _ .)
};

// Parses a whole script. On a malformed script returns false with `error` as
// "line L, column C: what is wrong" (1-based, columns counted in characters).
bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace pc
