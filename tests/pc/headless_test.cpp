// The headless front end: key-script parsing, key delivery against the virtual clock,
// dumps and the sound log in-process, and whole runs of the zemro-pc binary.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pc/frontends/headless/headless_frontend.h"
#include "pc/frontends/headless/key_script.h"
#include "pc/host/png.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer that ends in
    // them and cannot take a constant string.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zemro-headless-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, so a missing dump shows up as a failed
// text comparison. Binary mode keeps CR LF pairs as they are.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that is flushed and closed at the end of the statement, so the bytes
// can be read straight after. The folder must already exist.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The first line of `text` that starts with `prefix`, or "".
std::string LineStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a starts-with test.
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return "";
}

// Steps in a compact form: key "k<ascii>/<code>/<scan>/<shift>", "w<seconds>", "d<name>".
std::string Describe(const std::vector<pc::ScriptStep>& steps) {
    std::string out;
    for (const pc::ScriptStep& step : steps) {
        if (!out.empty()) out += ' ';
        switch (step.kind) {
            case pc::ScriptStep::Kind::Key:
                // std::to_string writes character codes as numbers: a typed A becomes k65/0/30/2.
                out += "k" + std::to_string(step.key.ascii) + "/" + std::to_string(step.key.code) +
                       "/" + std::to_string(step.key.scan) + "/" + std::to_string(step.key.shift);
                break;
            case pc::ScriptStep::Kind::Wait: {
                std::ostringstream seconds;
                // A stream drops trailing zeros, giving w2.5 and w0, where std::to_string would
                // give 2.500000.
                seconds << step.seconds;
                out += "w" + seconds.str();
                break;
            }
            case pc::ScriptStep::Kind::Dump: out += "d" + step.name; break;
        }
    }
    return out;
}

TEST(KeyScript, ParsesKeysWaitsAndDumps) {
    struct Case {
        const char* script;
        const char* steps;
    };
    // Character keys have code 0. Keys without a character have ascii 0 and a number in code, so
    // <F1> is k0/59/59/0. The last field is 2 with shift and 4 for the C- names. Line breaks in a
    // script press nothing, so Enter must be spelled out, and a doubled < types one. The degree
    // sign becomes its CP437 code 248, with scan code 0.
    const Case cases[] = {
        {"", ""},
        {"aA1!", "k97/0/30/0 k65/0/30/2 k49/0/2/0 k33/0/2/2"},
        {"a\r\nb\n", "k97/0/30/0 k98/0/48/0"},
        {"<<", "k60/0/51/2"},
        {"x>y", "k120/0/45/0 k62/0/52/2 k121/0/21/0"},
        {"<Enter><Esc><Tab><Bksp><Space>", "k13/0/28/0 k27/0/1/0 k9/0/15/0 k8/0/14/0 k32/0/57/0"},
        {"<S-Tab><F1><F10><enter>", "k0/15/15/2 k0/59/59/0 k0/68/68/0 k13/0/28/0"},
        {"<Up><Down><Left><Right>", "k0/72/72/0 k0/80/80/0 k0/75/75/0 k0/77/77/0"},
        {"<Home><End><PgUp><PgDn><Ins><Del><KP5>",
         "k0/71/71/0 k0/79/79/0 k0/73/73/0 k0/81/81/0 k0/82/82/0 k0/83/83/0 k0/76/76/0"},
        {"<C-Ins><C-Del><C-Esc>", "k0/146/82/4 k0/147/83/4 k27/0/1/4"},
        {"<C-Left><C-Right><C-Home><C-End>", "k0/115/75/4 k0/116/77/4 k0/119/71/4 k0/117/79/4"},
        {"<wait 2.5><wait 0><dump screen-1_a.b>", "w2.5 w0 dscreen-1_a.b"},
        {"°", "k248/0/0/0"},
        {"\t", "k9/0/15/0"},
    };
    for (const Case& c : cases) {
        std::vector<pc::ScriptStep> steps;
        std::string error;
        EXPECT_TRUE(pc::ParseKeyScript(c.script, steps, error)) << c.script << ": " << error;
        EXPECT_EQ(Describe(steps), c.steps) << "script: " << c.script;
    }
}

TEST(KeyScript, MalformedScriptsNameTheirLineAndColumn) {
    struct Case {
        const char* script;
        const char* where;
    };
    // Columns start at 1 and count characters, not bytes: the degree sign takes two bytes in
    // UTF-8, yet the <F11> after it is at column 2. A bad or unclosed name is reported at its
    // opening bracket. Entries that end after the colon fix the place and leave the wording free.
    const Case cases[] = {
        {"<Foo>", "line 1, column 1: unknown key <Foo>"},
        {"ab\ncd<Enter", "line 2, column 3: "},
        {"a < b\n>", "line 1, column 3: "},
        {"°<F11>", "line 1, column 2: unknown key <F11>"},
        {"<wait>", "line 1, column 1: "},
        {"<wait -1>", "line 1, column 1: "},
        {"<wait 1x>", "line 1, column 1: "},
        {"<wait nan>", "line 1, column 1: "},
        {"\n\n  <dump ../x>", "line 3, column 3: "},
        {"<dump a/b>", "line 1, column 1: "},
        {"<dump .hidden>", "line 1, column 1: "},
        {"<dump >", "line 1, column 1: "},
        {"<>", "line 1, column 1: "},
        {"ok\x01", "line 1, column 3: "},
        {"\xC3", "line 1, column 1: invalid UTF-8"},
        {"a\xC0\xAF", "line 1, column 2: invalid UTF-8"},
        {"\xE2\x82", "line 1, column 1: invalid UTF-8"},
        {"€", "line 1, column 1: "},  // no CP437 glyph
    };
    for (const Case& c : cases) {
        std::vector<pc::ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(pc::ParseKeyScript(c.script, steps, error)) << "script: " << c.script;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << "script: " << c.script << " error: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // A script is refused as a whole: the good keys ahead of the error, such as ab in the
        // second case, are not handed out.
        EXPECT_TRUE(steps.empty());
    }
}

// A headless front end attached to the machine for one test.
class HeadlessRun : public ::testing::Test {
protected:
    // The tests compare absolute uptimes and screen content, so what an earlier test left behind
    // has to go first.
    void SetUp() override { pc::ResetMachine(); }
    void TearDown() override {
        // The machine was given a plain pointer, so it must let go before the fixture destroys
        // frontEnd_.
        pc::AttachFrontEnd(nullptr);
        pc::ResetMachine();
    }

    // `linger` is how many virtual seconds a run may go on once its script is used up. The default
    // of 30 is more than the tests relying on it spend, so it does not end them.
    void Start(const std::string& script, double linger = 30) {
        WriteText(folder_.path() / "keys.txt", script);
        pc::HeadlessOptions options;
        options.keysFile = (folder_.path() / "keys.txt").string();
        options.dumpDir = (folder_.path() / "dumps").string();
        options.soundLog = (folder_.path() / "sound.log").string();
        options.linger = linger;
        std::string error;
        frontEnd_ = pc::MakeHeadlessFrontEnd(options, error);
        ASSERT_TRUE(frontEnd_) << error;
        pc::AttachFrontEnd(frontEnd_.get());
    }

    fs::path Dump(const std::string& file) const { return folder_.path() / "dumps" / file; }

    TempFolder folder_;
    std::unique_ptr<pc::FrontEnd> frontEnd_;
};

TEST_F(HeadlessRun, DeliversOneKeyAtATimeAndNeverIntoAFlush) {
    Start("ab<Enter>");
    pc::FlushKeys();  // must not fetch a scripted key just to throw it away
    EXPECT_TRUE(pc::KeyReady());
    EXPECT_TRUE(pc::KeyReady());
    // KeyReady has fetched the a and, asked again, fetched nothing more; b and Enter are still in
    // the script.
    EXPECT_EQ(pc::KeysBuffered(), 1);
    EXPECT_EQ(pc::InKey(), "a");
    EXPECT_EQ(pc::InKey(), "b");
    EXPECT_EQ(pc::InKey(), "\r");
    EXPECT_EQ(pc::InKey(), "");
    // Reading keys costs no virtual time, even when the last read finds nothing.
    EXPECT_EQ(pc::Uptime(), 0.0);
}

TEST_F(HeadlessRun, TrapChecksTakeOnlyTrappedKeys) {
    Start("x<Esc>");
    int served = 0;
    pc::DefineTrapKey(17, 0, pc::kScanEsc);
    pc::SetTrapHandler(17, [&] { ++served; });
    pc::TrapKeyOn(17);
    pc::ServeTrapKeys();  // a long operation looks for Esc: the x stays in the script
    EXPECT_EQ(pc::KeysBuffered(), 0);
    EXPECT_EQ(served, 0);
    pc::FlushKeys();
    // Neither the trap check nor the flush may have used up the x.
    EXPECT_EQ(pc::InKey(), "x");
    pc::ServeTrapKeys();  // now the Esc is next, and trapped
    EXPECT_EQ(served, 1);
    // The handler refers to the local `served`, so the trap must be off before this function
    // returns.
    pc::TrapKeyOff(17);
    pc::ResetKeyboard();
}

TEST_F(HeadlessRun, WaitHoldsKeysBackForItsVirtualSeconds) {
    Start("a<wait 5>b");
    EXPECT_EQ(pc::InKey(), "a");
    pc::Delay(1);  // the wait started when it was reached, not when next polled
    EXPECT_EQ(pc::InKey(), "");
    EXPECT_FALSE(pc::WaitForKey(2));
    // One second of Delay plus the two-second limit makes 3, still inside the wait that runs from
    // 0 to 5.
    EXPECT_NEAR(pc::Uptime(), 3.0, 1e-9);
    EXPECT_TRUE(pc::WaitForKey(-1));
    // With -1 there is no time limit, and the clock moves on to the end of the scripted wait,
    // where b becomes due.
    EXPECT_NEAR(pc::Uptime(), 5.0, 1e-9);
    EXPECT_EQ(pc::InKey(), "b");
}

TEST_F(HeadlessRun, DumpsTheScreenWhenTheKeyboardIsNextChecked) {
    Start("x<dump shot>");
    pc::Color(14, 1);
    pc::Print("HELLO \x01");
    EXPECT_TRUE(pc::WaitForKey(-1));
    EXPECT_EQ(pc::InKey(), "x");
    EXPECT_FALSE(fs::exists(Dump("shot.txt")));  // the program has not looked again yet
    pc::Locate(2, 1);
    pc::Print("AFTER");
    // This read finds no key and lets the script go on to its dump, which is why AFTER is already
    // on the screen.
    EXPECT_EQ(pc::InKey(), "");

    const std::string text = ReadText(Dump("shot.txt"));
    // Screen code 1 is written to the text dump as the Unicode smiling face, and the blanks after
    // it are not written.
    EXPECT_EQ(FirstLine(text), "HELLO \u263A");
    EXPECT_EQ(FirstLine(text.substr(text.find('\n') + 1)), "AFTER");
    // One line break for each of the 25 screen rows, empty rows included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    const std::string attr = ReadText(Dump("shot.attr"));
    // A cell takes two hex digits, background first, so Color(14, 1) gives 1E. The text fills
    // seven cells, and the eighth still has the default 07. A row of 80 cells therefore takes 160
    // digits.
    EXPECT_EQ(FirstLine(attr).substr(0, 16), "1E1E1E1E1E1E1E07");
    EXPECT_EQ(FirstLine(attr).size(), 160u);
    pc::RgbImage image;
    std::string error;
    ASSERT_TRUE(pc::ReadPng(Dump("shot.png").string(), image, error)) << error;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    EXPECT_EQ(image.pixels[0], pc::TextRgb(1));  // the blue background of the first cell
}

TEST_F(HeadlessRun, LingerEndsTheRunAndLeavesTheFinalDump) {
    Start("a<wait 2>", 3);
    EXPECT_EQ(pc::InKey(), "a");
    pc::Print("LAST");
    try {
        // The front end ends a run by throwing MachineStop out of the call that waits, so the
        // program is left from wherever it happens to be.
        pc::WaitForKey(-1);
        FAIL() << "the run should have ended";
    } catch (const pc::MachineStop& stop) {
        EXPECT_EQ(stop.status, 0);
    }
    // Two seconds of scripted wait plus three of linger: the linger starts when the script is used
    // up, not when the run starts.
    EXPECT_NEAR(pc::Uptime(), 5.0, 1e-9);
    EXPECT_EQ(FirstLine(ReadText(Dump("final.txt"))), "LAST");
}

TEST_F(HeadlessRun, DelaysAfterTheScriptCountTowardsTheLinger) {
    Start("", 1);
    pc::Delay(0.5);
    // With an empty script the linger starts at once. 0.5 + 0.75 passes the limit of 1, and Delay
    // has to notice this without a keyboard check.
    EXPECT_THROW(pc::Delay(0.75), pc::MachineStop);
    EXPECT_TRUE(fs::exists(Dump("final.png")));
}

TEST_F(HeadlessRun, ThePictureIsSeenOnlyWhenADumpCanFallDue) {
    // A dump due exactly at the end of the span counts as seen: after 0.75 s of a one-second wait,
    // 0.25 is enough. Waits in a row add up, so two of one second are not over within 1.5. With an
    // empty script and a linger of 2, the final dump is within 1.5 s only after 0.5 s have passed.
    const struct {
        const char* script;
        double linger, delay, within;
        bool seen;
    } cases[] = {
        {"<dump now>", 30, 0, 0, true},
        {"<wait 1><dump later>", 30, 0, 0.5, false},
        {"<wait 1><dump later>", 30, 0, 1, true},
        {"<wait 1><dump later>", 30, 0.75, 0.25, true},  // the wait runs from its start
        {"<wait 1><wait 1><dump later>", 30, 0, 1.5, false},
        {"x<dump after>", 30, 0, 0, true},  // a key takes no time
        {"x<wait 3>", 30, 0, 5, false},     // no dump in the script
        {"", 2, 0, 1.5, false},             // the final dump at the linger's end
        {"", 2, 0.5, 1.5, true},
    };
    for (const auto& c : cases) {
        // Nothing resets the clock between cases, so waits and lingers must count from the start
        // of their own front end and not from uptime 0.
        Start(c.script, c.linger);
        pc::Delay(c.delay);
        EXPECT_EQ(pc::PictureSeenWithin(c.within), c.seen)
            << c.script << " after " << c.delay << " s, within " << c.within << " s";
    }
    pc::AttachFrontEnd(nullptr);
    EXPECT_TRUE(pc::PictureSeenWithin(0)) << "without a front end the screen is read by tests";
}

TEST_F(HeadlessRun, SoundLogHasOneLinePerTune) {
    Start("<wait 1>");
    pc::Play("MS o2 T220 L64 F G");
    pc::Delay(0.5);
    pc::Play("MB o3 T220 MS A64");
    // The log is read while the front end is still attached, so a tune's line must reach the file
    // when it is played. The foreground tune holds the program for about 0.034 s, which with the
    // pause gives 0.534.
    const std::string log = ReadText(folder_.path() / "sound.log");
    EXPECT_EQ(log,
              "0.000\tMS o2 T220 L64 F G\tforeground\n"
              "0.534\tMB o3 T220 MS A64\tbackground\n")
        << "two 1/64 notes at tempo 220 take 2 * 240 / 220 / 64 s before the pause";
}

TEST(HeadlessFrontEnd, RefusesAMalformedScriptWithItsFileAndPlace) {
    TempFolder folder;
    const fs::path keys = folder.path() / "bad.keys";
    WriteText(keys, "ok\n  <Nope>");
    pc::HeadlessOptions options;
    options.keysFile = keys.string();
    std::string error;
    // A refused script gives a null pointer and a message made of the file's path followed by the
    // parser's own line and column.
    EXPECT_EQ(pc::MakeHeadlessFrontEnd(options, error), nullptr);
    EXPECT_EQ(error, keys.string() + ": line 2, column 3: unknown key <Nope>");

    options.keysFile = (folder.path() / "missing.keys").string();
    EXPECT_EQ(pc::MakeHeadlessFrontEnd(options, error), nullptr);
    EXPECT_NE(error.find("missing.keys"), std::string::npos);
}

// ---- whole runs of the binary ----

struct RunResult {
    // Stays -1 if the pipe cannot be made; an exit status lies between 0 and 255, so the two
    // cannot be confused.
    int status = -1;
    std::string errors;  // what it wrote to standard error
};

// Runs zemro-pc with `args` and its own XDG folders below `home`, so no user setting and
// no user folder is touched.
RunResult RunZemroPc(const std::vector<std::string>& args, const fs::path& home) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        // Set after the fork, these values change the child's environment and leave the test
        // process as it was.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        // Input and normal output go to /dev/null, so the run cannot wait for a terminal or mix
        // with the test report; standard error goes into the pipe.
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        // execv takes an array of non-const pointers that starts with the program's name and ends
        // with a null pointer. The pointers stay valid because `args` outlives the call.
        std::vector<char*> argv{const_cast<char*>(ZEMRO_PC_BINARY)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ZEMRO_PC_BINARY, argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffered output copied
        // from the test process, which would otherwise run or appear twice.
        _exit(127);
    }
    // The parent must close its copy of the writing end, or the read loop would not see the end of
    // the data once the child has gone.
    close(pipeFds[1]);
    RunResult result;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.errors.append(buffer, got);
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
    // block in its write while the parent waited for it.
    waitpid(child, &status, 0);
    // Death by a signal maps to 128 plus its number, so a crash cannot pass for the 0 or 2 the
    // tests expect.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

class HeadlessBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // A run whose --drive folder does not exist is refused with status 2, so the folder must
        // be there before Run.
        fs::create_directories(drive());
        fs::create_directories(dumps());
    }
    fs::path drive() const { return folder_.path() / "c"; }
    fs::path dumps() const { return folder_.path() / "dumps"; }

    // `extra` goes after the fixed options and may hold further options or a command with its
    // arguments, such as ECHO ALL DONE. Without a command the binary shows a prompt, which the
    // script's keys then drive.
    RunResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        WriteText(folder_.path() / "keys.txt", script);
        std::vector<std::string> args = {"--frontend=headless",
                                         "--drive=C:" + drive().string(),
                                         "--cd=C:\\",
                                         "--keys=" + (folder_.path() / "keys.txt").string(),
                                         "--dump-dir=" + dumps().string(),
                                         "--linger=5"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunZemroPc(args, folder_.path() / "home");
    }

    TempFolder folder_;
};

TEST_F(HeadlessBinary, PromptSessionMakesFilesAndShowsThem) {
    const RunResult run =
        Run("MD NEWDIR<Enter>ECHO HELLO > A.TXT<Enter>TYPE A.TXT<Enter><dump typed>"
            "DIR<Enter><dump listed>EXIT<Enter>");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");

    const std::string typed = ReadText(dumps() / "typed.txt");
    // The line break directly after A.TXT shows that blanks at the end of a screen row are not
    // written to the dump.
    EXPECT_NE(typed.find("C:\\>TYPE A.TXT\nHELLO"), std::string::npos) << typed;
    const std::string listed = ReadText(dumps() / "listed.txt");
    // A missing line comes back as an empty string, in which <DIR> is not found, so an absent
    // entry fails this check too.
    EXPECT_NE(LineStartingWith(listed, "NEWDIR ").find("<DIR>"), std::string::npos) << listed;
    // The name is padded to eight columns and followed by a space, which puts the extension at the
    // tenth.
    EXPECT_NE(LineStartingWith(listed, "A        TXT "), "") << listed;
    EXPECT_TRUE(fs::exists(dumps() / "listed.png"));
    EXPECT_TRUE(fs::exists(dumps() / "final.txt"));

    EXPECT_TRUE(fs::is_directory(drive() / "NEWDIR"));
    const std::string file = ReadText(drive() / "A.TXT");
    EXPECT_EQ(file.rfind("HELLO", 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n") << file;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(file.find('\n'), file.size() - 1) << "one CRLF line: " << file;
}

TEST_F(HeadlessBinary, ScriptEndingInAWaitLingersThenEndsWell) {
    // The script has no EXIT, so the prompt is still waiting when the linger runs out; this must
    // count as a normal end with status 0.
    const RunResult run = Run("ECHO WAITING<Enter><wait 2>");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string final = ReadText(dumps() / "final.txt");
    // The leading line break tells the output apart from the typed command, where WAITING follows
    // ECHO and a space.
    EXPECT_NE(final.find("\nWAITING\n"), std::string::npos) << final;
    EXPECT_TRUE(fs::exists(dumps() / "final.attr"));
    EXPECT_TRUE(fs::exists(dumps() / "final.png"));
}

TEST_F(HeadlessBinary, CommandThatEndsByItselfLeavesItsDumps) {
    // A command that finishes by itself need not look at the keyboard again, so a dump still
    // waiting in the script has to be written as the run ends.
    const RunResult run = Run("<dump end>", {"ECHO", "ALL", "DONE"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(ReadText(dumps() / "final.txt").find("ALL DONE"), std::string::npos);
    EXPECT_NE(ReadText(dumps() / "end.txt").find("ALL DONE"), std::string::npos);
}

TEST_F(HeadlessBinary, ConfigFileIsReadAndTheCommandLineWins) {
    // RunZemroPc points XDG_CONFIG_HOME at home/config, so this is where the binary looks for its
    // settings.
    const fs::path config = folder_.path() / "home" / "config" / "zemro" / "pc.conf";
    fs::create_directories(config.parent_path());
    WriteText(config, "# test settings\nfrontend=tty\nlinger=1000\n");
    RunResult run = Run("", {"ECHO", "FROM", "CONFIG"});  // its --frontend and --linger win
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(ReadText(dumps() / "final.txt").find("FROM CONFIG"), std::string::npos);

    WriteText(config, "frontend=tty\nadapter=vga\n");
    // The fixed options name no adapter, so the value from the file counts. It is on the second
    // line, hence the :2: in the message.
    run = Run("");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "zemro-pc: " + config.string() +
                              ":2: bad value 'vga' for --adapter: expected ega, cga or mono\n");
}

TEST_F(HeadlessBinary, BadStartsAreOneLineAndStatusTwo) {
    struct Case {
        std::string script;
        std::vector<std::string> extra;
        const char* says;
    };
    // The cases cover an unknown option, bad or absent values, a drive folder and a start
    // directory that do not exist, and a broken script. 2001 was not a leap year, so its 29
    // February is refused.
    const Case cases[] = {
        {"", {"--bogus"}, "--bogus"},
        {"", {"--adapter=vga"}, "vga"},
        {"", {"--date=2001-02-29"}, "2001-02-29"},
        {"", {"--linger"}, "--linger"},
        {"", {"--drive=D:" + (folder_.path() / "nowhere").string()}, "nowhere"},
        {"", {"--cd=C:\\NOSUCH"}, "NOSUCH"},
        {"", {"--lpt1=carrier-pigeon"}, "lpt1"},
        {"DIR<Enter>\n<Nope>", {}, "line 2, column 1: unknown key <Nope>"},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.script, c.extra);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
        // The start is refused before there is a screen to dump. The cases share one dump folder,
        // so a file left by any earlier case would show here too.
        EXPECT_FALSE(fs::exists(dumps() / "final.txt")) << c.says;
    }
}

}  // namespace
