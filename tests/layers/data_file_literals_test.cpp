// Outside core/, no data-file name is glued together from a literal and no annual-file
// size stands bare.
#include "data_file_literals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_tree.h"

namespace zemro {
namespace {

// Faults from the scanned files gather in one report before the single check, so a failing run
// lists them together.
TEST(DataFileLiterals, NoneOutsideCore) {
    std::string report;
    for (const std::string& file : SourceFiles()) {
        // rfind from position 0 matches only a leading "core/"; a core/ folder deeper in the path
        // is still scanned.
        if (file.rfind("core/", 0) == 0) continue;
        for (const std::string& fault : DataFileLiteralFaults(file, ReadText(kSourceFolder / file)))
            report += "  " + fault + "\n";
    }
    EXPECT_TRUE(report.empty())
        << "data-file names or sizes written by hand (use core/data_file_names.h and "
           "core/annual_view.h):\n"
        << report;
}

TEST(DataFileLiterals, APlantedNameOrSizeIsFound) {
    struct Case {
        const char* text;
        std::vector<std::string> faults;
    };
    // An empty list means the text must pass. "00.DBS through " does, because digits are accepted
    // only before ZM.DBS; 1.730 does, because a word runs on through dots and is compared whole.
    const Case cases[] = {
        {R"(path = DataDirectory + stem + ".ZMS";)", {R"(a.cpp:1: ".ZMS")"}},
        {"x;\nListFiles(code + \"????.ZMS\"); ListFiles(code + \"??ZM.DBS\");",
         {R"(a.cpp:2: "????.ZMS")", R"(a.cpp:2: "??ZM.DBS")"}},
        {R"(Print("Found " + code + "00ZM.DBS through " + code + ".DBS"); f("*.ZMS");)",
         {R"(a.cpp:1: "00ZM.DBS through ")", R"(a.cpp:1: ".DBS")", R"(a.cpp:1: "*.ZMS")"}},
        {"int a;\n\nif (size == 730 || size != 732) {}", {"a.cpp:3: 730", "a.cpp:3: 732"}},
        // Whole names, prose, other numbers, comments and raw strings pass.
        {R"x(f("USERPREF.ZMS"); g("(CODEyyyy.ZMS)"); h(code + "00.DBS through "); int n = 7300 + 1.730 + x730;)x",
         {}},
        {"// a 730-byte \".ZMS\" file\n/* \"????.ZMS\" 732 */ R\"(.ZMS)\"; s = \"730 or 732 "
         "bytes\";",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Whole lists are compared, so a missing, extra or misordered fault fails. "a.cpp" is only
        // the label put before each line number; no such file is read.
        EXPECT_EQ(DataFileLiteralFaults("a.cpp", c.text), c.faults);
    }
}

}  // namespace
}  // namespace zemro
