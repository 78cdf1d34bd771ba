// zemro-site against reading the same files, for the sample data and for a large data
// folder, and a rebuild after one changed annual file against the full build.
//
// The large folder is made once per benchmark process in a temporary folder: 200
// localities (B000..B199) of 130 years each (1891..2020), every year's annual file as
// the importer writes it (two bytes a day, a seasonal cycle with noise, a few days
// missing), and the sample's database as each locality's database: 26,000 annual files
// and 200 databases.
//
// - BM_SiteSample, BM_SiteLarge: the whole site into an empty folder. Counters: site_ms
//   and read_ms (every annual file and database of the folder read through the DOS
//   layer as the site reads them, timed in the same iteration), ratio = site / read.
// - BM_SiteLargeRebuild: one annual file changed (a byte of it flipped), then the site
//   rebuilt over the full build. Counters: rebuild_ms, full_ms (one full build timed
//   when the benchmark starts), ratio = rebuild / full.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/data_file_names.h"
#include "pc/dos/dos.h"
#include "site/site_command.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLocalities = 200;
constexpr int kFirstYear = 1891;
constexpr int kYears = 130;

// The build's sample data, beside this program.
fs::path SampleFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "sample"; }

class TempFolder {
public:
    explicit TempFolder(const char* prefix) {
        std::string pattern =
            (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The large data folder, made on first use.
const fs::path& LargeFolder() {
    static TempFolder folder("zemro-site-bench-data");
    static bool made = false;
    if (made) return folder.path();
    std::vector<char> database;
    {
        std::ifstream in(SampleFolder() / zemro::DatabaseFileName("MNOQ", 0), std::ios::binary);
        database.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    uint32_t h = 2024;
    for (int l = 0; l < kLocalities; ++l) {
        char code[8];
        std::snprintf(code, sizeof code, "B%03d", l);
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            const int days = Leap(year) ? 366 : 365;
            std::string bytes;
            for (int d = 1; d <= days; ++d) {
                h = h * 1664525u + 1013904223u;
                const double season = -std::cos(2 * 3.14159265 * (d - 20) / days);
                const int low = static_cast<int>(27 + 27 * season) + static_cast<int>(h >> 28) - 8;
                const int high = low + 12 + static_cast<int>((h >> 20) & 7);
                const bool missing = (h & 0xFF) == 7;
                bytes += static_cast<char>(missing ? 255 : 156 - low);
                bytes += static_cast<char>(missing ? 255 : 156 - high);
            }
            std::ofstream(folder.path() / zemro::AnnualFileName(code, year), std::ios::binary)
                << bytes;
        }
        std::ofstream(folder.path() / zemro::DatabaseFileName(code, 0), std::ios::binary)
            .write(database.data(), static_cast<std::streamsize>(database.size()));
    }
    made = true;
    return folder.path();
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Reads every data file of the folder through the DOS layer, as the site does.
double ReadAll(const fs::path& data) {
    const auto start = Clock::now();
    pc::ResetDos();
    pc::MapDrive('C', data);
    std::vector<pc::DirEntry> entries;
    pc::ListFiles("C:\\", entries);
    std::vector<uint8_t> bytes;
    size_t total = 0;
    for (const pc::DirEntry& entry : entries) {
        if (!zemro::DataFileLocality(entry.name)) continue;
        pc::ReadWholeFile("C:\\" + entry.name, bytes);
        total += bytes.size();
    }
    benchmark::DoNotOptimize(total);
    return Milliseconds(Clock::now() - start);
}

double BuildSite(const fs::path& data, const fs::path& out) {
    const auto start = Clock::now();
    std::ostringstream text, errors;
    if (zemro::site::SiteMain({"--data-dir=" + data.string(), "-o", out.string()}, text, errors) !=
        0)
        std::abort();
    return Milliseconds(Clock::now() - start);
}

void FullSite(benchmark::State& state, const fs::path& data) {
    double siteMs = 0, readMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder out("zemro-site-bench-out");
        readMs += ReadAll(data);
        state.ResumeTiming();
        siteMs += BuildSite(data, out.path() / "site");
        state.PauseTiming();  // the folder's removal is not the site's
        { TempFolder gone = std::move(out); }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["site_ms"] = siteMs / n;
    state.counters["read_ms"] = readMs / n;
    state.counters["ratio"] = siteMs / readMs;
}

void BM_SiteSample(benchmark::State& state) { FullSite(state, SampleFolder()); }
BENCHMARK(BM_SiteSample)->Unit(benchmark::kMillisecond);

void BM_SiteLarge(benchmark::State& state) { FullSite(state, LargeFolder()); }
BENCHMARK(BM_SiteLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SiteLargeRebuild(benchmark::State& state) {
    const fs::path& data = LargeFolder();
    TempFolder out("zemro-site-bench-out");
    const fs::path site = out.path() / "site";
    const double fullMs = BuildSite(data, site);
    const fs::path changed = data / zemro::AnnualFileName("B100", 1950);
    double rebuildMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::fstream file(changed, std::ios::in | std::ios::out | std::ios::binary);
            char byte = 0;
            file.seekg(400);
            file.get(byte);
            file.seekp(400);
            file.put(static_cast<char>(byte ^ 1));
        }
        state.ResumeTiming();
        rebuildMs += BuildSite(data, site);
    }
    state.counters["rebuild_ms"] = rebuildMs / static_cast<double>(state.iterations());
    state.counters["full_ms"] = fullMs;
    state.counters["ratio"] = rebuildMs / static_cast<double>(state.iterations()) / fullMs;
}
BENCHMARK(BM_SiteLargeRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
