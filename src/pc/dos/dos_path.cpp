// DOS path resolution: 8.3 names, the character allow-list, "." and "..", wildcard
// matching, and the join with a drive's host folder that never leaves that folder.
#include "pc/dos/dos_devices.h"
#include "pc/dos/dos_internal.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <system_error>

namespace pc {
namespace dosimpl {
namespace fs = std::filesystem;

namespace {

constexpr size_t kNameWidth = 8;
constexpr size_t kExtensionWidth = 3;

// Characters a DOS file name may hold besides letters and digits.
constexpr std::string_view kNameSymbols = "!#$%&'()-@^_`{}~";

bool NameChar(char c, bool wildcards) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    if (wildcards && (c == '?' || c == '*')) return true;
    return kNameSymbols.find(c) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Splits "NAME.EXT" at its dot; false when there is more than one dot.
bool SplitName(std::string_view name, std::string_view& stem, std::string_view& extension) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        stem = name;
        extension = {};
        return true;
    }
    stem = name.substr(0, dot);
    extension = name.substr(dot + 1);
    return extension.find('.') == std::string_view::npos;
}

// Matches one part against its pattern the way a DOS directory search does: the pattern
// is widened to the part's width ("*" fills with "?") and the name padded with blanks,
// so "?" also matches the missing characters at the end.
bool MatchPart(std::string_view pattern, std::string_view name, size_t width) {
    if (name.size() > width) return false;
    for (size_t i = 0; i < width; ++i) {
        char p = i < pattern.size() ? pattern[i] : ' ';
        if (p == '*') return true;
        const char n = i < name.size() ? name[i] : ' ';
        if (p == '?') continue;
        if (p >= 'a' && p <= 'z') p = static_cast<char>(p - 'a' + 'A');
        const char upper = (n >= 'a' && n <= 'z') ? static_cast<char>(n - 'a' + 'A') : n;
        if (p != upper) return false;
    }
    return true;
}

// A folder's names by their upper-cased form (the first in sort order of each), as listed
// when the folder had its change time `changed`.
struct FolderListing {
    timespec changed{};
    std::map<std::string, std::string> byUpper;
};
std::map<std::string, FolderListing>& Listings() {
    static std::map<std::string, FolderListing> listings;
    return listings;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool FolderChanged(const fs::path& folder, timespec& changed) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return true;
    changed = st.st_mtim;
    const auto listing = Listings().find(folder.string());
    return listing == Listings().end() || !SameTime(listing->second.changed, changed);
}

// The host entry in `folder` whose upper-cased name is `dosName`: the entry spelt in
// capitals when there is one, else the first such name in sort order. The folder is
// listed for the second only when it has changed since it was last listed.
fs::path FindHostEntry(const fs::path& folder, const std::string& dosName) {
    std::error_code ec;
    fs::path exact = folder / dosName;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
    timespec changed{};
    if (FolderChanged(folder, changed)) {
        FolderListing listing{changed, {}};
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            auto [at, added] = listing.byUpper.emplace(UpperAscii(name), name);
            if (!added && name < at->second) at->second = name;
        }
        if (ec) return {};
        Listings()[folder.string()] = std::move(listing);
    }
    const auto& names = Listings()[folder.string()].byUpper;
    const auto found = names.find(dosName);
    return found == names.end() ? fs::path() : folder / found->second;
}

}  // namespace

bool ListingCurrent(const fs::path& folder) {
    timespec changed{};
    return !FolderChanged(folder, changed);
}

void KeepListing(const fs::path& folder) {
    struct stat st {};
    const auto listing = Listings().find(folder.string());
    if (listing == Listings().end()) return;
    if (::stat(folder.c_str(), &st) == 0) listing->second.changed = st.st_mtim;
    else Listings().erase(listing);
}

void ForgetListings() { Listings().clear(); }

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool HasWildcard(std::string_view name) {
    return name.find_first_of("?*") != std::string_view::npos;
}

bool NormalName83(std::string_view name, bool wildcards, std::string& normal) {
    std::string_view stem, extension;
    if (!SplitName(name, stem, extension)) return false;
    if (stem.empty() || stem.size() > kNameWidth || extension.size() > kExtensionWidth)
        return false;
    for (char c : stem)
        if (!NameChar(c, wildcards)) return false;
    for (char c : extension)
        if (!NameChar(c, wildcards)) return false;
    normal = UpperAscii(stem);
    if (!extension.empty()) normal += "." + UpperAscii(extension);
    return true;
}

std::string DosNameOfHost(const std::string& hostName) {
    std::string normal;
    // A host name with a trailing dot would show as another name: not a DOS name.
    if (!hostName.empty() && hostName.back() == '.') return {};
    if (!NormalName83(hostName, false, normal)) return {};
    return normal;
}

std::string DosText(char drive, const std::vector<std::string>& parts) {
    std::string text{drive, ':', '\\'};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += '\\';
        text += parts[i];
    }
    return text;
}

bool LinkStaysInside(const fs::path& root, const fs::path& link) {
    // A link that leads nowhere is refused too: opening it to write would create its
    // target, wherever that is.
    std::error_code ec;
    const fs::path target = fs::canonical(link, ec);
    if (ec) return false;
    auto r = root.begin();
    auto t = target.begin();
    for (; r != root.end(); ++r, ++t)
        if (t == target.end() || *r != *t) return false;
    return true;
}

int ParseDosPath(std::string_view text, bool wildcardLast, DosPath& out) {
    text = Trim(text);
    if (text.empty()) return kBadFileName;
    char letter = 0;
    if (text.size() >= 2 && text[1] == ':') {
        letter = NormalDriveLetter(text[0]);
        if (letter == 0) return kBadFileName;
        text.remove_prefix(2);
    } else {
        letter = Drives().current;
    }
    const Drive* drive = MappedDrive(letter);
    if (drive == nullptr) return kDiskNotReady;

    out.drive = letter;
    const bool absolute = !text.empty() && (text.front() == '\\' || text.front() == '/');
    out.parts = absolute ? std::vector<std::string>{} : drive->cwd;

    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        const bool last = end == text.size();
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!out.parts.empty()) out.parts.pop_back();
            continue;
        }
        std::string normal;
        if (!NormalName83(part, wildcardLast && last, normal)) return kBadFileName;
        out.parts.push_back(std::move(normal));
    }
    return kDosOk;
}

int HostPathOf(const Drive& drive, const std::vector<std::string>& parts, size_t count,
               fs::path& host) {
    std::error_code ec;
    if (!fs::is_directory(drive.root, ec)) return kDiskNotReady;
    fs::path folder = drive.root;
    for (size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        fs::path entry = FindHostEntry(folder, parts[i]);
        if (entry.empty()) {
            if (!last) return kPathNotFound;
            host = folder / parts[i];
            return kDosOk;
        }
        if (fs::is_symlink(entry, ec) && !LinkStaysInside(drive.root, entry)) return kPathNotFound;
        if (last) {
            host = entry;
            return kDosOk;
        }
        if (!fs::is_directory(entry, ec)) return kPathNotFound;
        folder = entry;
    }
    host = folder;
    return kDosOk;
}

}  // namespace dosimpl

int ResolvePath(std::string_view dosPath, ResolvedPath& out) {
    // A device is no file: it can be neither created nor opened as one.
    if (DeviceNamed(dosPath) != DosDevice::None) return kPathFileAccessError;
    dosimpl::DosPath parsed;
    if (const int error = dosimpl::ParseDosPath(dosPath, false, parsed)) return error;
    const dosimpl::Drive& drive = *dosimpl::MappedDrive(parsed.drive);
    std::filesystem::path host;
    if (const int error = dosimpl::HostPathOf(drive, parsed.parts, parsed.parts.size(), host))
        return error;
    out.drive = parsed.drive;
    out.dos = dosimpl::DosText(parsed.drive, parsed.parts);
    out.host = std::move(host);
    out.readOnly = drive.readOnly;
    return kDosOk;
}

bool MatchWildcard(std::string_view pattern, std::string_view name) {
    std::string_view patternStem, patternExtension, stem, extension;
    if (!dosimpl::SplitName(pattern, patternStem, patternExtension)) return false;
    if (!dosimpl::SplitName(name, stem, extension) || stem.empty()) return false;
    return dosimpl::MatchPart(patternStem, stem, dosimpl::kNameWidth) &&
           dosimpl::MatchPart(patternExtension, extension, dosimpl::kExtensionWidth);
}

}  // namespace pc
