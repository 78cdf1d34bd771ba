// The caption and credit line a host tool's command line gives a graph (--caption=TEXT,
// --credit=TEXT): one reading of both for zemro-plot in every format and for
// zemro-import --build, held to what a database can store.
#pragma once

#include <optional>
#include <string>

#include "hostcmd/command_line.h"

namespace zemro::hostcmd {

// The option names, for ParseCommandLine's list of valued options.
inline constexpr const char* kCaptionOption = "caption";
inline constexpr const char* kCreditOption = "credit";

// The texts given, as CP437 (the database's character set); an option not given is none,
// an empty one is an empty line.
struct GraphLines {
    std::optional<std::string> caption;
    std::optional<std::string> credit;
};

// Takes --caption and --credit from the command line: UTF-8 text of printable characters
// that code page 437 has, at most 45 (caption) and 57 (credit) of them, trailing blanks
// dropped. False with a one-line `error` naming the option otherwise.
bool TakeGraphLines(const CommandLine& line, GraphLines& lines, std::string& error);

// Puts the lines given into Settings' Caption and CreditLine, leaving the others.
void ApplyGraphLines(const GraphLines& lines);

}  // namespace zemro::hostcmd
