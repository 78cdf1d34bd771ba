// Headless front end: a key script, a virtual clock, dumps of the screen and a sound log.
#pragma once

#include <memory>
#include <string>

#include "pc/machine/machine.h"

namespace pc {

struct HeadlessOptions {
    std::string keysFile;  // key script; empty: no keys
    std::string dumpDir;   // where <dump NAME> and final.* go; empty: no dumps
    std::string soundLog;  // one line per tune; empty: none
    double linger = 30;    // virtual seconds of waiting for a key that cannot come
};

// nullptr with a one-line `error` when the script is malformed or a file cannot be used.
std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd(const HeadlessOptions& options, std::string& error);

}  // namespace pc
