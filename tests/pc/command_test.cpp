// The command processor: DIR layout, directories, ECHO and redirection, TYPE, COPY/REN/
// DEL, running program files, the program drive, archives and the prompt's line editor.
#include <sys/time.h>

#include <ctime>
#include <sstream>

#include "command_fixture.h"
#include "pc/host/printer.h"

namespace {

using Lines = std::vector<std::string>;

// Splits at CR LF pairs; a lone LF stays inside its line. Text after the last pair becomes a line
// of its own, but a closing pair adds no empty one: "a\r\n\r\nb" gives "a", "" and "b", while
// "a\r\n" gives just "a".
Lines SplitCrlf(const std::string& text) {
    Lines lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Sets a host file's modification time from local calendar values. struct tm counts years from
// 1900 and months from 0, so December 2026 becomes 126 and 11.
void SetStamp(const std::filesystem::path& path, int year, int month, int day, int hour,
              int minute) {
    struct tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Minus one lets mktime work out whether daylight saving applies on that date; a fixed 0 would
    // shift summer stamps by an hour in zones that use it.
    local.tm_isdst = -1;
    struct timeval times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// Names of the entry lines of a DIR listing (the first 12 columns, blanks removed).
Lines DirNames(const std::string& listing) {
    Lines names;
    for (const std::string& line : SplitCrlf(listing)) {
        // An entry line is 39 columns: the name in 0 to 11, the date in 23 to 30 with its dashes
        // at 25 and 28, then the time. The length is tested first so that the indexing stays in
        // range; headings and totals drop out here.
        if (line.size() != 39 || line[25] != '-' || line[28] != '-') continue;
        std::string name;
        for (char c : line.substr(0, 12))
            if (c != ' ') name += c;
        names.push_back(name);
    }
    return names;
}

// Adds a registered program, TAILTEST, that records what it was started with. The list is static
// so that the captureless callback can reach it without a fixture object.
class CommandTest : public CommandFixture {
protected:
    // Records the tails the program TAILTEST is started with.
    static inline Lines tails;

    // Registration comes before the base SetUp because that sets up drive Z:, where the tests
    // expect to find TAILTEST.EXE. The status 7 differs from the 1 of a failed command. The list
    // outlives a test, so it is emptied here.
    void SetUp() override {
        pc::RegisterProgram("TAILTEST", [](const std::string& tail) {
            tails.push_back(tail);
            return 7;
        });
        tails.clear();
        CommandFixture::SetUp();
    }
};

TEST_F(CommandTest, DirListsEntriesInTheEraLayout) {
    Write("DATA/MNOQ1993.ZMS", std::string(1234, 'x'));
    Write("DATA/README", "hello");
    std::filesystem::create_directory(Host("DATA/SUB"));
    SetStamp(Host("DATA/MNOQ1993.ZMS"), 2026, 12, 22, 13, 26);
    SetStamp(Host("DATA/README"), 2026, 1, 5, 0, 5);
    SetStamp(Host("DATA/SUB"), 1993, 7, 4, 12, 0);
    // The folder's stamp is set after its entries are made, since adding an entry changes a
    // directory's modification time. Both "." and ".." are expected to show this stamp.
    SetStamp(Host("DATA"), 1993, 7, 4, 9, 59);

    Lines lines = SplitCrlf(Run("DIR C:\\DATA"));
    Lines expected = {
        "",
        " Volume in drive C has no label",
        " Directory of C:\\DATA",
        "",
        ".                <DIR> 07-04-93   9:59a",
        "..               <DIR> 07-04-93   9:59a",
        "MNOQ1993 ZMS      1234 12-22-26   1:26p",
        "README               5 01-05-26  12:05a",
        "SUB              <DIR> 07-04-93  12:00p",
    };
    // The extra line is the totals line, whose free space depends on the host and so cannot be
    // compared whole. Its count of 5 takes in ".", ".." and SUB besides the two files.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines.back().substr(0, 18), "        5 File(s) ");
    EXPECT_NE(lines.back().find(" bytes free"), std::string::npos);

    // The name with its point turned into a blank, and the date from the 24th column.
    EXPECT_EQ(lines[6].find("MNOQ1993 ZMS"), 0u);
    EXPECT_EQ(lines[6].substr(23), "12-22-26   1:26p");
}

TEST_F(CommandTest, DirPatternsAndErrors) {
    Write("DATA/MNOQ1993.ZMS", "1");
    Write("DATA/MNOQ1994.ZMS", "2");
    Write("DATA/MNOQ.DBS", "3");
    Write("DATA/README", "4");
    ASSERT_EQ(pc::ChangeDirectory("C:\\DATA"), pc::kDosOk);
    struct Case {
        std::string args;
        Lines names;
    } cases[] = {
        {"*.ZMS", {"MNOQ1993ZMS", "MNOQ1994ZMS"}},
        {"C:\\DATA\\MNOQ????.ZMS", {"MNOQ1993ZMS", "MNOQ1994ZMS"}},
        {"MNOQ", {"MNOQDBS"}},  // a name alone matches every extension
        {"README", {"README"}},
        {"\\DATA\\*.DBS", {"MNOQDBS"}},
    };
    // The captured output lies on D:, so it cannot turn up in these listings of C:. DirNames drops
    // the blanks between name and extension, which is why the expected names run together.
    for (const Case& c : cases) EXPECT_EQ(DirNames(Run("DIR " + c.args)), c.names) << c.args;
    // The switch is written against the pattern with no blank. A wide cell is 16 columns, so the
    // first 12-column name is followed by four blanks and the last one by the line end.
    EXPECT_NE(Run("DIR *.ZMS/W").find("\r\nMNOQ1993 ZMS    MNOQ1994 ZMS\r\n        2 File(s) "),
              std::string::npos);

    struct Error {
        std::string args, message;
    } errors[] = {
        {"*.XYZ", "File not found"},
        {"C:\\NOPE\\*.*", "Path not found"},
        {"Q:", "Invalid drive specified"},
        {"/X", "Invalid switch - /X"},
    };
    // The message is looked for anywhere in the output, so heading lines before it do not matter.
    for (const Error& e : errors)
        EXPECT_NE(Run("DIR " + e.args).find(e.message + "\r\n"), std::string::npos) << e.args;
}

// Rows of five wide names on the 80-column screen follow each other with no blank line
// between them, the last row as short as its names.
TEST_F(CommandTest, DirWideRowsFollowEachOtherOnTheScreen) {
    // Eleven files plus "." and ".." make the 13 entries of the totals line, laid out as rows of
    // 5, 5 and 3.
    for (int n = 11; n <= 21; ++n) Write("W/FILE" + std::to_string(n) + ".DAT", "x");
    ASSERT_EQ(pc::ChangeDirectory("C:\\W"), pc::kDosOk);
    pc::Locate(1, 1);
    // Run is not used here because it would send the listing to a file, and this test is about the
    // screen.
    pc::Shell("COMMAND /C DIR /W");
    // A padded name is 12 + 4 = 16 columns, so five fill the 80-column row exactly. ScreenRow
    // trims trailing blanks, hence the last name of a row is written without padding.
    const auto name = [](int n) { return "FILE" + std::to_string(n) + "   DAT    "; };
    const std::string first = "." + std::string(15, ' ') + ".." + std::string(14, ' ') + name(11) +
                              name(12) + "FILE13   DAT";
    int row = 1;
    while (row < 25 && ScreenRow(row) != first) ++row;
    // The bound keeps row + 3, the totals line, on the 25-row screen.
    ASSERT_LT(row, 22) << "no first row of wide names";
    EXPECT_EQ(ScreenRow(row + 1), name(14) + name(15) + name(16) + name(17) + "FILE18   DAT");
    EXPECT_EQ(ScreenRow(row + 2), name(19) + name(20) + "FILE21   DAT");
    EXPECT_EQ(ScreenRow(row + 3).substr(0, 18), "       13 File(s) ");
}

// The steps build on each other, so their order matters: DEEP must go before SUB can be removed,
// and "CD D:" reports the directory of D: without switching to it. KEEP holds a file, which is why
// both making and removing it fail.
TEST_F(CommandTest, DirectoriesAreMadeChangedAndRemoved) {
    Write("KEEP/A.TXT", "a");
    struct Step {
        std::string command, output;
    } steps[] = {
        {"MD SUB", ""},
        {"CD SUB", ""},
        {"CD", "C:\\SUB\r\n"},
        {"MKDIR DEEP", ""},
        {"CD DEEP", ""},
        {"CD..", ""},
        {"CD", "C:\\SUB\r\n"},
        {"CD\\", ""},
        {"CHDIR", "C:\\\r\n"},
        {"RD SUB\\DEEP", ""},
        {"RMDIR SUB", ""},
        {"CD SUB", "Invalid directory\r\n"},
        {"MD KEEP", "Unable to create directory\r\n"},
        {"MD", "Required parameter missing\r\n"},
        {"RD KEEP", "Invalid path, not directory,\r\nor directory not empty\r\n"},
        {"RD NOPE", "Invalid path, not directory,\r\nor directory not empty\r\n"},
        {"CD D:", "D:\\\r\n"},
        {"D:", ""},
        {"CD", "D:\\\r\n"},
        {"Q:", "Invalid drive specified\r\n"},
        {"c:", ""},
        {"CD", "C:\\\r\n"},
    };
    // Run starts a new command processor for each step, so this also relies on the current drive
    // and directory outliving the processor that changed them.
    for (const Step& step : steps) EXPECT_EQ(Run(step.command), step.output) << step.command;
    EXPECT_TRUE(std::filesystem::is_directory(Host("KEEP")));
    EXPECT_FALSE(std::filesystem::exists(Host("SUB")));
}

TEST_F(CommandTest, EchoAndRedirection) {
    // Shell is called directly because the line's own redirection is under test. The blank before
    // the ">" does not become part of the echoed text.
    pc::Shell("ECHO hello there > OUT.TXT");
    EXPECT_EQ(Read("OUT.TXT"), "hello there\r\n");
    pc::Shell("echo second>>OUT.TXT");
    EXPECT_EQ(Read("OUT.TXT"), "hello there\r\nsecond\r\n");
    pc::Shell("ECHO. > OUT.TXT");
    EXPECT_EQ(Read("OUT.TXT"), "\r\n");

    struct Case {
        std::string command, output;
    } cases[] = {
        {"ECHO", "ECHO is on\r\n"},
        {"ECHO   two  blanks", "  two  blanks\r\n"},
        {"ECHO \xff", "\xff\r\n"},  // the era's way to print an empty-looking line
        {"ECHO.", "\r\n"},
        {"VER", "\r\nZEMRO-PC DOS Version 3.30\r\n"},
        {"NOSUCH", "Bad command or file name\r\n"},
    };
    // One blank after ECHO separates it from the text and the rest is kept, so three blanks before
    // "two" leave two in the output.
    for (const Case& c : cases) EXPECT_EQ(Run(c.command), c.output) << c.command;

    // NUL discards and creates nothing; the screen is left alone.
    pc::Cls();
    pc::Shell("ECHO gone > NUL");
    pc::Shell("DIR > nul:");
    EXPECT_EQ(ScreenRow(1), "");
    EXPECT_FALSE(pc::FileExists("NUL"));
    pc::Shell("ECHO shown");
    EXPECT_EQ(ScreenRow(1), "shown");

    // A redirection that cannot be created is an error, not lost output.
    EXPECT_EQ(pc::Shell("ECHO x > Z:\\X.TXT"), 1);
    EXPECT_EQ(pc::Shell("ECHO x >"), 1);
}

TEST_F(CommandTest, TypeShowsTextUpToCtrlZ) {
    // The hex escape ends at the "i", which is not a hex digit, so the byte is 0x1A (Ctrl+Z). It
    // and the text behind it must stay out of the output.
    Write("CRLF.TXT", "one\r\ntwo\r\n\x1aignored");
    Write("LF.TXT", "alpha\nbeta\n");
    EXPECT_EQ(Run("TYPE CRLF.TXT"), "one\r\ntwo\r\n");
    EXPECT_EQ(Run("TYPE LF.TXT"), "alpha\nbeta\n");  // bytes unchanged into a file
    EXPECT_EQ(Run("TYPE MISSING.TXT"), "File not found\r\n");
    EXPECT_EQ(Run("TYPE"), "Required parameter missing\r\n");

    pc::Cls();
    pc::Shell("TYPE LF.TXT");  // on the screen each LF starts a new line
    EXPECT_EQ(ScreenRow(1), "alpha");
    EXPECT_EQ(ScreenRow(2), "beta");
}

TEST_F(CommandTest, CopyRenameDeleteWithWildcards) {
    Write("A1.TXT", "first");
    Write("A2.TXT", "second");
    Write("B.DAT", "bee");
    std::filesystem::create_directory(Host("DEST"));

    // Sources found through a wildcard are listed by full path before the count; a single plain
    // name, as in the B.DAT copy below, gives the count alone.
    EXPECT_EQ(Run("COPY A?.TXT DEST"), "C:\\A1.TXT\r\nC:\\A2.TXT\r\n        2 File(s) copied\r\n");
    EXPECT_EQ(Read("DEST/A1.TXT"), "first");
    EXPECT_EQ(Read("DEST/A2.TXT"), "second");
    EXPECT_EQ(Run("COPY B.DAT C.DAT"), "        1 File(s) copied\r\n");
    EXPECT_EQ(Read("C.DAT"), "bee");
    EXPECT_EQ(Run("COPY *.TXT *.BAK"), "C:\\A1.TXT\r\nC:\\A2.TXT\r\n        2 File(s) copied\r\n");
    EXPECT_EQ(Read("A2.BAK"), "second");
    // Several sources with one plain target name are joined in order, and the count is of files
    // written, so 1. ALL.TXT does not match A?.TXT, and it is made after the *.TXT copy, which
    // would otherwise pick it up.
    EXPECT_EQ(Run("COPY A?.TXT ALL.TXT"),
              "C:\\A1.TXT\r\nC:\\A2.TXT\r\n        1 File(s) copied\r\n");
    EXPECT_EQ(Read("ALL.TXT"), "firstsecond");
    EXPECT_EQ(Run("COPY NONE.* DEST"), "File not found\r\n        0 File(s) copied\r\n");
    EXPECT_EQ(Run("COPY B.DAT B.DAT"),
              "File cannot be copied onto itself\r\n        0 File(s) copied\r\n");

    EXPECT_EQ(Run("REN *.BAK *.OLD"), "");
    EXPECT_TRUE(pc::FileExists("A1.OLD") && pc::FileExists("A2.OLD") && !pc::FileExists("A1.BAK"));
    // Both files exist, so the rename is refused; the read of C.DAT below shows that the source
    // was left as it was.
    EXPECT_EQ(Run("RENAME C.DAT B.DAT"), "Duplicate file name or File not found\r\n");
    EXPECT_EQ(Run("REN NONE.TXT X.TXT"), "Duplicate file name or File not found\r\n");
    EXPECT_EQ(Read("C.DAT"), "bee");

    EXPECT_EQ(Run("DEL A?.OLD"), "");
    EXPECT_FALSE(pc::FileExists("A1.OLD") || pc::FileExists("A2.OLD"));
    EXPECT_TRUE(pc::FileExists("A1.TXT"));
    EXPECT_EQ(Run("ERASE NONE.*"), "File not found\r\n");
    EXPECT_EQ(Run("DEL"), "Required parameter missing\r\n");
}

TEST_F(CommandTest, DeletingEverythingAsksFirst) {
    Write("DEST/A.TXT", "a");
    Write("DEST/B.TXT", "b");
    // Keys are queued before the command runs, because Shell returns after the question is
    // answered. If the queue ran dry during a wait, KeyScript would stop the machine.
    Type("n<Enter>");
    pc::Shell("DEL DEST\\*.*");
    EXPECT_TRUE(pc::FileExists("DEST\\A.TXT"));
    Type("maybe<Enter>y<Enter>");  // asked again until Y or N
    // A directory name alone stands for all the files in it, so this asks as well. The directory
    // itself stays.
    pc::Shell("DEL DEST");
    EXPECT_FALSE(pc::FileExists("DEST\\A.TXT") || pc::FileExists("DEST\\B.TXT"));
    EXPECT_TRUE(std::filesystem::is_directory(Host("DEST")));
}

// What a program file starts is decided by the name in its contents, in either case, not by the
// file's own name: GLOBUS3D.EXE runs TAILTEST. The tail is the rest of the line straight after the
// command word with its leading blanks kept, so "globus3d /T8" gives " /T8" and "GLOBUS3D.EXE/T8"
// gives "/T8".
TEST_F(CommandTest, ProgramFilesStartTheirProgramWithTheTail) {
    Write("GLOBUS3D.EXE", pc::ProgramFileContents("TAILTEST"));
    Write("TOOLS/RUNME.COM", pc::ProgramFileContents("tailtest"));
    Write("OTHER.EXE", pc::ProgramFileContents("UNKNOWN"));
    Write("PLAIN.EXE", "MZ not one of ours");
    Write("NOTES.TXT", pc::ProgramFileContents("TAILTEST"));

    struct Case {
        std::string line;
        std::string tail;  // "-" when the program must not start
    } cases[] = {
        {"GLOBUS3D.EXE/T8", "/T8"},
        {"globus3d /T8", " /T8"},
        {"TAILTEST SETUP", " SETUP"},  // from Z: on the PATH
        {"TAILTEST.EXE", ""},
        {"Z:\\TAILTEST  a,b", "  a,b"},
        {"C:\\TOOLS\\RUNME x", " x"},
        {"TOOLS\\RUNME.COM", ""},
        {"RUNME", "-"},      // not in the current directory or on the PATH
        {"OTHER", "-"},      // names no registered program
        {"PLAIN", "-"},      // no signature
        {"NOTES.TXT", "-"},  // not a program file name
        {"GLOBUS3D.BAT", "-"},
        {"*.EXE", "-"},
    };
    for (const Case& c : cases) {
        tails.clear();
        // The blank before the redirection is not part of the tail, so "TAILTEST.EXE" is expected
        // to pass an empty one.
        int status = pc::Shell(c.line + " > D:\\OUT.TXT");
        if (c.tail == "-") {
            EXPECT_TRUE(tails.empty()) << c.line;
            EXPECT_EQ(status, 1) << c.line;
            EXPECT_EQ(ReadHost(root_ / "D" / "OUT.TXT"), "Bad command or file name\r\n") << c.line;
        } else {
            // Comparing the whole list also shows that the program ran exactly once.
            EXPECT_EQ(tails, Lines{c.tail}) << c.line;
            EXPECT_EQ(status, 7) << c.line;
        }
    }
}

TEST_F(CommandTest, ProgramDriveHoldsEveryProgramAndIsReadOnly) {
    EXPECT_EQ(ReadHost(root_ / "Z" / "COMMAND.COM"), pc::ProgramFileContents("COMMAND"));
    EXPECT_EQ(ReadHost(root_ / "Z" / "TAILTEST.EXE"), pc::ProgramFileContents("TAILTEST"));
    // UNPACK is registered but has no file on the drive; the archive test reaches it through
    // archives that carry its program file contents.
    EXPECT_FALSE(std::filesystem::exists(root_ / "Z" / "UNPACK.EXE"));
    EXPECT_TRUE(pc::ProgramRegistered("command") && pc::ProgramRegistered("UNPACK"));

    Write("A.TXT", "a");
    struct Case {
        std::string command, output;
    } cases[] = {
        {"COPY A.TXT Z:\\", "Access denied\r\n        0 File(s) copied\r\n"},
        {"MD Z:\\NEW", "Unable to create directory\r\n"},
        {"DEL Z:\\TAILTEST.EXE", "Access denied\r\n"},
        {"REN Z:\\TAILTEST.EXE X.EXE", "Duplicate file name or File not found\r\n"},
        {"COMMAND /C ECHO inner", "inner\r\n"},
        {"Z:\\COMMAND.COM /c ver", "\r\nZEMRO-PC DOS Version 3.30\r\n"},
    };
    // Run already wraps the line in COMMAND /C, so the last two cases nest one processor inside
    // another, and the inner output must still reach the file.
    for (const Case& c : cases) EXPECT_EQ(Run(c.command), c.output) << c.command;
    EXPECT_TRUE(pc::FileExists("Z:\\TAILTEST.EXE"));
    EXPECT_FALSE(pc::FileExists("Z:\\A.TXT"));
}

TEST_F(CommandTest, ArchivesUnpackIntoTheCurrentDirectory) {
    // The first entry repeats a byte above 127 to show that data is copied unchanged. The
    // lower-case name is expected back in upper case, and the third entry has no data.
    std::string archive = pc::MakeArchive({{"MNOQ1993.ZMS", std::string(300, '\x93')},
                                           {"mnoq1994.zms", "ninety-four"},
                                           {"EMPTY.TXT", ""}});
    Write("DIST/MNOQ---@.EXE", archive);
    std::filesystem::create_directory(Host("DATA"));
    ASSERT_EQ(pc::ChangeDirectory("C:\\DATA"), pc::kDosOk);

    EXPECT_EQ(Run("C:\\DIST\\MNOQ---@"),
              "  Unpacking MNOQ1993.ZMS\r\n  Unpacking MNOQ1994.ZMS\r\n  Unpacking EMPTY.TXT\r\n");
    EXPECT_EQ(Read("DATA/MNOQ1993.ZMS"), std::string(300, '\x93'));
    EXPECT_EQ(Read("DATA/MNOQ1994.ZMS"), "ninety-four");
    // Existence is tested because Read returns an empty string for a missing file too.
    EXPECT_TRUE(std::filesystem::exists(Host("DATA/EMPTY.TXT")));

    // Unpacked again, it writes only what is missing: a file already there may hold data.
    Write("DATA/MNOQ1994.ZMS", "entered since");
    std::filesystem::remove(Host("DATA/MNOQ1993.ZMS"));
    EXPECT_EQ(Run("C:\\DIST\\MNOQ---@"),
              "  Unpacking MNOQ1993.ZMS\r\n  Keeping MNOQ1994.ZMS\r\n  Keeping EMPTY.TXT\r\n");
    EXPECT_EQ(Read("DATA/MNOQ1993.ZMS"), std::string(300, '\x93'));
    EXPECT_EQ(Read("DATA/MNOQ1994.ZMS"), "entered since");
    // Here all three files are already present; keeping them counts as success.
    EXPECT_EQ(pc::Shell("\\DIST\\MNOQ---@ > NUL"), 0);

    // Damage: nothing is written beyond the last whole entry.
    const size_t firstEntryEnd = pc::ProgramFileContents("UNPACK").size() + 2 + 16 + 300;
    std::string badName = archive;
    // The length is passed because the text holds NUL bytes: 4 characters and 8 NULs replace the
    // 12-byte name. From C:\DATA the name would lead to C:\X, which is looked for below.
    badName.replace(firstEntryEnd, 12, std::string("..\\X\0\0\0\0\0\0\0\0", 12));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated in the second entry", archive.substr(0, firstEntryEnd + 20)},
        {"truncated in the second header", archive.substr(0, firstEntryEnd + 7)},
        {"a name that leaves the directory", badName},
        {"bytes after the last entry", archive + "junk"},
    };
    for (const Case& c : cases) {
        // The folder starts empty for each case, otherwise the first file would be kept instead of
        // unpacked.
        std::filesystem::remove_all(Host("DATA"));
        std::filesystem::create_directory(Host("DATA"));
        Write("DIST/MNOQ---@.EXE", c.bytes);
        std::string output = Run("\\DIST\\MNOQ---@");
        // The line is 26 characters with its CR LF. The first entry is whole in these cases, so it
        // is written before the damage is found.
        EXPECT_EQ(output.substr(0, 26), "  Unpacking MNOQ1993.ZMS\r\n") << c.what;
        EXPECT_NE(output.find("Archive damaged\r\n"), std::string::npos) << c.what;
        EXPECT_EQ(Read("DATA/MNOQ1993.ZMS"), std::string(300, '\x93')) << c.what;
        // With bytes added at the end the second entry is whole and may be written; the damage is
        // still reported.
        if (std::string(c.what) != "bytes after the last entry") {
            EXPECT_FALSE(pc::FileExists("C:\\DATA\\MNOQ1994.ZMS")) << c.what;
        }
        EXPECT_FALSE(pc::FileExists("C:\\X")) << c.what;
    }

    // An archive file shorter than its count.
    Write("DIST/MNOQ---@.EXE", pc::ProgramFileContents("UNPACK"));
    EXPECT_EQ(Run("\\DIST\\MNOQ---@"), "Archive damaged\r\n");
}

TEST_F(CommandTest, PromptEditorKeys) {
    struct Case {
        std::string keys;  // typed at the prompt, Enter added
        std::string tail;
    } cases[] = {
        {"TAILTEST abc", " abc"},
        {"TAILTEST abc<Bksp><Bksp>z", " az"},
        {"TAILTEST abc<Left><Left>X", " aXc"},          // overwrite by default
        {"TAILTEST abc<Left><Left><Ins>XY", " aXYbc"},  // Ins toggles insert
        {"TAILTEST abc<Home><Del>*", "*AILTEST abc"},   // not our program any more
        {"TAILTEST abc<Home><Right><Right><Right><Right><Right><Right><Right><Right><Right>"
         "<Del><End>d",
         " bcd"},
        {"garbage<Esc>TAILTEST clean", " clean"},
    };
    for (const Case& c : cases) {
        tails.clear();
        // The closing EXIT makes the interactive shell return. In the case with nine Rights, the
        // cursor passes "TAILTEST " and stands on "a", so Del leaves "bc" and End with d gives
        // "bcd".
        Type(c.keys + "<Enter>EXIT<Enter>");
        pc::Shell("");
        Lines expected;
        // A tail that does not begin with a blank marks a line that must not start the program, so
        // the list stays empty.
        if (c.tail[0] == ' ') expected.push_back(c.tail);
        EXPECT_EQ(tails, expected) << c.keys;
    }

    // Up recalls earlier lines, Down comes back; F3 repeats the rest of the last line.
    tails.clear();
    // Two Ups reach "TAILTEST one". After Up, the two Downs must leave an empty line, or "TAILTEST
    // 3" would be joined to the recalled text. F3 copies from the typed length onward: after 8
    // characters it adds " 3", but "TAILTEST 55" is already longer than "TAILTEST 4", so nothing
    // is added.
    Type(
        "TAILTEST one<Enter>TAILTEST two<Enter><Up><Up><Enter><Up><Down><Down>TAILTEST 3<Enter>"
        "TAILTEST<F3><Enter>TAILTEST 4<Enter>TAILTEST 55<F3><Enter>EXIT<Enter>");
    pc::Shell("");
    EXPECT_EQ(tails, (Lines{" one", " two", " one", " 3", " 3", " 4", " 55"}));
}

TEST_F(CommandTest, InteractivePromptRunsCommandsUntilExit) {
    // The cursor is hidden first so that the check after the shell can tell a restored state from
    // one left switched on.
    pc::ShowCursor(false);
    pc::Locate(9, 1);
    Type("ver<Enter>cd \\<Enter>EXIT<Enter>");
    pc::Shell("");
    EXPECT_EQ(ScreenRow(8), "");  // nothing above the starting row was cleared or written
    // A blank row precedes the prompt, so from row 9 it lands on row 10. VER prints a blank row
    // and its text on 12, then another blank row puts the next prompt on 14; CD prints nothing,
    // which gives 16.
    EXPECT_EQ(ScreenRow(10), "C:\\>ver");
    EXPECT_EQ(ScreenRow(12), "ZEMRO-PC DOS Version 3.30");
    EXPECT_EQ(ScreenRow(14), "C:\\>cd \\");
    EXPECT_EQ(ScreenRow(16), "C:\\>EXIT");
    EXPECT_FALSE(pc::CursorVisible());  // given back as it was

    // A line longer than the row wraps, scrolling the screen at the bottom.
    pc::Locate(25, 1);
    // The prompt and "ECHO " take 9 columns, leaving 71 for the first row. Left and Bksp remove
    // the 79th x and leave the cursor on the last one, which y replaces: 78 x and a y, of which 7
    // x and the y fall on the second row.
    Type("ECHO " + std::string(80, 'x') + "<Left><Bksp>y<Enter>EXIT<Enter>");
    pc::Shell("");
    int row = 1;
    while (row < 25 && ScreenRow(row) != "C:\\>ECHO " + std::string(71, 'x')) ++row;
    EXPECT_EQ(ScreenRow(row + 1), std::string(7, 'x') + "y");   // y typed over the last x
    EXPECT_EQ(ScreenRow(row + 2), std::string(78, 'x') + "y");  // the ECHO output

    // After CLS the prompt stands on the top row.
    Type("CLS<Enter>EXIT<Enter>");
    pc::Shell("");
    EXPECT_EQ(ScreenRow(1), "C:\\>EXIT");

    // A shell started by COMMAND ends with its own EXIT, the outer one goes on.
    tails.clear();
    // The error level of the last program comes back; a failed command leaves it alone.
    Type("COMMAND<Enter>EXIT<Enter>TAILTEST after<Enter>nosuch<Enter>EXIT<Enter>");
    // The first EXIT closes the inner shell, so TAILTEST runs in the outer one and its 7 outlasts
    // the unknown command after it.
    EXPECT_EQ(pc::Shell(""), 7);
    EXPECT_EQ(tails, Lines{" after"});
}

// A plain TEST, because the fixture would attach KeyScript, whose Wait throws when no key is left.
// Returning at all is what passes this test.
TEST(CommandNoKeys, InteractivePromptEndsWhenNoKeyCanCome) {
    pc::AttachFrontEnd(nullptr);
    pc::ResetKeyboard();
    pc::Shell("");  // returns instead of waiting for ever
    SUCCEED();
}

}  // namespace

// PRN, LPT1, LPT2, CON, NUL and AUX are devices in every directory, never files.
class DeviceTest : public CommandTest {
protected:
    // The base SetUp must run first, as it creates the folder that root_ names. The printer files
    // go to D:, so the search for stray files on C: does not meet them.
    void SetUp() override {
        CommandTest::SetUp();
        pc::ResetPrinters();
        std::string error;
        ASSERT_TRUE(pc::SetPrinterSink(1, "file:" + (root_ / "D" / "LPT1.SPL").string(), error));
        ASSERT_TRUE(pc::SetPrinterSink(2, "file:" + (root_ / "D" / "LPT2.SPL").string(), error));
    }
    // The printers are reset before the base class deletes the folder that holds their output
    // files.
    void TearDown() override {
        pc::ResetPrinters();
        CommandTest::TearDown();
    }
    std::string Printed(int port) const {
        return ReadHost(root_ / "D" / ("LPT" + std::to_string(port) + ".SPL"));
    }
    // No entry of that name (in any case) on C:.
    bool NoFileNamed(const std::string& name) const {
        // Looks at the top level of C: without descending into folders. The host name is put in
        // upper case, so the name passed in must be upper case already.
        for (const auto& entry : std::filesystem::directory_iterator(root_ / "C")) {
            std::string host = entry.path().filename().string();
            // toupper is undefined for negative values other than EOF, hence the cast through
            // unsigned char.
            for (char& c : host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (host == name) return false;
        }
        return true;
    }
};

TEST_F(DeviceTest, RedirectionCopyAndTypeReachThePrinters) {
    Write("X.TXT", "page one\r\n");
    struct Case {
        std::string command;
        int port;
        std::string printed;
    } cases[] = {
        {"ECHO hi > PRN", 1, "hi\r\n"},
        {"ECHO two >> lpt1", 1, "hi\r\ntwo\r\n"},
        {"ECHO to two > LPT2.TXT", 2, "to two\r\n"},
        {"COPY X.TXT PRN", 1, "hi\r\ntwo\r\npage one\r\n"},
        {"COPY X.TXT C:\\LPT2:", 2, "to two\r\npage one\r\n"},
    };
    // What a port printed adds up over the cases, so their order matters. PRN and LPT1 share port
    // 1, a single ">" does not discard earlier output, and a folder, extension or colon around
    // LPT2 still means the printer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(pc::Shell(c.command), 0);
        EXPECT_EQ(Printed(c.port), c.printed);
    }
    for (const char* name : {"PRN", "LPT1", "LPT2", "LPT2.TXT"})
        EXPECT_TRUE(NoFileNamed(name)) << name;
    EXPECT_EQ(Run("COPY X.TXT PRN"), "        1 File(s) copied\r\n");
    // Reading from a printer gives an empty result, not an error.
    EXPECT_EQ(Run("TYPE PRN"), "");
}

TEST_F(DeviceTest, APrinterThatFailsIsNamedAndNoFileAppears) {
    std::string error;
    // With the sink "none" writes to port 1 fail, and the message names the device as the command
    // did, PRN and not LPT1.
    ASSERT_TRUE(pc::SetPrinterSink(1, "none", error));
    Write("X.TXT", "text");
    EXPECT_EQ(Run("COPY X.TXT PRN"),
              "Write fault error writing device PRN\r\n        0 File(s) copied\r\n");
    EXPECT_EQ(pc::Shell("ECHO hi > PRN"), 1);
    pc::Cls();
    EXPECT_EQ(pc::Shell("ECHO hi > AUX"), 1);
    EXPECT_EQ(ScreenRow(1), "Not ready error writing device AUX");
    for (const char* name : {"PRN", "AUX"}) EXPECT_TRUE(NoFileNamed(name)) << name;
    // The program's own file calls refuse a device name as a file.
    int handle = 0;
    // DATA is not created in this test, yet the expected answer is an access error and not a
    // missing path: the device name counts, whatever folder and extension surround it.
    EXPECT_EQ(pc::OpenFile("C:\\DATA\\PRN.DAT", pc::OpenMode::Output, handle),
              pc::kPathFileAccessError);
    EXPECT_FALSE(pc::FileExists("CON"));
}

TEST_F(DeviceTest, ConsoleIsTheScreenAndTheKeyboard) {
    Write("X.TXT", "shown text\r\n");
    pc::Cls();
    pc::Shell("COPY X.TXT CON");
    EXPECT_EQ(ScreenRow(1), "shown text");

    // Typed lines up to Ctrl+Z (or F6) become the file; NUL copies as an empty file.
    Type("first line<Enter>second\x1a<Enter>");
    EXPECT_EQ(pc::Shell("COPY CON NEW.TXT"), 0);
    EXPECT_EQ(Read("NEW.TXT"), "first line\r\nsecond");
    Type("only<Enter><F6><Enter>");
    EXPECT_EQ(pc::Shell("COPY CON: TWO.TXT"), 0);
    EXPECT_EQ(Read("TWO.TXT"), "only\r\n");
    EXPECT_EQ(pc::Shell("COPY NUL EMPTY.TXT"), 0);
    EXPECT_EQ(Read("EMPTY.TXT"), "");

    Type("echoed<Enter>\x1a<Enter>");
    EXPECT_EQ(Run("TYPE CON"), "echoed\r\n");
    // No keys are queued here, so a wait for input would stop the machine instead of returning an
    // empty result.
    EXPECT_EQ(Run("TYPE NUL"), "");
}
