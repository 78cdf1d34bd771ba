// The two GHCN-Daily forms: .dly fixed-width records and the by-station CSV.
#include <array>
#include <cctype>

#include "core/temperature.h"
#include "hostcmd/csv_fields.h"
#include "hostcmd/record_parsers.h"
#include "hostcmd/text_numbers.h"

namespace zemro::hostcmd {
namespace {

// .dly columns (0-based): ID 0..10, YEAR 11..14, MONTH 15..16, ELEMENT 17..20, then for
// each day 1..31 eight characters: VALUE (5), MFLAG, QFLAG, SFLAG.
constexpr size_t kDlyElement = 17;
constexpr size_t kDlyFirstDay = 21;
constexpr size_t kDlyDayWidth = 8;
constexpr size_t kDlyLineLength = kDlyFirstDay + 31 * kDlyDayWidth;  // 269
constexpr int kGhcnMissing = -9999;

// Which reading an element is: 0 low, 1 high, -1 another element.
int ElementKind(std::string_view element) {
    if (element == "TMIN") return 0;
    if (element == "TMAX") return 1;
    return -1;
}

bool Alphanumeric(std::string_view text) {
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

// A value field of a .dly line: blanks, an optional minus sign, digits, nothing else.
bool ParseValueField(std::string_view field, int& value) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    const bool negative = i < field.size() && field[i] == '-';
    if (negative) ++i;
    if (i == field.size()) return false;
    int magnitude = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return false;
        magnitude = magnitude * 10 + (field[i] - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// A GHCN value in tenths of a degree Celsius, as the entry screen would store it.
int16_t StoredFromTenths(int tenths) { return StoredTemperature(static_cast<float>(tenths) / 10.0f, true); }

class DlyParser : public RecordParser {
public:
    explicit DlyParser(DailyRecords& records) : records_(records) {}
    const char* Name() const override { return "GHCN-Daily .dly records"; }

    bool Parse(std::string_view line, std::string& why) override {
        if (line.find_first_not_of(' ') == std::string_view::npos) return true;
        int year = 0, month = 0;
        if (line.size() < kDlyFirstDay || !ParseDigits(line.substr(11, 4), year) ||
            !ParseDigits(line.substr(15, 2), month)) {
            why = "not a .dly record (station, year, month, element)";
            return false;
        }
        const int kind = ElementKind(line.substr(kDlyElement, 4));
        if (kind < 0) return true;
        if (month < 1 || month > 12 || DayOfYear(year, month, 1) == 0) {
            why = "no such month " + std::string(line.substr(11, 6));
            return false;
        }
        struct Value {
            int tenths;
            char quality;
        };
        std::array<Value, 32> values{};
        // A line whose trailing blanks were lost is read as if they were there.
        padded_.assign(line);
        if (padded_.size() < kDlyLineLength) padded_.resize(kDlyLineLength, ' ');
        for (int day = 1; day <= 31; ++day) {
            const size_t at = kDlyFirstDay + (day - 1) * kDlyDayWidth;
            const std::string_view field = std::string_view(padded_).substr(at, 5);
            values[day] = {kGhcnMissing, padded_[at + 6]};
            if (field == "     ") continue;
            if (!ParseValueField(field, values[day].tenths)) {
                why = "the value of day " + std::to_string(day) + " is not a number";
                return false;
            }
        }
        // The month's days, and the year's readings once the line has a value.
        const int firstDay = DayOfYear(year, month, 1);
        const int monthDays = (month == 12 ? YearDays(year) + 1 : DayOfYear(year, month + 1, 1)) - firstDay;
        YearReadings* readings = nullptr;
        for (int day = 1; day <= monthDays; ++day) {
            if (values[day].tenths == kGhcnMissing) continue;
            if (readings == nullptr) readings = &records_.years[year];
            if (values[day].quality != ' ') {
                ++readings->flagged;
                continue;
            }
            readings->Add(firstDay + day - 1, kind == 1, StoredFromTenths(values[day].tenths));
        }
        return true;
    }

private:
    DailyRecords& records_;
    std::string padded_;
};

class GhcnCsvParser : public RecordParser {
public:
    explicit GhcnCsvParser(DailyRecords& records) : records_(records) {}
    const char* Name() const override { return "GHCN-Daily by-station CSV"; }

    bool Parse(std::string_view line, std::string& why) override {
        if (line.find_first_not_of(' ') == std::string_view::npos) return true;
        if (!SplitCsvLine(line, fields_) || fields_.size() < 4) {
            why = "expected ID,DATE,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBS-TIME";
            return false;
        }
        if (LowerCase(fields_[0]) == "id" && LowerCase(fields_[1]) == "date") return true;  // header
        const int kind = ElementKind(fields_[2]);
        if (kind < 0) return true;
        int year = 0, month = 0, day = 0, tenths = 0;
        if (fields_[1].size() != 8 || !ParseDateText(fields_[1], year, month, day)) {
            why = "the date '" + fields_[1] + "' is not YYYYMMDD";
            return false;
        }
        const int dayOfYear = DayOfYear(year, month, day);
        if (dayOfYear == 0) {
            why = "no such date " + fields_[1];
            return false;
        }
        if (!ParseWholeNumber(fields_[3], tenths)) {
            why = "the value '" + fields_[3] + "' is not a number";
            return false;
        }
        if (tenths == kGhcnMissing) return true;
        const bool flagged = fields_.size() > 5 && fields_[5].find_first_not_of(' ') != std::string::npos;
        if (flagged) {
            records_.Flagged(year);
            return true;
        }
        records_.Add(year, dayOfYear, kind == 1, StoredFromTenths(tenths));
        return true;
    }

private:
    DailyRecords& records_;
    std::vector<std::string> fields_;
};

}  // namespace

bool LooksLikeDlyLine(std::string_view line) {
    int year = 0, month = 0;
    if (line.size() < kDlyFirstDay + kDlyDayWidth || line.find(',') != std::string_view::npos)
        return false;
    return Alphanumeric(line.substr(0, 11)) && ParseDigits(line.substr(11, 4), year) &&
           ParseDigits(line.substr(15, 2), month) && Alphanumeric(line.substr(kDlyElement, 4));
}

bool LooksLikeGhcnCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    if (!SplitCsvLine(line, fields) || fields.size() < 4) return false;
    if (LowerCase(fields[0]) == "id" && LowerCase(fields[1]) == "date" &&
        LowerCase(fields[2]) == "element")
        return true;
    int year = 0, month = 0, day = 0, value = 0;
    const bool upperElement = fields[2].size() == 4 && Alphanumeric(fields[2]) &&
                              LowerCase(fields[2]) != fields[2];
    return Alphanumeric(fields[0]) && fields[1].size() == 8 &&
           ParseDateText(fields[1], year, month, day) && upperElement &&
           ParseWholeNumber(fields[3], value);
}

std::unique_ptr<RecordParser> MakeDlyParser(DailyRecords& records) {
    return std::make_unique<DlyParser>(records);
}

std::unique_ptr<RecordParser> MakeGhcnCsvParser(DailyRecords& records) {
    return std::make_unique<GhcnCsvParser>(records);
}

}  // namespace zemro::hostcmd
