// Writing imported years into annual files: values the file cannot hold and lows above
// their day's high are refused; an existing file is merged (only its missing values are
// filled) unless replacing; each file is replaced atomically.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hostcmd/daily_records.h"

namespace zemro::hostcmd {

struct ImportPlan {
    std::string code;           // the locality, already checked
    std::string dataDirectory;  // DOS form with its trailing backslash, e.g. "C:\ZEMRO\"
    bool replace = false;       // imported values win over the file's
    bool dryRun = false;        // write nothing
};

struct YearOutcome {
    enum class State {
        New,        // no file stood there
        Merged,     // an existing file, changed
        Unchanged,  // an existing file that the import did not change
        Damaged,    // an existing file of the wrong length: left alone
        Failed,     // the write failed: the old file (if any) stands as it was
    };
    int year = 0;
    std::string file;  // the annual file's name
    State state = State::New;
    int stored = 0;   // days holding an imported value
    int missing = 0;  // days still without a low or a high
    int refused = 0;  // values refused: out of -98..156 degrees F, or a low above its high
    int flagged = 0;  // values dropped for their quality flag
    int kept = 0;     // days on which the file's differing value was kept (merge)
    std::vector<std::string> disagreements;  // days where the file and the import differ
    std::string error;                       // for Damaged and Failed
};

// The years of the locality's annual files in the data directory, from one listing of
// it; nullopt when the directory cannot be listed.
std::optional<std::set<int>> ListedYears(const ImportPlan& plan);

// `listed`: whether each year's file is there, as ListedYears found it; without it the
// file is looked up.
YearOutcome ImportYear(int year, const YearReadings& readings, const ImportPlan& plan,
                       const std::optional<std::set<int>>& listed = std::nullopt);

}  // namespace zemro::hostcmd
