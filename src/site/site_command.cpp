/*
 * Takes the command from its words to a finished site folder and an exit code. SiteMain compares
 * the fingerprint of each locality with the state of the last run: a match with its files still
 * there is carried over, otherwise the locality is read and laid out again. SiteRun puts files
 * whose bytes differ in one batch, which is committed once, together with the index, the style
 * sheet and the new state. Files that only the old state lists are removed after that commit. A
 * file left out or an unknown code makes the exit code a failure without stopping the run.
 */
#include "site/site_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "core/data_file_names.h"
#include "hostcmd/command_line.h"
#include "hostcmd/data_location.h"
#include "hostcmd/import_command.h"
#include "pc/dos/dos.h"
#include "pc/host/host_files.h"
#include "site/site_pages.h"
#include "site/site_state.h"

namespace zemro::site {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: zemro-site [--code=XXXX ...] [--data-dir=HOSTDIR] [--units=F|C|both] [--cutoff=N] -o "
    "DIR\n"
    "  Writes the localities of the data directory (all of them, or those named) as a static\n"
    "  web site in DIR: index.html, and for each locality its page, a page per year with its\n"
    "  climatological summary, the months compared over the years (averages shown from N days,\n"
    "  default 21), the records of each day and every file as CSV. Only pages whose files\n"
    "  changed are written again.\n";

// Returns the exit code, so that a caller can report the problem and leave in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "zemro-site: " << problem << '\n' << kUsage;
    return hostcmd::kExitUsage;
}

// The options after the command line's words; false with a problem for the usage.
bool ReadOptions(const hostcmd::CommandLine& line, SiteOptions& options,
                 std::vector<std::string>& codes, std::string& problem) {
    const std::string units = line.Value("units", "F");
    // A single unit has no suffix and no other unit, so its pages get the plain names and no
    // switch.
    const UnitPages fahrenheit{TemperatureUnit::Fahrenheit, "", std::nullopt, ""};
    const UnitPages celsius{TemperatureUnit::Celsius, "", std::nullopt, ""};
    if (units == "F" || units == "f") {
        options.units = {fahrenheit};
    } else if (units == "C" || units == "c") {
        options.units = {celsius};
    } else if (units == "both") {
        // Each entry names the unit and suffix of its counterpart, which the links between the two
        // sets need. Fahrenheit comes first and so has the plain names, and the index rows are
        // made from the first entry.
        options.units = {{TemperatureUnit::Fahrenheit, "", TemperatureUnit::Celsius, "-c"},
                         {TemperatureUnit::Celsius, "-c", TemperatureUnit::Fahrenheit, ""}};
    } else {
        problem = "--units takes F, C or both";
        return false;
    }
    const std::string cutoff = line.Value("cutoff", "21");
    try {
        size_t used = 0;
        options.cutoff = std::stoi(cutoff, &used);
        // stoi stops at the first character that is not a digit: "21x" gives 21 with 2 of 3
        // characters used, and is refused here. This and the exceptions of stoi itself end as 0,
        // which the range check below turns down.
        if (used != cutoff.size()) throw std::invalid_argument(cutoff);
    } catch (const std::exception&) {
        options.cutoff = 0;
    }
    // With 28 as the limit, a February without a 29th can still reach the cutoff.
    if (options.cutoff < 1 || options.cutoff > 28) {
        problem = "--cutoff takes a number of days from 1 to 28";
        return false;
    }
    for (const std::string& value : line.Values("code")) {
        std::string code = value;
        for (char& c : code)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The code is checked in capitals, so lower case is accepted, while the message repeats
        // the value as typed. USER is refused by name.
        if (!IsLocalityCode(code) || code == "USER") {
            problem = "--code=" + value +
                      ": not a locality code (a letter, then three letters or digits)";
            return false;
        }
        codes.push_back(code);
    }
    // When both are given, -o goes before --output; SiteMain reads the folder in the same way.
    if (line.Value("o", line.Value("output")).empty()) {
        problem = "no output folder (-o DIR)";
        return false;
    }
    return true;
}

// What decides the pages besides the files: the options, and the program itself (its
// size and time), so that a new build lays every page out again; a page that comes out
// the same is still not rewritten.
std::string SettingsText(const SiteOptions& options) {
    // The calls with an error code do not throw. If the program's path cannot be read, size and
    // time become fixed values, and only the options still tell one text from another.
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    std::string text = "program " + std::to_string(fs::file_size(program, ec)) + " " +
                       std::to_string(fs::last_write_time(program, ec).time_since_epoch().count());
    for (const UnitPages& pages : options.units)
        text += pages.unit == TemperatureUnit::Celsius ? " C" : " F";
    return text + " cutoff " + std::to_string(options.cutoff);
}

bool SameBytes(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // The size settles most differences without reading the file. A missing file sets the error
    // and counts as different.
    if (fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return old == bytes;
}

// The state file's text, or none when it is missing or larger than any state a site
// holds (a few kilobytes a locality), so that a damaged one is never read whole.
std::string StateFileText(const fs::path& path) {
    // 64 shifted by 20 bits is 67108864 bytes, or 64 MiB.
    constexpr uintmax_t kMostStateBytes = uintmax_t{64} << 20;
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMostStateBytes) return {};
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps only what was really read: nothing if the file did not open, less if it became shorter
    // after its size was taken.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// The file names in a folder, none when it is missing.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    // An error ends the walk with the names found so far. SiteMain then finds files lacking and
    // lays the locality out again.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.insert(it->path().filename().string());
    return names;
}

// The run: what it counts and where it writes.
class SiteRun {
public:
    // The error stream is held by reference and must outlive the run.
    SiteRun(fs::path folder, std::ostream& err) : folder_(std::move(folder)), err_(err) {}

    // Puts the file in the batch unless the site holds it already with the same bytes.
    bool Offer(const std::string& path, const std::string& bytes) {
        const fs::path target = folder_ / path;
        // The comparison is with the file on disk, so a page laid out again with the same result
        // is counted as unchanged and not written.
        if (SameBytes(target, bytes)) {
            ++unchanged_;
            return true;
        }
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (const int failure = batch_.Add(target, bytes); failure != pc::kDosOk) {
            err_ << "zemro-site: " << target.string() << ": " << pc::DosErrorText(failure) << '\n';
            return false;
        }
        return true;
    }

    bool Commit() {
        // Counted before the commit, so the number does not depend on what Commit leaves in the
        // batch.
        written_ = static_cast<int>(batch_.size());
        if (const int failure = batch_.Commit(); failure != pc::kDosOk) {
            err_ << "zemro-site: " << folder_.string() << ": " << pc::DosErrorText(failure) << '\n';
            return false;
        }
        return true;
    }

    void Remove(const std::string& path) {
        std::error_code ec;
        // Counts only files that were really deleted; one already gone, or one that cannot be
        // removed, is passed over in silence.
        if (fs::remove(folder_ / path, ec)) ++removed_;
    }

    // For a locality carried over whole, whose files do not go through Offer.
    void CountUnchanged(int files) { unchanged_ += files; }
    int written() const { return written_; }
    int unchanged() const { return unchanged_; }
    int removed() const { return removed_; }

private:
    fs::path folder_;
    std::ostream& err_;
    pc::HostFileBatch batch_;
    int written_ = 0, unchanged_ = 0, removed_ = 0;
};

}  // namespace

int SiteMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, bool) {
    hostcmd::CommandLine line;
    std::string error;
    if (!hostcmd::ParseCommandLine(words, {"code", "data-dir", "units", "cutoff", "o", "output"},
                                   {"help"}, line, error))
        return Usage(err, error);
    if (line.Has("help")) {
        out << kUsage;
        return hostcmd::kExitOk;
    }
    if (!line.arguments.empty()) return Usage(err, "unexpected " + line.arguments.front());
    SiteOptions options;
    std::vector<std::string> codes;
    if (!ReadOptions(line, options, codes, error)) return Usage(err, error);

    std::string dataDirectory;
    if (!hostcmd::OpenDataDirectory(line.Value("data-dir"), dataDirectory, error)) {
        err << "zemro-site: " << error << '\n';
        return hostcmd::kExitFailure;
    }
    const fs::path folder = line.Value("o", line.Value("output"));
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Judged by the folder being there, since create_directories also returns false for one that
    // already existed.
    if (!fs::is_directory(folder, ec)) {
        err << "zemro-site: " << folder.string() << ": cannot make the folder\n";
        return hostcmd::kExitFailure;
    }

    // What the last run made; a state that cannot be read rebuilds everything.
    const SiteState old = ParseSiteState(StateFileText(folder / kStateFileName));
    pc::RemoveHostLeftovers(folder);
    // The old state also names localities that this run may no longer list, so their folders are
    // covered too.
    for (const auto& [code, locality] : old.localities) pc::RemoveHostLeftovers(folder / code);

    int status = hostcmd::kExitOk;
    const std::vector<LocalityListing> listings = ListLocalities(dataDirectory, codes);
    // A code without any file is reported and fails the exit code, but the other localities are
    // still written.
    for (const std::string& code : codes) {
        bool found = false;
        for (const LocalityListing& listing : listings) found = found || listing.code == code;
        if (!found) {
            err << "zemro-site: " << code << ": no annual file or database of this locality in "
                << dataDirectory << '\n';
            status = hostcmd::kExitFailure;
        }
    }

    SiteRun run(folder, err);
    SiteState state;
    const std::string settings = SettingsText(options);
    std::vector<std::string> rows;
    bool writable = true;
    for (const LocalityListing& listing : listings) {
        // This creates the entry, so every listed locality stands in the new state. The removal at
        // the end takes a locality without one as gone.
        LocalityState& now = state.localities[listing.code];
        now.fingerprint = Fingerprint(listing, settings);
        const auto before = old.localities.find(listing.code);
        bool current =
            before != old.localities.end() && before->second.fingerprint == now.fingerprint;
        if (current) {
            const std::set<std::string> present = NamesIn(folder / listing.code);
            // Stored paths begin with the code and a slash, which are cut off to match the bare
            // names in the folder: "ABCD/1950.html" is looked up as "1950.html". One absent file
            // is enough to have the whole locality laid out again. Only names are checked here,
            // not contents.
            for (const std::string& file : before->second.files)
                current = current && present.count(file.substr(listing.code.size() + 1)) != 0;
        }
        if (current) {
            // Takes over the file list, the index row and the left-out files of the last run, so
            // the locality's data need not be read.
            now = before->second;
            run.CountUnchanged(static_cast<int>(now.files.size()));
        } else {
            // Also covers a folder that the old state does not name, as when the state file was
            // lost.
            pc::RemoveHostLeftovers(folder / listing.code);
            const SiteLocality locality = ReadLocality(dataDirectory, listing);
            now.indexRow = IndexRow(locality, options.units.front());
            // Starts with the files that could not be read; LocalityFiles below adds the pictures
            // that could not be drawn.
            now.leftOut = locality.leftOut;
            for (const SiteFile& file : LocalityFiles(locality, options, now.leftOut)) {
                // Offer stands before the && so that it runs even after an earlier failure; the
                // other way round, the remaining files would be skipped and their errors not
                // reported.
                writable = run.Offer(file.path, file.bytes) && writable;
                // Recorded whether or not the file had changed: a path missing from this list
                // would be removed at the end of the run.
                now.files.push_back(file.path);
            }
        }
        // Runs for carried-over localities too, so a file left out is reported and fails the exit
        // code on every run until it changes.
        for (const LeftOut& file : now.leftOut) {
            err << "zemro-site: " << file.file << ": " << file.reason << " (left out)\n";
            status = hostcmd::kExitFailure;
        }
        rows.push_back(now.indexRow);
    }
    writable = run.Offer("index.html", IndexPage(rows)) && writable;
    writable = run.Offer("style.css", StyleSheet()) && writable;
    // The state goes in the same batch as the pages it describes. If any Offer failed, Commit is
    // not called.
    writable = run.Offer(kStateFileName, SiteStateText(state)) && writable;
    if (!writable || !run.Commit()) return hostcmd::kExitFailure;

    // Only once the new pages are in place: the files the site no longer has.
    for (const auto& [code, locality] : old.localities) {
        const auto now = state.localities.find(code);
        // A locality that is no longer in the new state keeps nothing, so the empty set has all
        // its files removed.
        const std::set<std::string> kept =
            now == state.localities.end()
                ? std::set<std::string>()
                : std::set<std::string>(now->second.files.begin(), now->second.files.end());
        for (const std::string& file : locality.files)
            if (kept.count(file) == 0) run.Remove(file);
        if (now == state.localities.end()) fs::remove(folder / code, ec);  // only when left empty
    }
    out << "zemro-site: " << listings.size() << " localit" << (listings.size() == 1 ? "y" : "ies")
        << ", " << run.written() << " files written, " << run.unchanged() << " unchanged, "
        << run.removed() << " removed\n";
    // May be a failure although the site was written, when a file was left out or a code was not
    // found.
    return status;
}

}  // namespace zemro::site
