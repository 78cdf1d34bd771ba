// What the shipped documents tell the user, checked against the program they describe:
// the distribution's files, the limits of the screens, the keys of the instruction.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "show/manuscript.h"
#include "stup/distribution.h"

namespace zemro {
namespace {

// The document's lines, trailing blanks cut.
std::vector<std::string> DocumentLines(const std::string& name) {
    std::ifstream in(std::filesystem::path(ZEMRO_DIST_DIR) / name, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    ManuscriptDocument doc;
    EXPECT_EQ(ParseManuscript(bytes, doc).fault, ManuscriptFault::None) << name;
    std::vector<std::string> lines;
    for (int i = 1; i <= doc.lineCount; ++i) {
        std::string text = doc.lines[static_cast<std::size_t>(i)].text;
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    return lines;
}

// The lines from the one that starts with `first` to the next empty one.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& first) {
    std::vector<std::string> block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(first, 0) != 0) continue;
        for (std::size_t j = i; j < lines.size() && !lines[j].empty(); ++j)
            block.push_back(lines[j]);
        break;
    }
    return block;
}

bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ShippedDocuments, TheIntroductionListsEveryFileOfTheDistribution) {
    const std::vector<std::string> lines = DocumentLines("ZM2DFWD.MAN");
    const std::vector<std::string> list = Block(lines, "  ZM2D30.EXE");
    ASSERT_FALSE(list.empty());
    for (const DistributionFile& file : kDistribution) {
        bool listed = false;
        for (const std::string& line : list)
            listed = listed || line.rfind("  " + std::string(file.name) + " ", 0) == 0;
        EXPECT_TRUE(listed) << file.name;
    }
    // Each entry's words stand beside its name; none wraps into the names' column.
    for (const std::string& line : list) EXPECT_NE(line.substr(0, 4), "   t") << line;
    // The documentation menu promises a packing list and credits.
    EXPECT_TRUE(Holds(lines, "Credits"));
}

TEST(ShippedDocuments, TheIntroductionsLimitsBelongToTheirScreens) {
    const std::vector<std::string> lines = DocumentLines("ZM2DFWD.MAN");
    const std::vector<std::string> limits = Block(lines, "  Years");
    ASSERT_FALSE(limits.empty());
    for (const std::string& line : limits) {
        // The years list of 119 is the database view's; the comparison scrolls any number.
        if (line.rfind("  Comparison", 0) == 0)
            EXPECT_EQ(line.find("120"), std::string::npos) << line;
        if (line.find("120 years") != std::string::npos)
            EXPECT_TRUE(Holds(limits, "  Database     the view lists"));
    }
    EXPECT_TRUE(Holds(lines, "The data-entry screen keeps them for each month of data in"));
    EXPECT_TRUE(Holds(lines, "degrees F (for data in degrees C it shows none)"));
}

TEST(ShippedDocuments, TheInstructionSaysWhatTheSampleAndTheKeysAre) {
    const std::vector<std::string> lines = DocumentLines("ZM2DTUT.MAN");
    // The sample database's basis: 29 years, 1964 to 1992.
    EXPECT_FALSE(Holds(lines, "thirty years of the same days"));
    EXPECT_TRUE(Holds(lines, "the same days of the 29 basis years, 1964 to 1992."));
    EXPECT_TRUE(Holds(lines, "press PgDn five times to go to"));
    EXPECT_TRUE(Holds(lines, "    PgDn, PgUp        scroll eight years"));
    EXPECT_TRUE(
        Holds(lines, "    ZEMRO2D.AGI     the characters of the graph screen, installed with it"));
}

}  // namespace
}  // namespace zemro
