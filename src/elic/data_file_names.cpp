/*
 * Finds a locality's files in two steps: a wildcard listing of DataDirectory, then an exact check
 * of each name, because "?" matches letters as well as digits. Both listings share Matching and
 * differ only in the wildcard and the check they pass. The names keep the order in which ListFiles
 * gives them.
 */
#include "elic/data_file_names.h"

#include <algorithm>

#include "core/shared_state.h"
#include "pc/dos.h"

namespace zemro {

namespace {

bool Digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Matching(std::string_view code, std::string_view wildcard,
                                  bool (*belongs)(std::string_view, std::string_view)) {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles(DataDirectory + std::string(code) + std::string(wildcard), entries);
    std::vector<std::string> names;
    for (const pc::DirEntry& entry : entries) {
        if (!entry.directory && belongs(entry.name, code)) names.push_back(entry.name);
    }
    return names;
}

}  // namespace

bool IsAnnualFileName(std::string_view name, std::string_view code) {
    // The sizes are tested first, which keeps the substr positions inside the name; for code ABCD,
    // ABCD1993.ZMS passes.
    return code.size() == 4 && name.size() == 12 && name.substr(0, 4) == code &&
           Digits(name.substr(4, 4)) && name.substr(8) == ".ZMS";
}

bool IsDatabaseFileName(std::string_view name, std::string_view code) {
    return code.size() == 4 && name.size() == 12 && name.substr(0, 4) == code &&
           Digits(name.substr(4, 2)) && name.substr(6) == "ZM.DBS";
}

std::vector<std::string> AnnualFileNames(std::string_view code) {
    return Matching(code, "????.ZMS", IsAnnualFileName);
}

std::vector<std::string> DatabaseFileNames(std::string_view code) {
    return Matching(code, "??ZM.DBS", IsDatabaseFileName);
}

}  // namespace zemro
