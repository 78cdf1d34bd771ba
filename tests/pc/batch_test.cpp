// Batch files: echo of commands, @, labels and GOTO, IF, %0..%9, chaining.
#include "command_fixture.h"

namespace {

class BatchTest : public CommandFixture {
protected:
    struct Start {
        std::string tail, directory;
        bool operator==(const Start&) const = default;
    };
    // Static because the registered function captures nothing and may only reach static members;
    // SetUp empties it for each test.
    static inline std::vector<Start> starts;

    void SetUp() override {
        pc::RegisterProgram("ZM2D30", [](const std::string& tail) {
            std::string directory;
            pc::CurrentDirectory(0, directory);
            starts.push_back({tail, directory});
            // The exit code that the ERRORLEVEL lines in IfConditions test against.
            return 7;
        });
        starts.clear();
        CommandFixture::SetUp();
    }
};

// An @ hides the command but not its output, and ECHO OFF is itself still shown because echo is on
// when it is read. Lines may end in CR LF or LF alone, blank lines print nothing, and byte 1A ends
// the file. That literal is split because the following e would otherwise be read as part of the
// hex escape.
TEST_F(BatchTest, EchoShowsEachCommandAfterThePromptUntilEchoOff) {
    struct Case {
        std::string file, output;
    } cases[] = {
        {"@ECHO OFF\r\nECHO one\r\nREM nothing\r\nECHO two\r\n", "one\r\ntwo\r\n"},
        {"ECHO one\nREM note\n@ECHO two\n\nECHO",
         "\r\nC:\\>ECHO one\r\none\r\n\r\nC:\\>REM note\r\ntwo\r\n"
         "\r\nC:\\>ECHO\r\nECHO is on\r\n"},
        {"ECHO OFF\r\nECHO shown\r\nECHO\r\nECHO ON\r\nECHO last\r\n",
         "\r\nC:\\>ECHO OFF\r\nshown\r\nECHO is off\r\n\r\nC:\\>ECHO last\r\nlast\r\n"},
        {"@echo off\r\n:label\r\necho a\x1a"
         "echo after the end mark\r\n",
         "a\r\n"},
    };
    for (const Case& c : cases) {
        Write("TEST.BAT", c.file);
        // Echo is on again at each run, though the first case ended with it off.
        EXPECT_EQ(Run("TEST"), c.output) << c.file;
    }
}

// The x after %1 keeps the first comparison valid without an argument, and its GOTO then skips the
// next lines, where an empty %1 would be a syntax error. Arguments that match nothing, such as 3x,
// fall through to the 2d label.
TEST_F(BatchTest, InvocationFileChoosesItsBranchByTheFirstArgument) {
    Write("ZEMRO.BAT",
          "@ECHO OFF\r\nCLS\r\nECHO \xff\r\nC:\r\nCD\\\r\nCD C:\\ZEMRO\r\n"
          "IF %1x==x GOTO 2d\r\nIF %1==3 GOTO 3d\r\nIF %1==3d GOTO 3d\r\nIF %1==3D GOTO 3d\r\n"
          ":2d\r\nECHO Loading 2-D.\r\nZM2D30\r\nGOTO root\r\n"
          ":3d\r\nECHO Loading 3-D.\r\nZEMRO3D\r\n:root\r\nCD\\\r\n");
    // Only the 2-D program gets a file, so the 3-D branch ends in the bad command message and
    // records no start.
    Write("ZEMRO/ZM2D30.EXE", pc::ProgramFileContents("ZM2D30"));
    const std::string kTwo = "\xff\r\nLoading 2-D.\r\n";
    const std::string kThree = "\xff\r\nLoading 3-D.\r\nBad command or file name\r\n";
    struct Case {
        std::string args, output;
        bool started;
    } cases[] = {
        {"", kTwo, true},       {" 3", kThree, false}, {" 3d", kThree, false},
        {" 3D", kThree, false}, {" x", kTwo, true},    {" 3x", kTwo, true},
    };
    for (const Case& c : cases) {
        starts.clear();
        // Starting from D shows that the batch file's own C: line switches the drive; the previous
        // case left it on C.
        ASSERT_EQ(pc::SetCurrentDrive('D'), pc::kDosOk);
        EXPECT_EQ(Run("C:\\ZEMRO" + c.args), c.output) << c.args;
        const std::vector<Start> expected =
            c.started ? std::vector<Start>{{"", "C:\\ZEMRO"}} : std::vector<Start>{};
        EXPECT_EQ(starts, expected) << c.args;
        EXPECT_EQ(pc::CurrentDrive(), 'C') << c.args;
        std::string directory;
        pc::CurrentDirectory(0, directory);
        EXPECT_EQ(directory, "C:\\") << c.args;
    }
}

// Spaces, commas, semicolons and equals signs all separate arguments. %0 is the name as typed,
// absent arguments become empty, %% gives one percent sign, and %x is left alone.
TEST_F(BatchTest, ArgumentsAreSubstituted) {
    Write("ARGS.BAT", "@ECHO OFF\nECHO [%0] [%1] [%2] [%3] [%9] 100%% %x\n");
    struct Case {
        std::string line, output;
    } cases[] = {
        {"ARGS a b c", "[ARGS] [a] [b] [c] [] 100% %x\r\n"},
        {"args.bat one,two;three=four", "[args.bat] [one] [two] [three] [] 100% %x\r\n"},
        {"C:ARGS", "[C:ARGS] [] [] [] [] 100% %x\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.output) << c.line;

    Write("EMPTY.BAT", "@IF %1x==x ECHO no argument\n@IF NOT %1x==x ECHO argument %1\n");
    EXPECT_EQ(Run("EMPTY"), "no argument\r\n");
    EXPECT_EQ(Run("EMPTY 5"), "argument 5\r\n");
}

// Operands are compared with case kept, though the keywords may be in either case. An empty
// operand or a missing command is a syntax error.
TEST_F(BatchTest, IfConditions) {
    Write("A.TXT", "a");
    struct Case {
        std::string line, output;
    } cases[] = {
        {"IF a==a ECHO yes", "yes\r\n"},
        {"IF a==b ECHO yes", ""},
        {"IF A==a ECHO yes", ""},  // compared as typed
        {"IF NOT a==b ECHO yes", "yes\r\n"},
        {"if not a==a echo yes", ""},
        {"IF EXIST A.TXT ECHO yes", "yes\r\n"},
        {"IF EXIST C:\\*.TXT ECHO yes", "yes\r\n"},
        {"IF EXIST NONE.TXT ECHO yes", ""},
        {"IF NOT EXIST NONE.TXT ECHO none", "none\r\n"},
        {"IF ==3 ECHO yes", "Syntax error\r\n"},
        {"IF a==a", "Syntax error\r\n"},
        {"IF EXIST", "Syntax error\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.output) << c.line;

    Write("LEVEL.BAT",
          "@ECHO OFF\nZM2D30\nIF ERRORLEVEL 7 ECHO seven\nIF ERRORLEVEL 8 ECHO eight\n");
    Write("ZM2D30.EXE", pc::ProgramFileContents("ZM2D30"));
    // ERRORLEVEL n holds for exit codes of n or more, so 7 satisfies the first line but not the
    // second.
    EXPECT_EQ(Run("LEVEL"), "seven\r\n");
}

// Labels match on their first eight characters without regard to case, so LongLabelName finds
// longlabe. GOTO accepts a colon before the name.
TEST_F(BatchTest, GotoFindsLabelsAndAMissingLabelEndsTheBatch) {
    Write("JUMP.BAT",
          "@ECHO OFF\nGOTO LongLabelName\nECHO skipped\n:longlabe\nECHO found\n"
          "GOTO :nowhere\nECHO not reached\n");
    EXPECT_EQ(Run("JUMP"), "found\r\nLabel not found\r\n");
}

// SECOND replaces FIRST instead of being called by it, yet inherits its echo state: its commands
// are not shown although it never turns echo off.
TEST_F(BatchTest, ABatchFileStartedFromABatchFileDoesNotReturn) {
    Write("FIRST.BAT", "@ECHO OFF\nSECOND x\nECHO back in first\n");
    Write("SECOND.BAT", "ECHO in second %1\nEXIT\nECHO after exit\n");
    EXPECT_EQ(Run("FIRST"), "in second x\r\n");

    // A program the batch file starts returns to it.
    Write("ZM2D30.EXE", pc::ProgramFileContents("ZM2D30"));
    Write("PROGRAM.BAT", "@ECHO OFF\nZM2D30 SETUP\nECHO back\n");
    EXPECT_EQ(Run("PROGRAM"), "back\r\n");
    // The recorded tail keeps the blank that separated it from the program name.
    EXPECT_EQ(starts, (std::vector<Start>{{" SETUP", "C:\\"}}));
}

}  // namespace
