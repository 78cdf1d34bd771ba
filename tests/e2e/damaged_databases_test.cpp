// Damaged databases through every reader that decides whether to go on: zemro-export,
// zemro-plot, the text view and the graph screen refuse the same files, in the same
// words, and accept the same files, among them what the converter writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../converter/version2_fixture.h"
#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

using DamagedDatabases = ZemroRun;

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST_F(DamagedDatabases, EveryReaderRefusesAndAcceptsTheSameFiles) {
    InstallSample();
    const std::string whole = File("MNOQ00ZM.DBS");
    // The sample's 29 years, then its caption and credit line.
    ASSERT_GT(whole.size(), 5905u + 29 + 2);
    const size_t years = 5905 + 29;

    // The converter's database from a version-2 file that ends after its year list: the
    // caption and credit line get their bytes 0.
    const std::vector<uint8_t> old = zemro::testing::OldBase({1991, 1992}, {}, "");
    fs::create_directories(drive() / "OLD");
    pc::testing::WriteWholeFile(drive() / "OLD/JNCYBASE.DAT", std::string(old.begin(), old.end()));
    ASSERT_EQ(Run("ZM2TO3<Enter>Y  EXIT<Enter>", "", 5, "C:\\OLD"), 0) << errors_;
    const std::string converted = pc::testing::ReadWholeFile(drive() / "OLD/JNCY00ZM.DBS");
    ASSERT_EQ(converted.size(), 5905u + 2 + 2);

    std::string noCount = whole;
    noCount[40] = 5;
    std::string negativeYears = whole;
    negativeYears[5904] = '!';
    struct Case {
        const char* what;
        std::string bytes;
        std::string why;  // empty: every reader takes it
    };
    const Case cases[] = {
        {"whole", whole, ""},
        {"all zero", std::string(6100, '\0'),
         "the file is damaged at byte 1: not a database of this program"},
        {"cut in the header", whole.substr(0, 5880),
         "the file is too short for a database of this program"},
        {"credit line without its byte 0", whole.substr(0, whole.size() - 1), ""},
        {"caption without its byte 0", whole.substr(0, years) + "CAP", ""},
        {"a count byte out of range", noCount,
         "the file is damaged at byte 41: not a database of this program"},
        {"a year count below 0", negativeYears,
         "the file is damaged at byte 5905: its number of years is not valid"},
        {"years past the end", whole.substr(0, 5905 + 5),
         "the file is too short for a database of this program"},
        {"longer than a database", whole + std::string(400, 'x'),
         "the file is longer than a database of this program"},
        {"the converter's output", converted, ""},
    };
    const std::string path = "C:\\ZEMRO\\MNOQ00ZM.DBS";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::testing::WriteWholeFile(program() / "MNOQ00ZM.DBS", c.bytes);
        const bool refused = !c.why.empty();

        EXPECT_EQ(
            RunBinary(ZEMRO_EXPORT_BINARY, {"--data-dir=" + program().string(), "MNOQ00ZM.DBS"}),
            refused ? 1 : 0);
        EXPECT_EQ(errors_, refused ? "zemro-export: MNOQ00ZM.DBS: damaged: " + c.why + "\n" : "");

        // The EGA picture and the drawn one.
        for (const char* format : {"png", "svg"}) {
            SCOPED_TRACE(format);
            const std::string picture = (home_.path() / "plot").string() + "." + format;
            EXPECT_EQ(
                RunBinary(ZEMRO_PLOT_BINARY, {"--data-dir=" + program().string(), "MNOQ00ZM.DBS",
                                              std::string("--format=") + format, "-o", picture}),
                refused ? 1 : 0);
            EXPECT_EQ(errors_, refused ? "zemro-plot: MNOQ00ZM.DBS: damaged: " + c.why + "\n" : "");
            EXPECT_EQ(fs::exists(picture), !refused);
            fs::remove(picture);
        }

        // The text view: D, V, the only database taken at once.
        ASSERT_EQ(Run("dv" + Repeated("<wait 1>", 30) + "<dump view> <Esc>mq", "ZM2D30"), 0)
            << errors_;
        std::string view;
        for (const std::string& row : Rows("view")) view += row + '\n';
        // "Cannot read PATH:" on one row, why on the next.
        const std::string words =
            Centred("Cannot read " + path + ":") + "\n" + Centred(c.why + ".") + "\n";
        EXPECT_EQ(view.find(words) != std::string::npos, refused) << view;
        EXPECT_EQ(view.find("Box 1 of 88") != std::string::npos, !refused) << view;

        // The graph screen: G, the database, its current year 1993.
        ASSERT_EQ(
            Run("g<Enter><Enter>" + Repeated("<wait 1>", 10) + "<dump graph> <Esc>Nq", "ZM2D30"), 0)
            << errors_;
        std::string graph;
        for (const std::string& row : Rows("graph")) graph += row + '\n';
        EXPECT_EQ(Graphics("graph"), !refused) << graph;
        if (refused) EXPECT_NE(graph.find(words), std::string::npos) << graph;
    }
}

}  // namespace
}  // namespace zemro::e2e
