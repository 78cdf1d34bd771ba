// The two GHCN-Daily forms: .dly fixed-width records and the by-station CSV.
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>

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

// The elements a GHCN file had: TMIN and TMAX as seen, the others passed over.
ReadParts ElementParts(const bool (&seen)[2], const OtherElements& others) {
    ReadParts parts{"elements", {}, others.Seen()};
    if (seen[0]) parts.used.push_back("TMIN");
    if (seen[1]) parts.used.push_back("TMAX");
    return parts;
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
int16_t StoredFromTenths(int tenths) {
    return StoredTemperature(static_cast<float>(tenths) / 10.0f, TemperatureUnit::Celsius);
}

// The days of a station's .dly lines: the same few hundred values again and again, so
// each text of a day (its value and quality flag) is read and converted once and kept in
// a table found by a hash of it. Once the table is half full, further texts are read
// each time.
class DlyDays {
public:
    struct Day {
        uint64_t text = kNoText;  // the value's five characters and the quality flag
        int16_t fahrenheit = 0;   // as stored, for a value that is there
        bool bad = false;         // the value is neither blanks nor a number
        bool stored = false;      // a number other than the missing value, not flagged
        bool flagged = false;     // a number dropped for its quality flag
    };

    // The day whose eight characters (value and three flags) start at `field`.
    const Day& Read(const char* field) {
        uint64_t text = 0;
        std::memcpy(&text, field, sizeof text);
        text &= kTextBytes;
        for (size_t at = (text * 0x9E37'79B9'7F4A'7C15u) >> (64 - kSlotBits);;
             at = (at + 1) % kSlots) {
            Day& slot = slots_[at];
            if (slot.text == text) return slot;
            if (slot.text != kNoText) continue;
            Day& day = used_ < kSlots / 2 ? slot : spare_;
            used_ += &day == &slot;
            day = Parsed(text, field);
            return day;
        }
    }

private:
    static constexpr uint64_t kNoText = ~uint64_t{0};  // no day reads as this
    static constexpr int kSlotBits = 12;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;
    static constexpr size_t kValueWidth = 5, kQualityFlag = 6;
    // Bytes 0..4 and 6 in memory of eight read as one number.
    static constexpr uint64_t kTextBytes = std::endian::native == std::endian::little
                                               ? 0x00FF'00FF'FFFF'FFFFu
                                               : 0xFFFF'FFFF'FF00'FF00u;

    static Day Parsed(uint64_t text, const char* field) {
        Day day;
        day.text = text;
        const std::string_view value(field, kValueWidth);
        int tenths = kGhcnMissing;
        day.bad = value != "     " && !ParseValueField(value, tenths);
        if (!day.bad && tenths != kGhcnMissing) {
            day.flagged = field[kQualityFlag] != ' ';
            day.stored = !day.flagged;
            day.fahrenheit = StoredFromTenths(tenths);
        }
        return day;
    }

    std::array<Day, kSlots> slots_{};
    size_t used_ = 0;
    Day spare_;  // a day read when the table is full
};

class DlyParser : public RecordParser {
public:
    explicit DlyParser(DailyRecords& records) : records_(records) {}
    const char* Name() const override { return "GHCN-Daily .dly records"; }
    ReadParts Parts() const override { return ElementParts(seen_, others_); }

    bool Parse(std::string_view line, std::string& why) override {
        if (line.find_first_not_of(' ') == std::string_view::npos) return true;
        int year = 0, month = 0;
        if (line.size() < kDlyFirstDay || !ParseDigits(line.substr(11, 4), year) ||
            !ParseDigits(line.substr(15, 2), month)) {
            why = "not a .dly record (station, year, month, element)";
            return false;
        }
        const int kind = ElementKind(line.substr(kDlyElement, 4));
        if (kind < 0) {
            others_.Note(line.substr(kDlyElement, 4));
            return true;
        }
        seen_[kind] = true;
        if (month < 1 || month > 12 || !SetYear(year)) {
            why = "no such month " + std::string(line.substr(11, 6));
            return false;
        }
        // A line whose trailing blanks were lost is read as if they were there.
        const char* text = line.data();
        std::array<char, kDlyLineLength> padded;
        if (line.size() < kDlyLineLength) {
            padded.fill(' ');
            line.copy(padded.data(), line.size());
            text = padded.data();
        }
        // All 31 days are read, then the first that is not a number is reported. Bit d of
        // each mask is day d.
        std::array<int16_t, 32> fahrenheit;
        uint32_t bad = 0, stored = 0, flagged = 0;
        for (int day = 1; day <= 31; ++day) {
            const DlyDays::Day& read = days_.Read(text + kDlyFirstDay + (day - 1) * kDlyDayWidth);
            fahrenheit[day] = read.fahrenheit;
            bad |= uint32_t{read.bad} << day;
            stored |= uint32_t{read.stored} << day;
            flagged |= uint32_t{read.flagged} << day;
        }
        if (bad != 0) {
            why = "the value of day " + std::to_string(std::countr_zero(bad)) + " is not a number";
            return false;
        }
        // The month's days, and the year's readings once the line has a value.
        const int firstDay = monthStarts_[month];
        const int monthDays = monthStarts_[month + 1] - firstDay;
        const uint32_t monthMask = ((uint32_t{2} << monthDays) - 1) & ~uint32_t{1};
        stored &= monthMask;
        flagged &= monthMask;
        if (stored == 0 && flagged == 0) return true;
        if (readings_ == nullptr) readings_ = &records_.years[year];
        if (flagged != 0) readings_->flagged += std::popcount(flagged);
        for (uint32_t days = stored; days != 0; days &= days - 1) {
            const int day = std::countr_zero(days);
            readings_->Add(firstDay + day - 1, kind == 1, fahrenheit[day]);
        }
        return true;
    }

private:
    // Takes the calendar of `year` for the lines that follow (a station's lines come year
    // by year); false for a year an annual file cannot have.
    bool SetYear(int year) {
        if (year == year_) return true;
        const std::array<int, 14> starts = MonthStarts(year);
        if (starts[1] == 0) return false;
        year_ = year;
        monthStarts_ = starts;
        readings_ = nullptr;
        return true;
    }

    DailyRecords& records_;
    OtherElements others_;
    bool seen_[2] = {false, false};  // TMIN, TMAX
    DlyDays days_;
    int year_ = 0;
    std::array<int, 14>
        monthStarts_{};  // day of the year of each month's first day; [13] past the end
    YearReadings* readings_ = nullptr;  // of year_, once a line of it had a value
};

class GhcnCsvParser : public RecordParser {
public:
    explicit GhcnCsvParser(DailyRecords& records) : records_(records) {}
    const char* Name() const override { return "GHCN-Daily by-station CSV"; }
    ReadParts Parts() const override { return ElementParts(seen_, others_); }

    bool Parse(std::string_view line, std::string& why) override {
        if (line.find_first_not_of(' ') == std::string_view::npos) return true;
        if (!SplitCsvLine(line, fields_) || fields_.size() < 4) {
            why = "expected ID,DATE,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBS-TIME";
            return false;
        }
        if (LowerCase(fields_[0]) == "id" && LowerCase(fields_[1]) == "date")
            return true;  // header
        const int kind = ElementKind(fields_[2]);
        if (kind < 0) {
            others_.Note(fields_[2]);
            return true;
        }
        seen_[kind] = true;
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
        const bool flagged =
            fields_.size() > 5 && fields_[5].find_first_not_of(' ') != std::string::npos;
        if (flagged) {
            records_.Flagged(year);
            return true;
        }
        records_.Add(year, dayOfYear, kind == 1, StoredFromTenths(tenths));
        return true;
    }

private:
    DailyRecords& records_;
    OtherElements others_;
    bool seen_[2] = {false, false};  // TMIN, TMAX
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
    const bool upperElement =
        fields[2].size() == 4 && Alphanumeric(fields[2]) && LowerCase(fields[2]) != fields[2];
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
