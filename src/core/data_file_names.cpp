/*
 * Builds data file names from a locality code and a number, and takes them apart by fixed
 * positions: four characters of code, two or four digits, then an ending. The parsers take a bare
 * stem as well as a full name, while the file name checks also demand twelve characters and the
 * given code. Listings go through Matching, which asks DOS with a wildcard and then filters with
 * those checks. NextDatabaseFileName needs the listing in name order to find a gap.
 */
#include "core/data_file_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/program_files.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"

namespace zemro {

namespace {

constexpr std::size_t kCodeLength = 4;

// The digits of text as a number; no number unless every character is a digit.
std::optional<int> Digits(std::string_view text) {
    // The test for empty text is needed because all_of is true of an empty range. Signs and blanks
    // are refused here, since from_chars alone would take a leading minus and stop quietly at the
    // first other character.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The number of `digits` digits after the code, when what follows them is one of the
// two endings.
std::optional<int> NumberAfterCode(std::string_view name, std::size_t digits,
                                   std::string_view ending, std::string_view stemEnding) {
    // substr throws when its start lies past the end, so the length is tested first. With two
    // digits, "MNOQ07ZM" leaves "ZM" from position 6 and gives 7.
    if (name.size() < kCodeLength + digits) return std::nullopt;
    const std::string_view rest = name.substr(kCodeLength + digits);
    if (rest != ending && rest != stemEnding) return std::nullopt;
    return Digits(name.substr(kCodeLength, digits));
}

std::vector<std::string> Matching(std::string_view code, const std::string& pattern,
                                  bool (*belongs)(std::string_view, std::string_view)) {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles(DataDirectory + pattern, entries);
    std::vector<std::string> names;
    for (const pc::DirEntry& entry : entries) {
        // The names keep the order in which ListFiles delivered them; nothing is sorted here.
        if (!entry.directory && belongs(entry.name, code)) names.push_back(entry.name);
    }
    return names;
}

}  // namespace

std::string AnnualFileName(std::string_view code, int year) {
    char digits[16];
    // The width is a minimum, so a year outside 0..9999 gives a name that IsAnnualFileName
    // refuses.
    std::snprintf(digits, sizeof digits, "%04d", year);
    return std::string(code) + digits + ".ZMS";
}

std::string DatabaseFileName(std::string_view code, int number) {
    char digits[16];
    // Numbers out of range share the name of the nearest limit: 120 gives the same name as 99.
    std::snprintf(digits, sizeof digits, "%02d", std::clamp(number, 0, 99));
    return std::string(code) + digits + "ZM.DBS";
}

std::string WithAnnualExtension(std::string_view stem) { return std::string(stem) + ".ZMS"; }
std::string WithDatabaseExtension(std::string_view stem) { return std::string(stem) + ".DBS"; }

std::string AnnualFilePattern(std::string_view code) { return std::string(code) + "????.ZMS"; }
std::string DatabaseFilePattern(std::string_view code) { return std::string(code) + "??ZM.DBS"; }
std::string AllAnnualFilesPattern() { return "*.ZMS"; }

std::optional<int> ParseAnnualYear(std::string_view name) {
    return NumberAfterCode(name, 4, ".ZMS", "");
}

std::optional<int> ParseDatabaseNumber(std::string_view name) {
    return NumberAfterCode(name, 2, "ZM.DBS", "ZM");
}

bool IsLocalityCode(std::string_view code) {
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // The size is tested before code[0] is read, so an empty code is refused without touching it.
    return code.size() == kCodeLength && capital(code[0]) &&
           std::all_of(code.begin(), code.end(),
                       [&](char c) { return capital(c) || (c >= '0' && c <= '9'); });
}

std::optional<std::string> DataFileLocality(std::string_view name) {
    // A name shorter than four characters yields a shorter code, which IsLocalityCode then refuses
    // by its size.
    const std::string_view code = name.substr(0, kCodeLength);
    if (!IsLocalityCode(code) || code == ReservedLocality) return std::nullopt;
    if (!IsAnnualFileName(name, code) && !IsDatabaseFileName(name, code)) return std::nullopt;
    return std::string(code);
}

bool IsAnnualFileName(std::string_view name, std::string_view code) {
    // Twelve characters are 4 + 4 + 4, which shuts out the bare stem that ParseAnnualYear would
    // accept and keeps substr(8) in range.
    return code.size() == kCodeLength && name.size() == 12 && name.substr(0, kCodeLength) == code &&
           name.substr(8) == ".ZMS" && ParseAnnualYear(name).has_value();
}

bool IsDatabaseFileName(std::string_view name, std::string_view code) {
    return code.size() == kCodeLength && name.size() == 12 && name.substr(0, kCodeLength) == code &&
           name.substr(6) == "ZM.DBS" && ParseDatabaseNumber(name).has_value();
}

std::vector<std::string> AnnualFileNames(std::string_view code) {
    return Matching(code, AnnualFilePattern(code), IsAnnualFileName);
}

std::vector<std::string> DatabaseFileNames(std::string_view code) {
    return Matching(code, DatabaseFilePattern(code), IsDatabaseFileName);
}

std::optional<std::string> NextDatabaseFileName(std::string_view code) {
    // Sorted by name, so the numbers come in ascending order.
    const std::vector<std::string> names = DatabaseFileNames(code);
    const int n = static_cast<int>(names.size());
    // Each name holds a different two-digit number, so a hundred names mean that 00..99 are all in
    // use.
    if (n >= 100) return std::nullopt;

    // The first number not taken: the first place f (from 0) whose file number is above f.
    int number = n;
    // Until a gap appears, place f holds number f. With 00, 01 and 03, place 2 holds 3, so 2 is
    // free; with 00, 01 and 02 no place is ahead and the number stays 3, the count.
    for (int f = 0; f < n; ++f) {
        if (ParseDatabaseNumber(names[static_cast<std::size_t>(f)]).value_or(0) > f) {
            number = f;
            break;
        }
    }
    return DatabaseFileName(code, number);
}

}  // namespace zemro
