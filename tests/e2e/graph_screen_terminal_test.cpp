// The graph screen in a terminal without sixels: ZM2D30 run by the built zemro-pc with the
// terminal front end on a pseudo-terminal of 80x25, its output read by a terminal emulator.
// The scale labels and the exit prompt read as text over the block picture of the graph.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "../pc/terminal_emulator.h"
#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

// A program on a pseudo-terminal of 25 rows and 80 columns, its output shown by an emulator.
class TerminalRun {
public:
    TerminalRun(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& env)
        : term_(25, 80) {
        winsize size{25, 80, 0, 0};
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ != 0) return;
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~TerminalRun() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    // Reads the program's output until `done` holds for the screen, for at most 60 s of
    // output-free waiting (a loaded machine may be slow; a passing run waits only as
    // long as the program takes).
    bool ShowsSoon(const std::function<bool(const pc::testing::Terminal&)>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done(term_)) {
            if (std::chrono::steady_clock::now() >= end) return false;
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 200) < 0) return false;
            if (!(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return false;
            term_.Feed(std::string(buffer, static_cast<size_t>(n)));
        }
        return true;
    }

    bool ShowsText(const std::string& text) {
        return ShowsSoon([&](const pc::testing::Terminal& t) { return RowOf(t, text) >= 0; });
    }

    void Type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // The first row showing `text` (UTF-8), or -1.
    static int RowOf(const pc::testing::Terminal& t, const std::string& text) {
        for (int row = 0; row < 25; ++row) {
            if (t.RowText(row, 80).find(text) != std::string::npos) return row;
        }
        return -1;
    }

    const pc::testing::Terminal& term() const { return term_; }

    // All rows, for a failure's message.
    std::string Screen() const {
        std::string text;
        for (int row = 0; row < 25; ++row) text += term_.RowText(row, 80) + "\n";
        return text;
    }

private:
    pc::testing::Terminal term_;
    pid_t pid_ = -1;
    int master_ = -1;
};

using GraphInATerminal = ZemroRun;

TEST_F(GraphInATerminal, ScaleLabelsAndTheExitPromptReadAsText) {
    InstallSample();
    auto env = pc::testing::IsolatedEnvironment(home_.path());
    env.push_back({"TERM", "xterm-256color"});
    env.push_back({"COLORTERM", "truecolor"});
    TerminalRun run({ZEMRO_PC_BINARY, "--frontend=tty", "--drive=C:" + drive().string(),
                     "--cd=C:\\ZEMRO", "--date=1993-06-01", "--time=10:00:00", "ZM2D30"},
                    env);
    ASSERT_TRUE(run.ShowsText("MAIN MENU"));
    run.Type("g");
    ASSERT_TRUE(run.ShowsText("Employ a built-up database."));
    run.Type("\r");
    ASSERT_TRUE(run.ShowsText("MNOQ1993"));
    run.Type("\r");
    // The sample database with 1993 over it, its scale from 110 degrees down to -40 on
    // both sides; Esc asks whether to leave, the menu down the left.
    ASSERT_TRUE(run.ShowsSoon([](const pc::testing::Terminal& t) {
        return TerminalRun::RowOf(t, "1993 high and low temperatures.") >= 0;
    })) << run.Screen();
    run.Type("\x1b");
    ASSERT_TRUE(run.ShowsText("Exit for sure? (Y/N)")) << run.Screen();
    const pc::testing::Terminal& t = run.term();
    EXPECT_EQ(TerminalRun::RowOf(t, "Exit for sure? (Y/N)"), 24)
        << "on the last row, as on the screen";
    int previous = -1;
    for (const char* label : {"110°F", "100°", "50°", "32°", "ZERO", "-20°", "-40°"}) {
        const int row = TerminalRun::RowOf(t, label);
        EXPECT_GT(row, previous) << label << ": the labels stand in their order down the scale\n"
                                 << run.Screen();
        previous = row;
    }
    previous = -1;
    for (const char* item : {"MENU", "simple", "MEDIAN", "1st Qtr", "noBasis", "Colors", "Edit"}) {
        const int row = TerminalRun::RowOf(t, item);
        EXPECT_GT(row, previous) << item << ": the menu reads in its order\n" << run.Screen();
        previous = row;
    }
    EXPECT_GE(TerminalRun::RowOf(t, "SOURCE/CREDITS:-  Simulated temperatures, sample data"), 0)
        << run.Screen();
    // The drawing between the labels: the frame, grid and curves in block characters.
    const int zero = TerminalRun::RowOf(t, "ZERO");
    ASSERT_GE(zero, 0);
    int blocks = 0;
    for (int column = 20; column < 65; ++column) {
        const char32_t ch = t.Char(zero, column);
        blocks += ch >= U'\u2580' && ch <= U'\u259F';
    }
    EXPECT_GT(blocks, 20) << "the plot is drawn in blocks: " << t.RowText(zero, 80);

    run.Type("y");
    ASSERT_TRUE(run.ShowsText("Employ a built-up database."));
}

}  // namespace
}  // namespace zemro::e2e
