// The launcher's start of a host tool against the tool started directly, with the build
// up to date: `./zemro import` and build/zemro-import on the same ten-year CSV
// (2001..2010, 3652 lines) of a made-up station.
//
// - BM_LauncherStart/import: a real import into an empty data folder (ten annual files
//   written and flushed), the everyday call of a script over many stations.
// - BM_LauncherStart/dry_run: the same with --dry-run, nothing written: the tool's
//   shortest useful run, where the launcher's share is largest.
// Each iteration runs the tool and then the launcher; counters "tool_ms" and
// "launcher_ms" are their mean times and "ratio" the launcher's over the tool's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kSource = ZEMRO_SOURCE_DIR;

class StationFolder {
public:
    StationFolder() {
        std::string pattern = (fs::temp_directory_path() / "zemro-launcher-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        fs::create_directory(data());
        std::ofstream out(csv());
        out << "date,tmin,tmax\n";
        static constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int year = 2001; year <= 2010; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= kMonthDays[month] + (month == 2 && year % 4 == 0); ++day)
                    out << year << '-' << (month < 10 ? "0" : "") << month << '-'
                        << (day < 10 ? "0" : "") << day << ',' << 20 + month * 3 + day % 7 << ','
                        << 40 + month * 3 + day % 5 << '\n';
    }
    ~StationFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path data() const { return folder_ / "data"; }
    fs::path csv() const { return folder_ / "station.csv"; }
    void EmptyData() const {
        for (const auto& entry : fs::directory_iterator(data())) fs::remove(entry.path());
    }

private:
    fs::path folder_;
};

// Runs the command with its output thrown away; its exit status, or -1.
int Run(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_LauncherStart(benchmark::State& state) {
    const StationFolder station;
    const bool dryRun = state.range(0) == 1;
    std::vector<std::string> options = {"--code=MNOQ", "--units=F",
                                        "--data-dir=" + station.data().string()};
    if (dryRun) options.push_back("--dry-run");
    options.push_back(station.csv().string());
    std::vector<std::string> tool = {(kSource / "build" / "zemro-import").string()};
    std::vector<std::string> launcher = {(kSource / "zemro").string(), "import"};
    tool.insert(tool.end(), options.begin(), options.end());
    launcher.insert(launcher.end(), options.begin(), options.end());
    // The first start builds what is out of date and stamps the build.
    if (Run(launcher) != 0 || Run(tool) != 0) {
        state.SkipWithError("the launcher or build/zemro-import failed");
        return;
    }
    double toolSeconds = 0, launcherSeconds = 0;
    for (auto _ : state) {
        for (const auto* command : {&tool, &launcher}) {
            state.PauseTiming();
            station.EmptyData();
            state.ResumeTiming();
            const auto start = Clock::now();
            const int status = Run(*command);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (command == &tool ? toolSeconds : launcherSeconds) += seconds;
            if (status != 0) state.SkipWithError("an import failed");
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tool_ms"] = 1000 * toolSeconds / n;
    state.counters["launcher_ms"] = 1000 * launcherSeconds / n;
    state.counters["ratio"] = launcherSeconds / toolSeconds;
}
BENCHMARK(BM_LauncherStart)
    ->ArgName("dry_run")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}  // namespace
