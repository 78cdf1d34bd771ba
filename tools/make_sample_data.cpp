// Makes the sample data shipped on the distribution drive: annual files MNOQ1964.ZMS ..
// MNOQ1993.ZMS of the sample locality MNOQ, the built-up database MNOQ00ZM.DBS made from
// them (basis years 1964..1992 against the current year 1993), and the preferences
// sample USERPREF.ZMS with its current year USER1992.ZMS.
//
//   make_sample_data OUTPUT_FOLDER
//
// The temperatures are simulated, not observed. The model, a northern-Wisconsin climate:
//
// - Normals: a smooth annual cycle, coldest on January 20 and warmest half a year later.
//   With p the fraction of the year at the middle of the day and p0 = 19.5 / 365,
//       normal low  = 27.5 - 27.5 * cos(2 pi (p - p0))   (0 F in January, 55 F in July)
//       normal high = 50.0 - 30.0 * cos(2 pi (p - p0))   (20 F in January, 80 F in July)
// - Weather: one anomaly shared by the day's low and high, an AR(1) series that runs on
//   through all the years, a = 0.75 a' + s sqrt(1 - 0.75^2) z, with a standard deviation
//   s = 7.5 + 2.5 * cos(2 pi (p - p0)) degrees (10 F in midwinter, 5 F in midsummer);
//   the low and the high each add their own noise of 2 F, and the high stays at least
//   1 F above the low. Values are rounded to whole degrees, halves to even.
// - Missing readings: each low and each high is missing with probability 1/150, a few
//   a year.
// - z and the noises are standard normal deviates made as the sum of twelve uniform
//   numbers minus 6, the uniform numbers from a SplitMix64 generator with a fixed seed:
//   plain integer and floating-point arithmetic, so every build makes the same files.
//
// The files are written through the program's own annual-file, build and database code,
// with the output folder mapped as drive A:.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "gph/build_on_the_spot.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "stup/setup_defaults.h"

namespace {

using namespace zemro;

constexpr int kFirstYear = 1964;
constexpr int kLastYear = 1993;
constexpr int kCurrentYear = 1993;  // of the MNOQ database
constexpr int kSampleYear = 1992;   // of the preferences sample
constexpr uint64_t kSeed = 0x5A3D1964C0FFEE93ull;
constexpr double kPersistence = 0.75;
constexpr double kOwnNoise = 2.0;
constexpr double kMissingChance = 1.0 / 150;
constexpr const char* kDrive = "A:\\";

// The graph palette new graphs start with: two digits per attribute 0..15.
constexpr std::string_view kDefaultPalette = "08204338445554473962394700000000";

// SplitMix64: a small generator of 64-bit numbers with a fixed sequence.
class Generator {
public:
    explicit Generator(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    double Normal() {
        double sum = 0;
        for (int i = 0; i < 12; ++i) sum += Uniform();
        return sum - 6;
    }

private:
    uint64_t state_;
};

// Simulates one year's days 1..N (N = 365 or 366) into days, the anomaly running on.
void SimulateYear(int year, Generator& random, double& anomaly, AnnualDayTable& days) {
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    const int length = YearLength;
    const double coldest = 19.5 / 365;
    const double innovation = std::sqrt(1 - kPersistence * kPersistence);
    days.fill({NonTemperature, NonTemperature});
    for (int day = 1; day <= length; ++day) {
        const double p = (day - 0.5) / length;
        const double season = std::cos(2 * std::numbers::pi * (p - coldest));
        const double spread = 7.5 + 2.5 * season;
        anomaly = kPersistence * anomaly + spread * innovation * random.Normal();
        const double low = 27.5 - 27.5 * season + anomaly + kOwnNoise * random.Normal();
        const double high = 50.0 - 30.0 * season + anomaly + kOwnNoise * random.Normal();
        int16_t lowF = RoundHalfEven(static_cast<float>(low));
        int16_t highF = RoundHalfEven(static_cast<float>(high));
        if (highF < lowF + 1) highF = static_cast<int16_t>(lowF + 1);
        if (random.Uniform() < kMissingChance) lowF = NonTemperature;
        if (random.Uniform() < kMissingChance) highF = NonTemperature;
        days[day] = {lowF, highF};
    }
}

bool Fail(const std::string& what, int error) {
    std::fprintf(stderr, "make_sample_data: %s: %s\n", what.c_str(),
                 pc::DosErrorText(error).c_str());
    return false;
}

// Writes a new annual file for the year (replacing any earlier one) with the days.
bool WriteAnnualFile(const std::string& path, int year, const AnnualDayTable& days) {
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    pc::DeleteFile(path);
    int error = CreateAnnualFile(path);
    if (error != 0) return Fail(path, error);
    int handle = 0;
    error = OpenAnnualFile(path, handle);
    if (error != 0) return Fail(path, error);
    int badDay = 0;
    error = SaveAnnualFile(handle, days, badDay);
    pc::CloseFile(handle);
    return error == 0 || Fail(path, error);
}

// The options, palette, caption and credit line a new installation's graphs have.
void SetDefaultGraphOptions() {
    Settings.ColourScheme = 0;
    Settings.ScaleFahrenheit = -1;
    Settings.ScaleCelsius = 0;
    Settings.Line65Off = Settings.BasisOff = Settings.DegreeDaysOff = 0;
    Settings.FootnoteOff = Settings.HistoricalOff = Settings.CaptionOff = 0;
    for (int i = 0; i < 16; ++i) {
        GraphPalette[i] = static_cast<int16_t>((kDefaultPalette[2 * i] - '0') * 10 +
                                               kDefaultPalette[2 * i + 1] - '0');
    }
    ColoursMenuItem = 1;
    Settings.Caption = Settings.DefaultCaption.Trimmed();
    Settings.CreditLine = Settings.DefaultCreditLine.Trimmed();
}

// Builds a database of the MNOQ years against one of them and writes it to path.
bool WriteSampleDatabase(const std::string& path, int currentYear) {
    std::vector<int16_t> years;  // newest first, as the year picker lists them
    for (int year = kLastYear; year >= kFirstYear; --year)
        years.push_back(static_cast<int16_t>(year));
    int16_t failedYear = 0;
    const int error = BuildOnTheSpot(years, static_cast<int16_t>(currentYear), failedYear);
    if (error != 0) return Fail("year " + std::to_string(failedYear), error);
    const int written = WriteDatabase(path);
    return written == 0 || Fail(path, written);
}

bool MakeSampleData() {
    Generator random(kSeed);
    double anomaly = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        AnnualDayTable days;
        SimulateYear(year, random, anomaly, days);
        if (!WriteAnnualFile(kDrive + AnnualFileName("MNOQ", year), year, days)) return false;
        if (year == kSampleYear &&
            !WriteAnnualFile(kDrive + AnnualFileName("USER", year), year, days)) {
            return false;
        }
    }

    SetDefaultGraphOptions();
    Settings.Caption = "Northern Wisconsin, 1964-1992 (simulated)";
    Settings.CreditLine = "SOURCE/CREDITS:-  Simulated temperatures, sample data";
    if (!WriteSampleDatabase(kDrive + DatabaseFileName("MNOQ", 0), kCurrentYear)) return false;

    SetDefaultGraphOptions();
    return WriteSampleDatabase(kDrive + std::string(PreferencesFile), kSampleYear);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_data OUTPUT_FOLDER\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (pc::MapDrive('A', argv[1]) != pc::kDosOk) {
        std::fprintf(stderr, "make_sample_data: cannot use the folder %s\n", argv[1]);
        return 1;
    }
    pc::SetScreenMode(pc::kModeEga640x350);
    ResetSettings();
    ResetSharedState();
    SetSetupDefaults();
    ProgramDirectory = DataDirectory = kDrive;
    Settings.Locality = "MNOQ";
    return MakeSampleData() ? 0 : 1;
}
