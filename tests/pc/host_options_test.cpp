// Host options: command-line forms, values checked for form, the config file and its
// precedence below the command line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pc/host/host_options.h"

namespace {

// Passes the words as they are, with no program name in front, so the parser must treat element 0
// as an argument. The settings object belongs to the caller and is not cleared here, which lets a
// test parse on top of values already set.
bool Parse(const std::vector<const char*>& args, pc::HostSettings& settings, std::string& error) {
    return pc::ParseHostArguments(static_cast<int>(args.size()), args.data(), settings, error);
}

TEST(HostOptions, ValuesAndTheDosCommandLine) {
    pc::HostSettings s;
    std::string error;
    // Both ways of giving a value occur here: joined by "=" and, for --cd, as the next argument.
    // After "--" option parsing ends, so "--X" is kept as text for the DOS side.
    ASSERT_TRUE(Parse(
        {"--frontend=headless", "ZM2D30", "--drive=d:/tmp/x", "SETUP", "--cd", "C:\\ZEMRO",
         "--free-memory=512", "--date=2000-02-29", "--time=23:59:30", "--adapter=cga",
         "--scale=integer", "--linger=0.5", "--dos-fault=kill:100", "--paper=a4", "--", "--X"},
        s, error))
        << error;
    EXPECT_EQ(s.frontend, "headless");
    // The drive was given as a lower-case d but is stored under 'D'; at() throws if that key is
    // missing, which fails the test.
    EXPECT_EQ(s.drives.at('D'), "/tmp/x");
    EXPECT_EQ(s.cd, "C:\\ZEMRO");
    EXPECT_EQ(s.freeMemoryKilobytes.value_or(0), 512u);
    ASSERT_TRUE(s.date.has_value());
    // Packs the date into one number: 2000 * 10000 + 2 * 100 + 29 = 20000229. The year 2000 is a
    // leap year because 400 divides it, so the 29th must be accepted.
    EXPECT_EQ(s.date->year * 10000 + s.date->month * 100 + s.date->day, 20000229);
    // Time is held as seconds since midnight: 82800 + 3540 + 30 = 86370.
    EXPECT_EQ(s.time.value_or(0), 23 * 3600 + 59 * 60 + 30);
    EXPECT_EQ(s.adapter, pc::Adapter::Cga);
    EXPECT_EQ(s.scale, pc::WindowScale::Integer);
    EXPECT_EQ(s.paper, pc::Paper::A4);
    EXPECT_EQ(s.linger, 0.5);
    EXPECT_EQ(s.dosFault.kind, pc::DosFault::Kind::Kill);
    EXPECT_EQ(s.dosFault.afterBytes, 100u);
    // Words that are not options are joined by single spaces in their order, even with options
    // between them; the "--" itself is left out.
    EXPECT_EQ(s.commandLine, "ZM2D30 SETUP --X");
    EXPECT_FALSE(s.help);
}

TEST(HostOptions, StartCommandPromptAndFlags) {
    struct Case {
        std::vector<const char*> args;
        const char* start;
        bool verbose;
    };
    // In the second row --prompt comes after --start and empties it again. In the third the value
    // is a separate argument whose inner space must survive.
    const Case cases[] = {
        {{"--start=ZMSTART"}, "ZMSTART", false},
        {{"--start=ZMSTART", "--frontend=tty", "--prompt"}, "", false},
        {{"--start", "ZMSTART SETUP", "--verbose"}, "ZMSTART SETUP", true},
    };
    for (const Case& c : cases) {
        pc::HostSettings s;
        std::string error;
        ASSERT_TRUE(Parse(c.args, s, error)) << c.args[0] << ": " << error;
        EXPECT_EQ(s.start, c.start) << c.args[0];
        EXPECT_EQ(s.verbose, c.verbose) << c.args[0];
        // The text given to --start must not leak into the command line, which collects only the
        // loose words.
        EXPECT_EQ(s.commandLine, "") << c.args[0];
    }
}

TEST(HostOptions, BadOptionsAreRefusedWithTheirName) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // The date rows cover a month above 12, a year before 1980, February 29 in a common year and a
    // one-digit month. A bare --keys followed by --linger=1 must not swallow that option as its
    // value.
    const Case cases[] = {
        {{"--bogus=1"}, "unknown option --bogus"},
        {{"--frontend=vga"}, "--frontend"},
        {{"--drive=CD"}, "--drive"},
        {{"--drive=1:/tmp"}, "--drive"},
        {{"--cd=ZEMRO"}, "--cd"},
        {{"--adapter=hercules"}, "--adapter"},
        {{"--scale=smooth"}, "--scale"},
        {{"--paper=legal"}, "--paper"},
        {{"--free-memory=-1"}, "--free-memory"},
        {{"--free-memory=12k"}, "--free-memory"},
        {{"--date=1999-13-01"}, "--date"},
        {{"--date=1979-12-31"}, "--date"},
        {{"--date=2023-02-29"}, "--date"},
        {{"--date=2023-4-01"}, "--date"},
        {{"--time=24:00:00"}, "--time"},
        {{"--time=12:60"}, "--time"},
        {{"--linger=-2"}, "--linger"},
        {{"--linger=inf"}, "--linger"},
        {{"--dos-fault=full"}, "--dos-fault"},
        {{"--dos-fault=burn:3"}, "--dos-fault"},
        {{"--help=yes"}, "--help"},
        {{"--prompt=no"}, "--prompt takes no value"},
        {{"--keys"}, "--keys needs a value"},
        {{"--keys", "--linger=1"}, "--keys needs a value"},
        {{"--lpt1="}, "--lpt1"},
    };
    for (const Case& c : cases) {
        pc::HostSettings s;
        std::string error;
        EXPECT_FALSE(Parse(c.args, s, error)) << c.args[0];
        // Looks for the text anywhere in the message, so the rest of the wording can change
        // without breaking the row.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.args[0] << ": " << error;
    }
}

TEST(HostOptions, ConfigFileSetsDefaultsTheCommandLineOverrides) {
    pc::HostSettings s;
    std::string error;
    // The text mixes a comment, an empty line, blanks around key and value, and a CRLF ending,
    // none of which may end up in a value.
    ASSERT_TRUE(
        pc::ReadHostConfig("# my settings\n\n  frontend = tty \ndrive=D:/data\r\n"
                           "drive=E:/more\nlpt1=pipe:lp -o raw\n",
                           "pc.conf", s, error))
        << error;
    EXPECT_EQ(s.frontend, "tty");
    EXPECT_EQ(s.lpt[0], "pipe:lp -o raw");
    // Runs second on the same settings, because later values replace earlier ones. Drives are
    // replaced letter by letter: D changes, E stays from the file.
    ASSERT_TRUE(Parse({"--drive=D:/other", "--frontend=headless"}, s, error)) << error;
    EXPECT_EQ(s.frontend, "headless");
    EXPECT_EQ(s.drives.at('D'), "/other");
    EXPECT_EQ(s.drives.at('E'), "/more");
}

TEST(HostOptions, ConfigFileErrorsNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"frontend=tty\nnonsense\n", "pc.conf:2: expected key=value"},
        {"\n\ncolour=red\n", "pc.conf:3: unknown option --colour"},
        {"adapter=vga", "pc.conf:1: bad value 'vga' for --adapter"},
        {"help=1", "pc.conf:1: --help belongs on the command line"},
    };
    for (const auto& c : cases) {
        pc::HostSettings s;
        std::string error;
        EXPECT_FALSE(pc::ReadHostConfig(c.text, "pc.conf", s, error)) << c.text;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the expected file name and line number.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << ": " << error;
    }
}

}  // namespace
