// No string or character literal under src/ writes a byte 0x80..0xFF as a numeric
// escape, except in pc/ (the code page and its named characters, pc/cp437.h) and
// hostcmd/ (which speaks UTF-8 to the host).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_escapes.h"
#include "source_tree.h"

namespace zemro {
namespace {

TEST(ByteEscapes, NoneOutsideTheCodePage) {
    std::string report;
    for (const std::string& file : SourceFiles()) {
        if (file.rfind("pc/", 0) == 0 || file.rfind("hostcmd/", 0) == 0) continue;
        for (const std::string& fault : ByteEscapeFaults(file, ReadText(kSourceFolder / file)))
            report += "  " + fault + "\n";
    }
    EXPECT_TRUE(report.empty())
        << "bytes written as escapes (write UTF-8 text converted with pc::Utf8ToCp437, "
           "or a named character of pc/cp437.h):\n"
        << report;
}

TEST(ByteEscapes, AnEscapedByteIsFound) {
    struct Case {
        const char* text;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {R"(PrintAt(1, 1, "\xC9" + std::string(7, '\xCD'));)",
         {R"(a.cpp:1: "\xC9")", R"(a.cpp:1: '\xCD')"}},
        {"int a;\nconst char* b = \"a\\x00BAb\\311\";\n", {R"(a.cpp:2: "a\x00BAb\311")"}},
        {R"(x = "\"\xB3"; y = '\'' + "\7F\x80";)",
         {R"(a.cpp:1: "\"\xB3")", R"(a.cpp:1: "\7F\x80")"}},
        {R"(int n = 1'000; char c = '\xBA';)", {R"(a.cpp:1: '\xBA')"}},
        {R"(Print("\x1b@\x01\x7F"); Print(u8"═"); Print("\\xC4");)", {}},
        {"// \"\\xC4\" in a comment\n/* '\\xCD'\n */ R\"x(\\xC4)\" \")x\";\nchar c = '\\xC4';",
         {"a.cpp:4: '\\xC4'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ByteEscapeFaults("a.cpp", c.text), c.faults);
    }
}

}  // namespace
}  // namespace zemro
