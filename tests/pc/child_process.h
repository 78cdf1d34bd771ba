// Helpers for tests that run the zemro-pc binary: a temporary folder and a child
// process with its own home and XDG folders.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pc::testing {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix) {
        std::string pattern =
            (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A child process, killed and reaped when still running at destruction.
class ChildProcess {
public:
    // Starts `program` with `args`; `env` entries (NAME, value) are set in the child,
    // its standard input comes from /dev/null, its standard output goes to `output`
    // and its standard error to `errors`.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& env,
                 const fs::path& errors, const fs::path& output = "/dev/null") {
        pid_ = fork();
        if (pid_ != 0) return;
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        if (!freopen("/dev/null", "r", stdin) || !freopen(output.c_str(), "w", stdout) ||
            !freopen(errors.c_str(), "w", stderr)) {
            _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    ~ChildProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Asks the child to end (SIGTERM) and waits for it.
    int Terminate() {
        if (pid_ > 0 && !Poll()) kill(pid_, SIGTERM);
        return Wait();
    }

    // The exit status once the child has ended (128 + signal when killed), else nothing.
    std::optional<int> Poll() {
        if (status_ || pid_ <= 0) return status_;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return status_;
    }

    int Wait() {
        if (status_ || pid_ <= 0) return status_.value_or(-1);
        int status = 0;
        struct rusage usage {};
        wait4(pid_, &status, 0, &usage);
        peakKiB_ = usage.ru_maxrss;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return *status_;
    }

    // The most memory the child held at once (its peak resident size), known after Wait.
    long PeakKiB() const { return peakKiB_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    long peakKiB_ = 0;
};

// The environment that keeps a zemro-pc run away from the user's own settings and folders.
inline std::vector<std::pair<std::string, std::string>> IsolatedEnvironment(const fs::path& home) {
    return {{"HOME", home.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_CACHE_HOME", (home / "cache").string()}};
}

}  // namespace pc::testing
