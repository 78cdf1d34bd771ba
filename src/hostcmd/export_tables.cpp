/*
 * Reads the two kinds of data file into plain tables and writes those as CSV or JSON. Annual
 * tables keep whole degrees F and database tables keep PlotValues, so each has its own conversion
 * to text, applied only on writing. Both conversions return an empty text for a missing value,
 * which CSV writes as it is and JsonValue turns into null. ReadDatabaseTable decodes into the
 * program's shared state and copies the result out, so the writers take their values from the
 * table alone.
 */
#include "hostcmd/export_tables.h"

#include <cmath>
#include <span>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/database_check.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "hostcmd/daily_records.h"
#include "hostcmd/decimal_text.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"

namespace zemro::hostcmd {
namespace {

std::string BaseName(const std::string& dosPath) {
    // With no separator find_last_of returns npos, and npos + 1 wraps to 0, so the whole text is
    // the name.
    return dosPath.substr(dosPath.find_last_of("\\:") + 1);
}

// One stored whole-degree temperature: as it stands in degrees F, or in degrees C to one
// decimal (enough for the value to read back to the same whole degree F).
std::string AnnualValue(int16_t t, TemperatureUnit unit) {
    if (t == NonTemperature) return "";
    if (unit == TemperatureUnit::Fahrenheit) return std::to_string(t);
    // For example 75 F is 23.89 C, written 23.9, which is 75.02 F and rounds back to 75.
    return DecimalText(ShownDegrees(static_cast<float>(t), unit), 1);
}

// A stored PlotValue in degrees: F exactly (x 0.625), or C to two decimals.
std::string PlotValueText(const std::optional<int>& value, TemperatureUnit unit) {
    if (!value) return "";
    // A PlotValue is degrees F x 1.6, and 1 / 1.6 = 0.625: 51 stands for 31.875 F. Multiples of
    // 5/8 never need more than three decimals. One step is about 0.35 degrees C, so two decimals
    // keep neighbouring values apart.
    const double fahrenheit = *value * 0.625;
    if (unit == TemperatureUnit::Fahrenheit) return DecimalText(fahrenheit, 3);
    return DecimalText(ShownDegrees(static_cast<float>(fahrenheit), unit), 2);
}

std::string JsonValue(const std::string& text) { return text.empty() ? "null" : text; }

// Quotes a text for JSON, escaping quotes, backslashes and control characters; other bytes pass
// unchanged, so UTF-8 stays intact.
std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            // Without the cast, the bytes of a multi-byte UTF-8 character would be negative where
            // char is signed, and would pass for control characters.
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// "01-01" for day slot 1, "12-31" for 365 and "02-29" for 366.
std::string SlotMonthDay(int slot) {
    // The year must not be a leap year: slot 60 is 03-01 in 2001 but would come out as 02-29 in
    // 2000. The substr drops the year and its dash.
    constexpr int kCommonYear = 2001;
    return slot == kLeapDaySlot ? "02-29" : DateText(kCommonYear, slot).substr(5);
}

// What each column of a database's rows holds, for the header line of the CSV and the
// "columns" object of the JSON.
struct ColumnNote {
    const char* name;
    const char* meaning;
};
// The CSV header and the column notes follow this order, but the row values are written one by one
// in WriteDatabaseCsv and WriteDatabaseJson, so a change of columns has to be made in all three
// places.
constexpr ColumnNote kDatabaseColumns[] = {
    {"level", "0 unsmoothed, 1 to 3 the 3-, 5- and 7-day moving averages"},
    {"day", "the day slot, 1 to 365 the days of a common year, 366 February 29"},
    {"low", "the mean low of the slot's years"},
    {"high", "the mean high of the slot's years"},
    {"median", "the midpoint of low and high"},
    {"low_count", "how many day slots of the level's window had a low (0 to 7; not years)"},
    {"high_count", "how many day slots of the level's window had a high (0 to 7; not years)"},
    {"month_day", "the slot's date, MM-DD"},
};

}  // namespace

bool ReadAnnualTable(const std::string& dosPath, AnnualTable& table, std::string& error) {
    table.file = BaseName(dosPath);
    // The year comes first because the length expected of the file depends on it.
    const std::optional<int> year = ParseAnnualYear(table.file);
    if (!year) {
        error = table.file + ": the year cannot be told from the name (CODEyyyy.ZMS)";
        return false;
    }
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    if (const int failure = pc::ReadFileStart(dosPath, kLeapAnnualSize, bytes, length);
        failure != pc::kDosOk) {
        error = table.file + ": " + pc::DosErrorText(failure);
        return false;
    }
    const int days = YearDays(*year);
    // Only an exact length is accepted, which is what lets the loop below read every day from the
    // view. A 365-day file under a leap year's name is refused as well.
    if (length != static_cast<int64_t>(AnnualSize(days))) {
        error = table.file + ": damaged: " + std::to_string(length) + " bytes where a year of " +
                std::to_string(days) + " days has " + std::to_string(AnnualSize(days));
        return false;
    }
    table.year = *year;
    // A table used before must not keep its old rows.
    table.days.clear();
    const ConstAnnualView view(bytes);
    for (int day = 1; day <= days; ++day) {
        const DayPair pair = view.Day(day);
        table.days.push_back({pair.low, pair.high});
    }
    return true;
}

bool ReadDatabaseTable(const std::string& dosPath, DatabaseTable& table, std::string& error) {
    table.file = BaseName(dosPath);
    std::vector<uint8_t> bytes;
    std::string fault;
    // The returned code tells that the file could not be read, while fault tells that it was read
    // but its contents are wrong. Both are tested before anything is decoded, so a refused file
    // leaves the shared tables alone here.
    if (const int failure = ReadCheckedDatabase(dosPath, bytes, fault); failure != pc::kDosOk) {
        error = table.file + ": " + pc::DosErrorText(failure);
        return false;
    }
    if (!fault.empty()) {
        error = table.file + ": damaged: " + fault;
        return false;
    }
    RunFlag = -1;
    int16_t scaleF = 0, scaleC = 0;
    // The two decoders fill the shared HistoricalTable, BasisYears and Settings, replacing what
    // they held; everything below is copied from there.
    DecodeDatabaseStatistics(bytes, 0);
    // The check passed, so the year list is whole; a line may end with the file.
    DecodeDatabaseHeader(std::span(bytes).subspan(kDatabaseStatisticsBytes), 1, scaleF, scaleC);
    // Copying starts at entry 1, so the list must hold at least its entry 0.
    table.years.assign(BasisYears.years.begin() + 1, BasisYears.years.end());
    table.caption = pc::Cp437ToUtf8(Settings.Caption.Trimmed());
    table.credit = pc::Cp437ToUtf8(Settings.CreditLine.Trimmed());
    table.rows.clear();
    // The missing value is tested before rounding, so it becomes an empty optional and not a
    // number. Halves round away from zero: a median of 80.5 is kept as 81.
    auto whole = [](float v) {
        return v == NonTemperature ? std::optional<int>() : std::optional<int>(std::lround(v));
    };
    // Rows run by level, then by slot, with 366 to a level, so level 1 starts at row index 366.
    // Slot 0 is left out.
    for (int level = 0; level < kSmoothingLevels; ++level)
        for (int slot = 1; slot <= 366; ++slot) {
            const HistoricalEntry& e = HistoricalTable[level][slot];
            table.rows.push_back({level, slot, whole(e.low), whole(e.high), whole(e.median),
                                  e.lowCount, e.highCount});
        }
    return true;
}

// A day with nothing recorded still gets its row, as in "1992-02-29,,", so the row's position
// always gives the day. No field needs quoting, since dates and numbers hold no commas.
void WriteAnnualCsv(const AnnualTable& table, TemperatureUnit unit, std::ostream& out) {
    out << "date,low,high\n";
    for (size_t i = 0; i < table.days.size(); ++i)
        out << DateText(table.year, static_cast<int>(i) + 1) << ','
            << AnnualValue(table.days[i].first, unit) << ','
            << AnnualValue(table.days[i].second, unit) << '\n';
}

void WriteAnnualJson(const AnnualTable& table, TemperatureUnit unit, std::ostream& out) {
    out << "{\"file\": " << JsonString(table.file) << ", \"year\": " << table.year
        << ", \"units\": \"" << UnitLetter(unit) << "\", \"days\": [";
    // The comma goes before each row but the first, because JSON allows none after the last.
    for (size_t i = 0; i < table.days.size(); ++i)
        out << (i == 0 ? "\n" : ",\n") << "  {\"date\": \""
            << DateText(table.year, static_cast<int>(i) + 1)
            << "\", \"low\": " << JsonValue(AnnualValue(table.days[i].first, unit))
            << ", \"high\": " << JsonValue(AnnualValue(table.days[i].second, unit)) << '}';
    out << "\n]}\n";
}

// The # lines come before the column header, so a program reading the CSV has to skip them first.
void WriteDatabaseCsv(const DatabaseTable& table, TemperatureUnit unit, std::ostream& out) {
    out << "# " << table.file << ", degrees " << UnitLetter(unit)
        << "; day 366 is February 29\n# years:";
    for (const int year : table.years) out << ' ' << year;
    out << "\n# caption: " << table.caption << "\n# credit: " << table.credit << "\n# columns:";
    const char* separator = " ";
    for (const ColumnNote& column : kDatabaseColumns) {
        out << separator << column.name << ": " << column.meaning;
        separator = "; ";
    }
    out << "; temperatures in degrees " << UnitLetter(unit) << ", empty where missing\n";
    // Reset because the header line must not start with a separator, while the notes above follow
    // a colon and start with a space.
    separator = "";
    for (const ColumnNote& column : kDatabaseColumns) {
        out << separator << column.name;
        separator = ",";
    }
    out << '\n';
    // Level 0, slot 60 with a low of 51, no high or median, and counts 1 and 0 is written
    // "0,60,31.875,,,1,0,03-01".
    for (const DatabaseRow& row : table.rows)
        out << row.level << ',' << row.day << ',' << PlotValueText(row.low, unit) << ','
            << PlotValueText(row.high, unit) << ',' << PlotValueText(row.median, unit) << ','
            << row.lowCount << ',' << row.highCount << ',' << SlotMonthDay(row.day) << '\n';
}

void WriteDatabaseJson(const DatabaseTable& table, TemperatureUnit unit, std::ostream& out) {
    out << "{\"file\": " << JsonString(table.file) << ", \"units\": \"" << UnitLetter(unit)
        << "\", \"years\": [";
    for (size_t i = 0; i < table.years.size(); ++i) out << (i == 0 ? "" : ", ") << table.years[i];
    out << "],\n \"caption\": " << JsonString(table.caption)
        << ", \"credit\": " << JsonString(table.credit) << ",\n \"columns\": {";
    const char* separator = "";
    for (const ColumnNote& column : kDatabaseColumns) {
        out << separator << JsonString(column.name) << ": " << JsonString(column.meaning);
        separator = ", ";
    }
    out << "},\n \"rows\": [";
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const DatabaseRow& row = table.rows[i];
        // Level, day and the counts are plain integers that cannot be missing, so they bypass
        // JsonValue; month_day holds only digits and a dash and needs no escaping.
        out << (i == 0 ? "\n" : ",\n") << "  {\"level\": " << row.level << ", \"day\": " << row.day
            << ", \"low\": " << JsonValue(PlotValueText(row.low, unit))
            << ", \"high\": " << JsonValue(PlotValueText(row.high, unit))
            << ", \"median\": " << JsonValue(PlotValueText(row.median, unit))
            << ", \"low_count\": " << row.lowCount << ", \"high_count\": " << row.highCount
            << ", \"month_day\": \"" << SlotMonthDay(row.day) << "\"}";
    }
    out << "\n]}\n";
}

}  // namespace zemro::hostcmd
