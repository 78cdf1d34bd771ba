// Building a database from 133 annual files against only reading the same files.
//
// The files (years 1861..1993 of locality MNOQ, leap years 732 bytes, the others 730)
// are written once per benchmark process through the annual-file code, in a temporary
// folder mapped as drive C:. No front end is attached, so the screen output of the
// build goes to the virtual PC and its pauses pass at once on the virtual clock.
//
// - BM_ReadAnnualFiles: ReadAnnualBySlots of every file.
// - BM_BuildDatabase: what the graph screen does for a database built from the files:
//   BuildOnTheSpot (load every file, sum the other years per day slot with the newest as
//   the current year, BuildHistoricalTable) and then WriteDatabase. Each iteration also
//   times a read-only pass of its own, so both figures come from the same moment.
//   Counters: "ratio" build time / read-only time, "read_ms" the read-only pass,
//   "spot_ms" BuildOnTheSpot, "write_ms" WriteDatabase. Its time is the build alone; its
//   CPU time covers the read-only pass too.
// - BM_BuildInMemory: the summing and BuildHistoricalTable on files already loaded, the
//   compute of the build without its disk work.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/historical_table.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "gph/build_on_the_spot.h"
#include "gph/graph_model.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kYearCount = 133;
constexpr int kFirstYear = 1861;
constexpr int kLastYear = kFirstYear + kYearCount - 1;  // 1993
constexpr const char* kLocality = "MNOQ";
constexpr const char* kDatabasePath = "C:\\MNOQ01ZM.DBS";

// A smooth annual cycle (0 F to 55 F lows, 20 F to 80 F highs) with a deterministic
// day-to-day wobble of a few degrees, so every process writes the same files.
zemro::DayPair SimulatedDay(int year, int day, int length) {
    const double p = (day - 0.5) / length;
    const double season = std::cos(2 * std::numbers::pi * (p - 19.5 / 365));
    uint32_t h = static_cast<uint32_t>(year * 1000 + day) * 2654435761u;
    h ^= h >> 15;
    const double wobble = static_cast<double>(h % 17) - 8;
    const auto low = static_cast<int16_t>(std::lround(27.5 - 27.5 * season + wobble));
    const auto high = static_cast<int16_t>(std::lround(50.0 - 30.0 * season + wobble + 1 + h % 5));
    return {low, high};
}

// The temporary folder with the annual files, made on first use and removed at exit.
class AnnualFiles {
public:
    static AnnualFiles& Get() {
        static AnnualFiles files;
        return files;
    }

    ~AnnualFiles() {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }

    const std::string& problem() const { return problem_; }

    // Maps drive C: to the folder and sets the state the build reads; "" or what failed.
    std::string Prepare() {
        if (!problem_.empty()) return problem_;
        pc::ResetDos();
        pc::ResetMachine();
        zemro::ResetProgramState();
        if (pc::MapDrive('C', folder_) != pc::kDosOk) return "cannot map drive C:";
        zemro::Settings.Locality = kLocality;
        zemro::DataDirectory = "C:\\";
        pc::SetScreenMode(pc::kModeEga640x350);
        return "";
    }

    static std::string PathOf(int year) { return "C:\\" + zemro::AnnualFileName(kLocality, year); }

private:
    AnnualFiles() {
        std::string pattern = (fs::temp_directory_path() / "zemro-build-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem_ = "no scratch folder";
            return;
        }
        folder_ = pattern;
        if (!(problem_ = Prepare()).empty()) return;
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            zemro::WorkingYear = static_cast<int16_t>(year);
            zemro::SetYearCalendar();
            zemro::AnnualDayTable days;
            days.fill({zemro::NonTemperature, zemro::NonTemperature});
            for (int day = 1; day <= zemro::YearLength; ++day)
                days[day] = SimulatedDay(year, day, zemro::YearLength);
            int handle = 0;
            int badDay = 0;
            int error = zemro::OpenAnnualFile(PathOf(year), handle);
            if (error == 0) {
                error = zemro::SaveAnnualFile(handle, days, badDay);
                pc::CloseFile(handle);
            }
            if (error != 0) {
                problem_ = "cannot write " + PathOf(year) + ": " + pc::DosErrorText(error);
                return;
            }
        }
    }

    fs::path folder_;
    std::string problem_;
};

std::vector<int16_t> YearsNewestFirst() {
    std::vector<int16_t> years;
    for (int year = kLastYear; year >= kFirstYear; --year)
        years.push_back(static_cast<int16_t>(year));
    return years;
}

// Reads every file by day slots; the number of slots with a low, so nothing is skipped.
int ReadAll(const std::vector<int16_t>& years, std::vector<zemro::AnnualDayTable>& tables) {
    int found = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        if (zemro::ReadAnnualBySlots(AnnualFiles::PathOf(years[i]), tables[i]) != 0) return -1;
        for (const zemro::DayPair& day : tables[i]) found += day.low != zemro::NonTemperature;
    }
    return found;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_ReadAnnualFiles(benchmark::State& state) {
    const std::string problem = AnnualFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<int16_t> years = YearsNewestFirst();
    std::vector<zemro::AnnualDayTable> tables(years.size());
    for (auto _ : state) {
        const int found = ReadAll(years, tables);
        if (found < 0) {
            state.SkipWithError("cannot read the annual files");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["files"] = kYearCount;
    pc::ResetDos();
}
BENCHMARK(BM_ReadAnnualFiles)->Unit(benchmark::kMillisecond);

void BM_BuildDatabase(benchmark::State& state) {
    const std::string problem = AnnualFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<int16_t> years = YearsNewestFirst();
    std::vector<zemro::AnnualDayTable> tables(years.size());
    double read = 0, spot = 0, write = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const int found = ReadAll(years, tables);
        const Clock::time_point t1 = Clock::now();
        int16_t failedYear = 0;
        const int built = zemro::BuildOnTheSpot(years, static_cast<int16_t>(kLastYear), failedYear);
        const Clock::time_point t2 = Clock::now();
        const int written = built == 0 ? zemro::WriteDatabase(kDatabasePath) : built;
        const Clock::time_point t3 = Clock::now();
        if (found < 0 || built != 0 || written != 0) {
            state.SkipWithError(("the build failed: " + pc::DosErrorText(found < 0 ? 0
                                                                         : built   ? built
                                                                                   : written))
                                    .c_str());
            break;
        }
        benchmark::DoNotOptimize(zemro::HistoricalTable);
        read += Seconds(t0, t1);
        spot += Seconds(t1, t2);
        write += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t1, t3));
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && read > 0) {
        state.counters["ratio"] = (spot + write) / read;
        state.counters["read_ms"] = 1e3 * read / n;
        state.counters["spot_ms"] = 1e3 * spot / n;
        state.counters["write_ms"] = 1e3 * write / n;
    }
    state.counters["files"] = kYearCount;
    zemro::ReleaseGraphTables();
    pc::ResetDos();
}
BENCHMARK(BM_BuildDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

// Sums the loaded years per day slot as the build does (AddYearToDaySums) and runs
// BuildHistoricalTable: no files, no screen work besides its marks.
void BM_BuildInMemory(benchmark::State& state) {
    const std::string problem = AnnualFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<int16_t> years = YearsNewestFirst();
    std::vector<zemro::AnnualDayTable> tables(years.size());
    if (ReadAll(years, tables) < 0) {
        state.SkipWithError("cannot read the annual files");
        return;
    }
    for (auto _ : state) {
        zemro::ClearDaySums();
        // Entry 0 is the current year.
        for (std::size_t i = 1; i < tables.size(); ++i) zemro::AddYearToDaySums(tables[i]);
        zemro::BuildHistoricalTable(zemro::GraphBuildProgress());
        benchmark::DoNotOptimize(zemro::HistoricalTable);
    }
    zemro::ReleaseGraphTables();
    pc::ResetDos();
}
BENCHMARK(BM_BuildInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
