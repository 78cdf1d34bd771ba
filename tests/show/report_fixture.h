// The machine of the text-report tests (drive C: as the data directory, spooled
// printers, scripted keys) and a fixture database MNOQ00ZM.DBS written by the program's
// own database writer.
//
// Fixture database: for smoothing level s and day slot d, low (d * 7 + s * 5) % 100 - 30
// degrees F and high that + 10 + s, stored as PlotValues (degrees F * 1.6). Day 100 of
// the unsmoothed level has no low; day 200 of the 7-day level has no high. The years
// are the `years` given, the caption "Readings at the old mill", the credit line "Kept
// by the test suite".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../lpt/lpt_fixture.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "elic/pickers.h"

namespace zemro::show_test {

using lpt_test::kBeepTune;
using lpt_test::ScreenRows;
using lpt_test::ScriptRanOut;
using testing::kClickTune;

inline constexpr const char* kDatabasePath = "C:\\MNOQ00ZM.DBS";

inline float FixtureLow(int s, int d) { return static_cast<float>((d * 7 + s * 5) % 100 - 30); }
inline float FixtureHigh(int s, int d) { return FixtureLow(s, d) + 10 + s; }

class ReportFixture : public lpt_test::PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        Settings.Locality = "MNOQ";
        Settings.CutoffDays = 21;
        FileNameText = "MNOQ00ZM.DBS";
    }

    // Writes the fixture database with these years, then forgets what it wrote from.
    void WriteFixtureDatabase(const std::vector<int16_t>& years) {
        for (int s = 0; s < kSmoothingLevels; ++s) {
            for (int d = 1; d <= 366; ++d) {
                HistoricalEntry& e = HistoricalTable[s][d];
                e = {7, 7, FixtureLow(s, d) * kPlotScale, FixtureHigh(s, d) * kPlotScale, 0};
                if (s == 0 && d == 100) e.low = NonTemperature;
                if (s == 3 && d == 200) e.high = NonTemperature;
            }
        }
        for (int i = 0; i < 16; ++i) GraphPalette[i] = static_cast<int16_t>(i);
        BasisYears = {};
        BasisYears.years.push_back(1993);
        for (int16_t year : years) BasisYears.years.push_back(year);
        Settings.Caption = "Readings at the old mill";
        Settings.CreditLine = "Kept by the test suite";
        ASSERT_EQ(WriteDatabase(kDatabasePath), pc::kDosOk);
        ClearDatabaseTables();
        Settings.Caption = "";
        Settings.CreditLine = "";
    }

    std::string HostFile(const std::string& name) const { return HostText(folder_ / name); }
    void WriteHostFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    bool HostExists(const std::string& name) const {
        return std::filesystem::exists(folder_ / name);
    }
};

// Years 1901, 1902, ... n of them.
inline std::vector<int16_t> YearsFrom1901(int n) {
    std::vector<int16_t> years;
    for (int i = 0; i < n; ++i) years.push_back(static_cast<int16_t>(1901 + i));
    return years;
}

}  // namespace zemro::show_test
