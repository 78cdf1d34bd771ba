// Wake-ups of a program waiting for a key in the terminal front end, over 10 seconds in
// which nothing is due. A wake-up is every time the machine asks the front end for input
// or lets it sleep (each is a poll of the terminal).
//
// Counter "wakeups_per_second": over the 10 s until a key typed at the end arrives.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "pc/frontends/tty/tty_terminal.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"

namespace {

constexpr double kIdleSeconds = 10;

// Counts the calls into the terminal front end it passes on.
class CountingFrontEnd final : public pc::FrontEnd {
public:
    explicit CountingFrontEnd(pc::FrontEnd& inner) : inner_(inner) {}
    double Seconds() override { return inner_.Seconds(); }
    void PollInput() override {
        ++wakeups;
        inner_.PollInput();
    }
    void Wait(double seconds) override {
        ++wakeups;
        inner_.Wait(seconds);
    }
    void Present(const pc::Picture& picture) override { inner_.Present(picture); }
    long wakeups = 0;

private:
    pc::FrontEnd& inner_;
};

void BM_TtyIdleWakeups(benchmark::State& state) {
    int master = -1, slave = -1;
    winsize size{25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    pc::ResetMachine();
    std::string error;
    std::unique_ptr<pc::FrontEnd> tty = pc::MakeTtyFrontEndOn(slave, slave, error);
    if (!tty) {
        state.SkipWithError(error.c_str());
        return;
    }
    CountingFrontEnd counting(*tty);
    pc::AttachFrontEnd(&counting);
    std::atomic<bool> done = false;
    // Reads what the front end writes and types a key once the idle time is over.
    std::thread terminal([&] {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kIdleSeconds);
        bool typed = false;
        while (!done) {
            pollfd fd{master, POLLIN, 0};
            if (poll(&fd, 1, 50) > 0) {
                char buffer[4096];
                if (read(master, buffer, sizeof buffer) <= 0) return;
            }
            if (!typed && std::chrono::steady_clock::now() >= end)
                typed = write(master, "q", 1) == 1;
        }
    });
    for (auto _ : state) {
        pc::FlushKeys();
        counting.wakeups = 0;
        const auto start = std::chrono::steady_clock::now();
        pc::WaitForKey(-1);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["wakeups_per_second"] = static_cast<double>(counting.wakeups) / seconds;
        state.counters["seconds"] = seconds;
        pc::InKey();
    }
    done = true;
    terminal.join();
    pc::AttachFrontEnd(nullptr);
    tty.reset();
    close(master);
    close(slave);
    pc::ResetMachine();
}
BENCHMARK(BM_TtyIdleWakeups)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
