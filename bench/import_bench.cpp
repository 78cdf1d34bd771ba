// Importing a station's .dly records against only reading the file.
//
// The file is made once per benchmark process in a temporary folder: 130 years
// (1891..2020) of a synthetic station, each month with TMIN and TMAX lines among PRCP,
// SNOW and SNWD lines, 7800 lines of 269 characters, about 2.1 MB.
//
// - BM_ReadDlyFile: every line through the importer's line reader, nothing parsed.
// - BM_ImportDlyDryRun: zemro-import --dry-run: the file parsed, converted and merged
//   against an empty data folder, nothing written.
// - BM_ImportDly: zemro-import of the file into an empty data folder: parse, convert,
//   merge and write the 130 annual files, each replaced atomically (written to a
//   temporary file, flushed to the disk, renamed).
// Counter "ratio" of the two imports: their time over the read-only pass timed in the
// same iteration ("read_ms", that pass's mean time).
// - BM_ImportDlyIntoCrowdedFolder: the same import into a data folder that already holds
//   26,000 other files (made once), against the import into an empty folder timed in the
//   same iteration: counter "to_empty", the one time over the other (each run lists the
//   folder for what killed replacements left once, not once per annual file).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "hostcmd/import_command.h"
#include "hostcmd/line_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFirstYear = 1891;
constexpr int kYears = 130;
constexpr int kCrowd = 26000;

class ImportFiles {
public:
    ImportFiles() {
        std::string pattern = (fs::temp_directory_path() / "zemro-import-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        dly_ = folder_ / "USW00000001.dly";
        std::ofstream out(dly_);
        uint32_t h = 12345;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year)
            for (int month = 1; month <= 12; ++month)
                for (const char* element : {"PRCP", "SNOW", "TMAX", "TMIN", "SNWD"}) {
                    char line[400];
                    int at = std::snprintf(line, sizeof line, "USW00000001%04d%02d%s", year, month,
                                           element);
                    for (int day = 1; day <= 31; ++day) {
                        h = h * 1664525u + 1013904223u;
                        const int season = (month >= 5 && month <= 9) ? 200 : 0;
                        int value = element[1] == 'M' ? season + static_cast<int>(h >> 24) % 150 -
                                                            (element[2] == 'I' ? 100 : 0)
                                                      : static_cast<int>(h >> 25);
                        if (day > 28 && month == 2) value = -9999;
                        at += std::snprintf(line + at, sizeof line - at, "%5d  S", value);
                    }
                    out << line << '\n';
                }
    }
    ~ImportFiles() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Dly() const { return dly_.string(); }
    // A folder of 26,000 files beside which the import writes; its annual files from an
    // earlier import are taken away first.
    fs::path CrowdedDataFolder() const {
        const fs::path data = folder_ / "crowded";
        std::error_code ec;
        if (!fs::exists(data)) {
            fs::create_directory(data);
            for (int i = 0; i < kCrowd; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "F%05d.DAT", i);
                std::ofstream(data / name).put('x');
            }
        }
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year)
            fs::remove(data / ("BNCH" + std::to_string(year) + ".ZMS"), ec);
        return data;
    }
    fs::path EmptyDataFolder() const {
        const fs::path data = folder_ / "data";
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::create_directory(data);
        return data;
    }

private:
    fs::path folder_, dly_;
};

const ImportFiles& Files() {
    static const ImportFiles files;
    return files;
}

double ReadOnly(const std::string& path) {
    const auto start = Clock::now();
    zemro::hostcmd::LineReader reader;
    std::string error;
    if (!reader.Open(path, error)) std::abort();
    std::string_view line;
    size_t bytes = 0;
    while (reader.Next(line)) bytes += line.size();
    benchmark::DoNotOptimize(bytes);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ReadDlyFile(benchmark::State& state) {
    const std::string path = Files().Dly();
    for (auto _ : state) ReadOnly(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_ReadDlyFile)->Unit(benchmark::kMillisecond);

void ImportBenchmark(benchmark::State& state, bool dryRun) {
    const std::string path = Files().Dly();
    double importSeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = Files().EmptyDataFolder();
        readSeconds += ReadOnly(path);
        std::vector<std::string> words = {"--code=BNCH", "--data-dir=" + data.string(), path};
        if (dryRun) words.push_back("--dry-run");
        state.ResumeTiming();
        const auto start = Clock::now();
        std::ostringstream out, err;
        if (zemro::hostcmd::ImportMain(words, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        importSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["ratio"] = importSeconds / readSeconds;
    state.counters["read_ms"] = readSeconds * 1e3 / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(path)));
}

void BM_ImportDlyDryRun(benchmark::State& state) { ImportBenchmark(state, true); }
BENCHMARK(BM_ImportDlyDryRun)->Unit(benchmark::kMillisecond);

void BM_ImportDly(benchmark::State& state) { ImportBenchmark(state, false); }
BENCHMARK(BM_ImportDly)->Unit(benchmark::kMillisecond);

// One import of the file into `data`, in seconds; negative when it failed.
double TimedImport(const std::string& path, const fs::path& data, std::string& error) {
    const std::vector<std::string> words = {"--code=BNCH", "--data-dir=" + data.string(), path};
    std::ostringstream out, err;
    const auto start = Clock::now();
    if (zemro::hostcmd::ImportMain(words, out, err) != 0) {
        error = err.str();
        return -1;
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ImportDlyIntoCrowdedFolder(benchmark::State& state) {
    const std::string path = Files().Dly();
    double crowdedSeconds = 0, emptySeconds = 0;
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        const double empty = TimedImport(path, Files().EmptyDataFolder(), error);
        const fs::path crowded = Files().CrowdedDataFolder();
        state.ResumeTiming();
        const double seconds = TimedImport(path, crowded, error);
        if (empty < 0 || seconds < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        emptySeconds += empty;
        crowdedSeconds += seconds;
    }
    state.counters["to_empty"] = crowdedSeconds / emptySeconds;
}
BENCHMARK(BM_ImportDlyIntoCrowdedFolder)->Unit(benchmark::kMillisecond);

}  // namespace
