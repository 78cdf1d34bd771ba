// The names of a locality's data files in DataDirectory: annual files <code><yyyy>.ZMS
// and built-up databases <code><nn>ZM.DBS, where the code is the four-character locality
// code. Every name is built, checked and taken apart here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemro {

// "MNOQ1993.ZMS": the year in four digits, zero-padded ("MNOQ0992.ZMS").
std::string AnnualFileName(std::string_view code, int year);

// "MNOQ00ZM.DBS": the number clamped to 0..99, in two digits.
std::string DatabaseFileName(std::string_view code, int number);

// A stem with its extension: "MNOQ1993" -> "MNOQ1993.ZMS", "MNOQ00ZM" -> "MNOQ00ZM.DBS".
std::string WithAnnualExtension(std::string_view stem);
std::string WithDatabaseExtension(std::string_view stem);

// The DOS wildcards of a locality's annual files ("MNOQ????.ZMS") and databases
// ("MNOQ??ZM.DBS"); DatabaseFilePattern("????") matches every locality's databases.
std::string AnnualFilePattern(std::string_view code);
std::string DatabaseFilePattern(std::string_view code);
// Every annual file of every locality, and names that only look like one: "*.ZMS".
std::string AllAnnualFilesPattern();

// The year of an annual file's name or stem: four characters, four digits, then ".ZMS"
// or nothing. Anything else gives no year.
std::optional<int> ParseAnnualYear(std::string_view name);

// The number of a database's name or stem: four characters, two digits, then "ZM.DBS"
// or "ZM". Anything else gives no number.
std::optional<int> ParseDatabaseNumber(std::string_view name);

// True for a locality code: four characters, capitals A-Z and digits, a capital first.
bool IsLocalityCode(std::string_view code);

// The locality code of an annual file or database name ("MNOQ1993.ZMS", "MNOQ00ZM.DBS")
// of a locality other than the reserved USER; nothing for any other name.
std::optional<std::string> DataFileLocality(std::string_view name);

// True for code + four digits + ".ZMS".
bool IsAnnualFileName(std::string_view name, std::string_view code);

// True for code + two digits + "ZM.DBS".
bool IsDatabaseFileName(std::string_view name, std::string_view code);

// The locality's annual files or databases in DataDirectory, sorted by name. Files whose
// names only match the wildcard (MNOQABCD.ZMS) are not the locality's and are left out.
std::vector<std::string> AnnualFileNames(std::string_view code);
std::vector<std::string> DatabaseFileNames(std::string_view code);

// The first database name of the locality (code + 00..99 + "ZM.DBS") not in DataDirectory;
// nothing when all hundred are taken.
std::optional<std::string> NextDatabaseFileName(std::string_view code);

}  // namespace zemro
