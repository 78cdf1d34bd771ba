// The layer table of src/README.md and the check of one file's includes against it.
#pragma once

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zemro {

// Folder -> the other folders its files may include. A folder may lie below another
// ("pc/machine"); files directly in src/ have the folder "".
using LayerTable = std::map<std::string, std::set<std::string>>;

// Reads the table's rows: "| `core/` | what it is | `pc/dos` |" (the folder in backticks
// in the first cell, the allowed folders in backticks in the last; "—" for none). The row
// of the files directly in src/ names its folder `src/`.
inline LayerTable ReadLayerTable(const std::string& readme) {
    LayerTable table;
    const std::regex row(R"(^\|\s*`([a-z_]+(?:/[a-z_]+)*)/`\s*\|.*\|([^|]*)\|\s*$)");
    const std::regex name("`([a-z_]+(?:/[a-z_]+)*)`");
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        const std::string folder = m[1] == "src" ? std::string() : m[1].str();
        std::set<std::string>& allowed = table[folder];
        const std::string last = m[2];
        for (auto it = std::sregex_iterator(last.begin(), last.end(), name);
             it != std::sregex_iterator(); ++it) {
            allowed.insert((*it)[1]);
        }
    }
    return table;
}

// The folder of the table a path lies in: the longest row folder it starts with ("pc" or
// "pc/machine" for "pc/machine/clock.h"); "" for a file directly in src/; nullopt when
// no row holds it.
inline std::optional<std::string> TableFolder(const std::string& path, const LayerTable& table) {
    if (path.find('/') == std::string::npos)
        return table.count("") ? std::optional<std::string>("") : std::nullopt;
    std::optional<std::string> best;
    for (const auto& [folder, allowed] : table) {
        if (folder.empty() || path.compare(0, folder.size() + 1, folder + "/") != 0) continue;
        if (!best || folder.size() > best->size()) best = folder;
    }
    return best;
}

// The includes of one file (path relative to src/, e.g. "gph/draw_frame.cpp") that the
// table does not allow, each as "file -> included". A path with no folder is a header
// beside the file, in its own folder.
inline std::vector<std::string> IncludeFaults(const std::string& file, const std::string& text,
                                              const LayerTable& table) {
    const std::optional<std::string> folder = TableFolder(file, table);
    std::vector<std::string> faults;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        bool allowed = target.find('/') == std::string::npos;
        if (!allowed && folder) {
            const std::optional<std::string> to = TableFolder(target, table);
            allowed = to && (*to == *folder || table.at(*folder).count(*to));
        }
        if (!allowed || !folder) faults.push_back(file + " -> " + target);
    }
    return faults;
}

}  // namespace zemro
