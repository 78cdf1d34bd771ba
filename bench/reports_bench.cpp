// The text reports against the reading they rest on.
//
// - BM_ReadComparisonFiles: the bytes of 133 annual files (years 1861..1993 of locality
//   MNOQ, leap years 732 bytes, the others 730), read whole.
// - BM_CompareMonths: CompareMonths on the same 133 files ticked in the picker: it reads
//   and tallies every file (its screen, an Esc check after every day), draws the
//   comparison screen, and leaves on the Esc a front end hands it at the first key read.
//   The front end's clock is virtual, so the pause after each file passes at once.
//   Counter "ratio": its time over BM_ReadComparisonFiles' time, measured in the same
//   iteration ("read_ms" the read-only pass).
// - BM_CompareMonthsOnTerminal: the same through the terminal front end on a
//   pseudo-terminal: the screen is written to it and every trap check polls it, as in a
//   user's run in a terminal. The clock and the Esc at the first key read are as above.
// - BM_ReadDatabaseBytes: the bytes of a built-up database, read whole as LoadDayTable
//   reads them: open, length, one read of that length, close.
// - BM_LoadDayTable: LoadDayTable of the same database (the layout check, the statistics,
//   the header and the conversion to the data units, with its progress row); "ratio" as
//   above.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/annual_file.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/frontends/tty/tty_terminal.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "show/day_table.h"
#include "show/monthly_comparison.h"
#include "util/screen_colours.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kYearCount = 133;
constexpr int kFirstYear = 1861;
constexpr const char* kDatabaseName = "MNOQ00ZM.DBS";

// A virtual clock and an Esc at every key read; trap checks find nothing.
class EscFrontEnd : public pc::FrontEnd {
public:
    double Seconds() override { return now_; }
    void PollInput() override {
        if (pc::KeysBuffered() == 0) pc::PushKey(pc::BiosKey(pc::kScanEsc, 0, 27));
    }
    void PollTrapInput() override {}
    void Wait(double seconds) override { now_ += seconds > 0 ? seconds : 0; }
    void Present(const pc::Picture&) override {}

private:
    double now_ = 0;
};

// EscFrontEnd's clock and keys, with the screen and the trap checks of a terminal.
class TerminalEscFrontEnd : public EscFrontEnd {
public:
    explicit TerminalEscFrontEnd(pc::FrontEnd& terminal) : terminal_(terminal) {}
    void PollTrapInput() override { terminal_.PollTrapInput(); }
    void Present(const pc::Picture& picture) override { terminal_.Present(picture); }

private:
    pc::FrontEnd& terminal_;
};

// A pseudo-terminal with the terminal front end on it, and a reader that takes in what
// the front end writes so that it never blocks.
class PseudoTerminal {
public:
    PseudoTerminal() {
        winsize size{25, 80, 0, 0};
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            error_ = "no pseudo-terminal";
            return;
        }
        frontEnd_ = pc::MakeTtyFrontEndOn(slave_, slave_, error_);
        reader_ = std::thread([this] {
            char buffer[4096];
            while (!done_) {
                pollfd fd{master_, POLLIN, 0};
                if (poll(&fd, 1, 20) > 0 && read(master_, buffer, sizeof buffer) <= 0) return;
            }
        });
    }
    ~PseudoTerminal() {
        frontEnd_.reset();
        done_ = true;
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
    }

    pc::FrontEnd* frontEnd() const { return frontEnd_.get(); }
    const std::string& error() const { return error_; }

private:
    int master_ = -1, slave_ = -1;
    std::string error_;
    std::unique_ptr<pc::FrontEnd> frontEnd_;
    std::atomic<bool> done_ = false;
    std::thread reader_;
};

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The scratch drive with the annual files and a database, made once per process.
class ReportFiles {
public:
    static ReportFiles& Get() {
        static ReportFiles files;
        return files;
    }
    ~ReportFiles() {
        pc::AttachFrontEnd(nullptr);
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }

    // Maps C: and sets the state the reports read; "" or what failed.
    std::string Prepare() {
        if (!problem_.empty()) return problem_;
        pc::ResetDos();
        pc::ResetMachine();
        zemro::ResetProgramState();
        if (pc::MapDrive('C', folder_) != pc::kDosOk) return "cannot map drive C:";
        zemro::Settings.Locality = "MNOQ";
        zemro::Settings.CutoffDays = 21;
        zemro::DataDirectory = "C:\\";
        zemro::FileNameText = kDatabaseName;
        pc::AttachFrontEnd(&front_);
        zemro::PickerList = {};
        for (const std::string& stem : stems_) {
            zemro::NameEntry entry;
            entry.name = stem;
            entry.chosen = -1;
            entry.order = static_cast<int16_t>(zemro::PickerList.names.size());
            zemro::PickerList.names.push_back(entry);
        }
        return "";
    }

    const std::vector<std::string>& stems() const { return stems_; }

private:
    ReportFiles() {
        std::string pattern = (fs::temp_directory_path() / "zemro-reports-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem_ = "no scratch folder";
            return;
        }
        folder_ = pattern;
        for (int year = kFirstYear + kYearCount - 1; year >= kFirstYear; --year) {
            stems_.push_back("MNOQ" + std::to_string(year));
        }
        if (!(problem_ = Prepare()).empty()) return;
        for (const std::string& stem : stems_) {
            const int year = std::stoi(stem.substr(4));
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            std::vector<uint8_t> bytes;
            for (int day = 1; day <= (leap ? 366 : 365); ++day) {
                const int low = (day * 37 + year) % 60 - 5;
                bytes.push_back(static_cast<uint8_t>(156 - low));
                bytes.push_back(static_cast<uint8_t>(156 - low - 20));
            }
            if (pc::ReplaceFile("C:\\" + stem + ".ZMS", bytes) != pc::kDosOk) {
                problem_ = "cannot write the annual files";
                return;
            }
        }
        for (int s = 0; s < zemro::kSmoothingLevels; ++s) {
            for (int d = 1; d <= 366; ++d) {
                const float low = static_cast<float>((d * 7 + s) % 60 - 5);
                zemro::HistoricalTable[s][d] = {7, 7, low * zemro::kPlotScale,
                                                (low + 20) * zemro::kPlotScale, 0};
            }
        }
        zemro::BasisYears.years = {1993};
        for (int year = kFirstYear; year < kFirstYear + kYearCount; ++year) {
            zemro::BasisYears.years.push_back(static_cast<int16_t>(year));
        }
        zemro::Settings.Caption = "Benchmark caption";
        if (zemro::WriteDatabase(std::string("C:\\") + kDatabaseName) != pc::kDosOk) {
            problem_ = "cannot write the database";
        }
    }

    fs::path folder_;
    std::string problem_;
    std::vector<std::string> stems_;
    EscFrontEnd front_;
};

// Reads every annual file whole; the number of bytes, so nothing is skipped.
std::size_t ReadAllFiles(const std::vector<std::string>& stems) {
    std::size_t total = 0;
    std::vector<uint8_t> bytes;
    for (const std::string& stem : stems) {
        if (pc::ReadWholeFile("C:\\" + stem + ".ZMS", bytes) != pc::kDosOk) return 0;
        total += bytes.size();
    }
    return total;
}

void BM_ReadComparisonFiles(benchmark::State& state) {
    const std::string problem = ReportFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        const std::size_t total = ReadAllFiles(ReportFiles::Get().stems());
        if (total == 0) {
            state.SkipWithError("cannot read the annual files");
            break;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files"] = kYearCount;
}
BENCHMARK(BM_ReadComparisonFiles)->Unit(benchmark::kMillisecond);

// The comparison against the reading, in the same iteration; "ratio" and "read_ms".
void CompareAgainstReading(benchmark::State& state) {
    double read = 0, compare = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const std::size_t total = ReadAllFiles(ReportFiles::Get().stems());
        const Clock::time_point t1 = Clock::now();
        zemro::RunFlag = -1;
        zemro::CompareMonths();
        const Clock::time_point t2 = Clock::now();
        if (total == 0 || zemro::RunFlag == 0) {
            state.SkipWithError("the comparison failed");
            break;
        }
        read += Seconds(t0, t1);
        compare += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && read > 0) {
        state.counters["ratio"] = compare / read;
        state.counters["read_ms"] = 1e3 * read / n;
    }
    state.counters["files"] = kYearCount;
}

void BM_CompareMonths(benchmark::State& state) {
    const std::string problem = ReportFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    CompareAgainstReading(state);
}
BENCHMARK(BM_CompareMonths)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CompareMonthsOnTerminal(benchmark::State& state) {
    const std::string problem = ReportFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    PseudoTerminal terminal;
    if (!terminal.frontEnd()) {
        state.SkipWithError(terminal.error().c_str());
        return;
    }
    TerminalEscFrontEnd frontEnd(*terminal.frontEnd());
    pc::AttachFrontEnd(&frontEnd);
    CompareAgainstReading(state);
    pc::AttachFrontEnd(nullptr);
}
BENCHMARK(BM_CompareMonthsOnTerminal)->UseManualTime()->Unit(benchmark::kMillisecond);

// The database's bytes through the DOS layer; a DOS error number or 0.
int ReadDatabaseBytes(std::vector<uint8_t>& bytes) {
    int handle = 0;
    if (const int error =
            pc::OpenFile(std::string("C:\\") + kDatabaseName, pc::OpenMode::Input, handle)) {
        return error;
    }
    bytes.resize(static_cast<std::size_t>(std::max<int64_t>(pc::FileLength(handle), 0)));
    std::size_t got = 0;
    const int error = pc::ReadFile(handle, bytes.data(), bytes.size(), got);
    bytes.resize(got);
    const int closed = pc::CloseFile(handle);
    return error != pc::kDosOk ? error : closed;
}

void BM_ReadDatabaseBytes(benchmark::State& state) {
    const std::string problem = ReportFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        if (ReadDatabaseBytes(bytes) != pc::kDosOk) {
            state.SkipWithError("cannot read the database");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadDatabaseBytes)->Unit(benchmark::kMicrosecond);

void BM_LoadDayTable(benchmark::State& state) {
    const std::string problem = ReportFiles::Get().Prepare();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<uint8_t> bytes;
    double read = 0, load = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const int error = ReadDatabaseBytes(bytes);
        const Clock::time_point t1 = Clock::now();
        pc::Locate(3, 26);
        const zemro::DayTableLoad loaded = zemro::LoadDayTable();
        const Clock::time_point t2 = Clock::now();
        if (error != pc::kDosOk || loaded != zemro::DayTableLoad::Loaded) {
            state.SkipWithError("cannot load the database");
            break;
        }
        benchmark::DoNotOptimize(zemro::DayTable);
        read += Seconds(t0, t1);
        load += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && read > 0) {
        state.counters["ratio"] = load / read;
        state.counters["read_us"] = 1e6 * read / n;
    }
    zemro::ReleaseDayTable();
}
BENCHMARK(BM_LoadDayTable)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
