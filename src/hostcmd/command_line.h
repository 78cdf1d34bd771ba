// The command lines of the host tools: options `--name=value`, `--name value` or `-o
// FILE`, flags `--name`, `--` ending the options, every other word an argument.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zemro::hostcmd {

struct CommandLine {
    std::map<std::string, std::string> values;  // by option name, without dashes: the last given
    std::map<std::string, std::vector<std::string>> every;  // each value given, in order
    std::set<std::string> flags;
    std::vector<std::string> arguments;

    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
    // The value of an option, or `otherwise` when it was not given.
    std::string Value(const std::string& name, const std::string& otherwise = "") const;
    // Every value of an option given more than once (--code=A --code=B).
    std::vector<std::string> Values(const std::string& name) const;
};

// `valued` names the options that take a value, `flagNames` those that stand alone;
// "-o" is the option "o". False with a one-line `error` for anything else.
bool ParseCommandLine(const std::vector<std::string>& words, const std::set<std::string>& valued,
                      const std::set<std::string>& flagNames, CommandLine& line,
                      std::string& error);

}  // namespace zemro::hostcmd
