/*
 * Writes what a run made as lines of text and reads it back, the first word of a line telling its
 * kind. A `locality` line opens a block, and the lines after it belong to that locality until the
 * next such line. SiteStateText and ParseSiteState must agree on this layout.
 */
#include "site/site_state.h"

#include <cstdio>
#include <sstream>

#include "core/data_file_names.h"

namespace zemro::site {
namespace {

// The first line must match this exactly, so changing the text makes states written before parse
// as empty.
constexpr const char* kStateHeader = "zemro-site state 1";

// FNV-1a in 64 bits. Passing an earlier result as `hash` continues it, as if the texts had been
// joined. The cast keeps a negative char from spreading its sign over the upper bits.
uint64_t Fnv1a(const std::string& text, uint64_t hash = 14695981039346656037ull) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool PlainName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

// For the code MNOQ, "MNOQ/1992.html" passes, while "MNOQ/", "MNOQ/../x" and "MNOQ/a/b" do not.
// The code itself is not looked at here; the parser checks it first.
bool SafeSitePath(const std::string& code, const std::string& path) {
    return path.size() > code.size() + 1 && path.compare(0, code.size() + 1, code + "/") == 0 &&
           PlainName(path.substr(code.size() + 1));
}

SiteState ParseSiteState(const std::string& text) {
    SiteState state;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kStateHeader) return state;
    LocalityState* current = nullptr;
    std::string code;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        // In a line without a space the whole line is the word and the rest is empty.
        const std::string word = line.substr(0, space),
                          rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (word == "locality") {
            const size_t cut = rest.find(' ');
            code = rest.substr(0, cut);
            // Cleared before the check, so that the lines after a refused locality are not added
            // to the one before it.
            current = nullptr;
            if (!IsLocalityCode(code) || cut == std::string::npos) continue;
            // Later insertions into a std::map do not move its elements, so the pointer stays
            // good.
            current = &state.localities[code];
            current->fingerprint = rest.substr(cut + 1);
        } else if (current == nullptr) {
            continue;
        } else if (word == "row") {
            current->indexRow = rest;
        } else if (word == "leftout") {
            // Only the first space separates, so the reason keeps its own spaces.
            const size_t cut = rest.find(' ');
            current->leftOut.push_back(
                {rest.substr(0, cut), cut == std::string::npos ? "" : rest.substr(cut + 1)});
        } else if (word == "file" && SafeSitePath(code, rest)) {
            current->files.push_back(rest);
        }
    }
    return state;
}

// Nothing is escaped: each field has to fit on one line, and a left-out file's name must hold no
// space.
std::string SiteStateText(const SiteState& state) {
    std::string text = std::string(kStateHeader) + "\n";
    for (const auto& [code, locality] : state.localities) {
        text +=
            "locality " + code + " " + locality.fingerprint + "\nrow " + locality.indexRow + "\n";
        for (const LeftOut& file : locality.leftOut)
            text += "leftout " + file.file + " " + file.reason + "\n";
        for (const std::string& file : locality.files) text += "file " + file + "\n";
    }
    return text;
}

// The separators keep a size of 12 and a time of 3 from hashing like 1 and 23. The order of the
// files counts too, which the sorted listing keeps steady.
std::string Fingerprint(const LocalityListing& listing, const std::string& settings) {
    uint64_t hash = Fnv1a(settings);
    for (const auto* files : {&listing.years, &listing.databases})
        for (const ListedFile& file : *files)
            hash = Fnv1a(file.name + " " + std::to_string(file.size) + " " +
                             std::to_string(file.modified) + "\n",
                         hash);
    // Sixteen digits and the closing zero take 17 of the 20 bytes.
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace zemro::site
