/*
 * Sorts the words of a command line into flags, option values and plain arguments, for lookup by
 * name afterwards. The words are walked once and the result is filled on the way without being
 * cleared first, so it should start empty, and after an error it still holds what came before the
 * faulty word.
 */
#include "hostcmd/command_line.h"

namespace zemro::hostcmd {

std::string CommandLine::Value(const std::string& name, const std::string& otherwise) const {
    const auto found = values.find(name);
    return found == values.end() ? otherwise : found->second;
}

std::vector<std::string> CommandLine::Values(const std::string& name) const {
    const auto found = every.find(name);
    return found == every.end() ? std::vector<std::string>() : found->second;
}

bool ParseCommandLine(const std::vector<std::string>& words, const std::set<std::string>& valued,
                      const std::set<std::string>& flagNames, CommandLine& line,
                      std::string& error) {
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" and an empty word are arguments too, as is everything after "--".
        if (optionsEnded || word == "-" || word.empty() || word[0] != '-') {
            line.arguments.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const bool shortForm = word.size() >= 2 && word[1] != '-';
        const std::string option = word.substr(shortForm ? 1 : 2);
        const size_t equals = option.find('=');
        // Without an equals sign the position is npos, and substr then takes the whole option as
        // the name.
        const std::string name = option.substr(0, equals);
        if (flagNames.count(name) != 0) {
            if (equals != std::string::npos) {
                error = word.substr(0, word.find('=')) + " takes no value";
                return false;
            }
            line.flags.insert(name);
        } else if (valued.count(name) != 0) {
            if (equals != std::string::npos) {
                line.values[name] = option.substr(equals + 1);
            } else if (i + 1 < words.size()) {
                // The next word is taken as the value whatever it looks like, even if it starts
                // with a dash, and stepping `i` keeps it from being read again as an option.
                line.values[name] = words[++i];
            } else {
                error = word + " needs a value";
                return false;
            }
            // After --code=A --code=B, `values` holds B while `every` holds A and B.
            line.every[name].push_back(line.values[name]);
        } else {
            error = "unknown option " + word.substr(0, word.find('='));
            return false;
        }
    }
    return true;
}

}  // namespace zemro::hostcmd
