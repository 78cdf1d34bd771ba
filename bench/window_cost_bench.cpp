// What the window costs while the closing globe turns: zemro-pc in a window on an Xvfb
// display of its own (no GPU), running GLOBUS3D; after 2 s to start, its CPU time over
// 8 s of real time.
//
// Counters: "globe_cpu_percent", the process's CPU time in percent of that wall time (one
// core = 100); "peak_rss_mib", its largest resident memory (VmHWM) at the end.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts `argv` with `env` added, its output to `output` (or nowhere); returns its pid.
pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const fs::path& output) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    if (!freopen("/dev/null", "r", stdin) || !freopen(output.c_str(), "w", stdout) ||
        !freopen("/dev/null", "w", stderr)) {
        _exit(126);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// User and system CPU seconds of a process, from /proc/PID/stat (fields 14 and 15).
double CpuSeconds(pid_t pid) {
    std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stol(field);
        if (i == 15) system = std::stol(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A "VmHWM:  1234 kB" line of /proc/PID/status, in MiB.
double PeakResidentMiB(pid_t pid) {
    std::istringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

void BM_WindowGlobeCost(benchmark::State& state) {
    char pattern[] = "/tmp/zemro-window-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path folder = pattern;
    fs::create_directories(folder / "c");
    const pid_t server =
        Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x960x24", "-nolisten", "tcp"}, {},
              folder / "display.txt");
    std::string display;
    for (int i = 0; i < 200 && display.find('\n') == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display = ReadFile(folder / "display.txt");
    }
    if (display.find('\n') == std::string::npos) {
        Stop(server);
        fs::remove_all(folder);
        state.SkipWithError("Xvfb did not start");
        return;
    }
    display = ":" + display.substr(0, display.find('\n'));

    double cpu = 0, memory = 0;
    for (auto _ : state) {
        const pid_t window =
            Start({ZEMRO_PC_BINARY, "--frontend=sdl", "--drive=C:" + (folder / "c").string(),
                   "--cd=C:\\", "GLOBUS3D", "/T30"},
                  {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "HOME=" + folder.string(),
                   "XDG_DATA_HOME=" + (folder / "data").string(),
                   "XDG_CONFIG_HOME=" + (folder / "config").string()},
                  "/dev/null");
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto from = std::chrono::steady_clock::now();
        const double before = CpuSeconds(window);
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const double after = CpuSeconds(window);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        memory = PeakResidentMiB(window);
        Stop(window);
        if (before < 0 || after < 0 || memory < 0) {
            state.SkipWithError("the window ended early");
            break;
        }
        cpu = 100 * (after - before) / wall;
    }
    Stop(server);
    fs::remove_all(folder);
    state.counters["globe_cpu_percent"] = cpu;
    state.counters["peak_rss_mib"] = memory;
}
BENCHMARK(BM_WindowGlobeCost)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
