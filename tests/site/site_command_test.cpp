// zemro-site over small data folders: its command line, the pages it writes and what
// they hold, damaged files left out and named, and the incremental rebuild: nothing
// rewritten when nothing changed, one locality's pages when one of its files did, pages
// of files that went removed, and a run killed in the middle.
#include <unistd.h>

#include "../support/killed_write.h"
#include "hostcmd/data_location.h"
#include "hostcmd/vector_plot.h"
#include "site_fixture.h"

namespace zemro::fixture {
namespace {

using std::filesystem::exists;

TEST_F(SiteTest, BadCommandLinesEndWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--units=K"},   {"--cutoff=0"},  {"--cutoff=29"}, {"--cutoff=2x"},
        {"--code=1ABC"}, {"--code=USER"}, {"--colour"},    {"stray"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(words.front());
        const ToolRun run = Site(words);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: zemro-site"), std::string::npos);
    }
    const ToolRun noOutput = RunTool(site::SiteMain, {DataDir()});
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_NE(noOutput.err.find("no output folder"), std::string::npos);
    EXPECT_FALSE(exists(site_));
}

TEST_F(SiteTest, WritesTheIndexAndEveryPageOfEachLocality) {
    PutYear("ABCD", 1999);
    PutYear("ABCD", 2000);
    PutSampleDatabase("ABCD");
    PutYear("WXYZ", 1990);
    const ToolRun run = Site({"--units=both"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* path :
         {"index.html", "style.css", "ABCD/index.html", "ABCD/index-c.html", "ABCD/1999.html",
          "ABCD/2000-c.html", "ABCD/comparison.html", "ABCD/records-c.html", "ABCD/ABCD00ZM.svg",
          "ABCD/2000.svg", "ABCD/ABCD2000.csv", "ABCD/ABCD2000-c.csv", "ABCD/ABCD00ZM.csv",
          "WXYZ/index.html", "WXYZ/1990.html"})
        EXPECT_TRUE(exists(site_ / path)) << path;
    EXPECT_FALSE(exists(site_ / "WXYZ/1990.svg"));  // no database to draw it over

    const std::string index = Page("index.html");
    EXPECT_NE(index.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(index.find("<a href=\"ABCD/index.html\">ABCD</a>"), std::string::npos);
    EXPECT_NE(index.find("<a href=\"ABCD/index.html#db0\">ABCD00ZM.DBS</a>"), std::string::npos);
    // A year page in each unit: a low of 30 F is -1 C, the thresholds in the page's unit.
    const std::string f = Page("ABCD/2000.html"), c = Page("ABCD/2000-c.html");
    EXPECT_NE(f.find("<td>30</td><td>50</td></tr>"), std::string::npos);
    EXPECT_NE(c.find("<td>-1</td><td>10</td></tr>"), std::string::npos);
    EXPECT_NE(f.find("High ≥ 90 °F"), std::string::npos);
    EXPECT_NE(c.find("High ≥ 32.2 °C"), std::string::npos);
    EXPECT_NE(c.find("Low ≤ -17.8 °C"), std::string::npos);
    EXPECT_NE(f.find("<a href=\"2000-c.html\">In °C</a>"), std::string::npos);
    EXPECT_NE(f.find("<a rel=\"prev\" href=\"1999.html\">"), std::string::npos);
    // The downloads are zemro-export's CSV.
    const std::string csv = Page("ABCD/ABCD2000.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "date,low,high");
    EXPECT_NE(csv.find("\n2000-02-29,30,50\n"), std::string::npos);
}

TEST_F(SiteTest, DamagedFilesAreNamedOnOneLineAndLeftOut) {
    PutYear("ABCD", 1999);
    PutDataFile(AnnualFileName("ABCD", 2001), std::vector<uint8_t>(100, 200));
    auto database = Bytes(SampleFolder() / DatabaseFileName("MNOQ", 0));
    database.resize(3000);
    PutDataFile(DatabaseFileName("ABCD", 1), database);
    const ToolRun run = Site();
    EXPECT_EQ(run.status, 1);
    // One line each: the annual file's own reason, the database's as zemro-export gives it.
    const std::string annualLine =
        "zemro-site: ABCD2001.ZMS: damaged: 100 bytes where a year of 365 days has 730 (left "
        "out)\n";
    ASSERT_EQ(run.err.substr(0, annualLine.size()), annualLine);
    const std::string databaseLine = run.err.substr(annualLine.size());
    EXPECT_EQ(databaseLine.rfind("zemro-site: ABCD01ZM.DBS: damaged: ", 0), 0u) << databaseLine;
    EXPECT_EQ(databaseLine.find('\n'), databaseLine.size() - 1) << databaseLine;
    EXPECT_NE(databaseLine.find(" (left out)\n"), std::string::npos) << databaseLine;
    EXPECT_TRUE(exists(site_ / "ABCD/1999.html"));
    EXPECT_FALSE(exists(site_ / "ABCD/2001.html"));
    const std::string page = Page("ABCD/index.html");
    EXPECT_NE(page.find("<li>ABCD2001.ZMS: damaged: 100 bytes"), std::string::npos);
    EXPECT_NE(page.find("<li>ABCD01ZM.DBS: damaged"), std::string::npos);
    // An unchanged site still says what it leaves out, and still ends with status 1.
    const ToolRun again = Site();
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, run.err);
}

TEST_F(SiteTest, NamedLocalitiesOnlyAndAnUnknownOneReported) {
    PutYear("ABCD", 1999);
    PutYear("WXYZ", 1999);
    const ToolRun run = Site({"--code=abcd", "--code=QQQQ"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("zemro-site: QQQQ: no annual file or database of this locality"),
              std::string::npos);
    EXPECT_TRUE(exists(site_ / "ABCD/1999.html"));
    EXPECT_FALSE(exists(site_ / "WXYZ"));
}

TEST_F(SiteTest, ASecondRunOverUnchangedDataRewritesNothing) {
    PutYear("ABCD", 1999);
    PutSampleDatabase("ABCD");
    ASSERT_EQ(Site().status, 0);
    const auto before = SiteFiles();
    const ToolRun again = Site();
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find(" 0 files written"), std::string::npos) << again.out;
    EXPECT_EQ(SiteFiles(), before);
    // A file rewritten with the same bytes is read again, and no page is written: only
    // the state notes the file's new time.
    PutYear("ABCD", 1999);
    EXPECT_EQ(Site().status, 0);
    auto after = SiteFiles();
    EXPECT_NE(after.at(".zemro-site"), before.at(".zemro-site"));
    after.erase(".zemro-site");
    auto pages = before;
    pages.erase(".zemro-site");
    EXPECT_EQ(after, pages);
}

TEST_F(SiteTest, ANewYearRewritesOnlyItsLocalitysPages) {
    PutYear("ABCD", 1990);
    PutYear("ABCD", 1991);
    PutYear("WXYZ", 1990);
    ASSERT_EQ(Site().status, 0);
    const auto before = SiteFiles();
    PutYear("ABCD", 1995, 40);
    ASSERT_EQ(Site().status, 0);
    const auto after = SiteFiles();
    EXPECT_TRUE(after.count("ABCD/1995.html"));
    for (const auto& [path, seen] : before) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(after.count(path));
        const bool same = after.at(path) == seen;
        const bool mayChange =
            path.rfind("ABCD/", 0) == 0 || path == "index.html" || path == ".zemro-site";
        if (!mayChange) {
            EXPECT_TRUE(same);
        }
        // The pages of the locality that do not depend on the new year stay as they were.
        if (path == "ABCD/ABCD1990.csv" || path == "ABCD/1990.html") {
            EXPECT_TRUE(same);
        }
    }
    EXPECT_NE(after.at("ABCD/1991.html").bytes,
              before.at("ABCD/1991.html").bytes);  // its next link
}

TEST_F(SiteTest, PagesOfFilesThatWentAreRemoved) {
    PutYear("ABCD", 1990);
    PutYear("ABCD", 1991);
    PutYear("WXYZ", 1990);
    std::filesystem::create_directories(site_);
    std::ofstream(site_ / "mine.txt") << "the user's own file";
    ASSERT_EQ(Site().status, 0);
    std::filesystem::remove(data_ / AnnualFileName("ABCD", 1991));
    std::filesystem::remove(data_ / AnnualFileName("WXYZ", 1990));
    const ToolRun run = Site();
    ASSERT_EQ(run.status, 0);
    EXPECT_FALSE(exists(site_ / "ABCD/1991.html"));
    EXPECT_FALSE(exists(site_ / "ABCD/ABCD1991.csv"));
    EXPECT_TRUE(exists(site_ / "ABCD/1990.html"));
    EXPECT_FALSE(exists(site_ / "WXYZ"));
    EXPECT_TRUE(exists(site_ / "mine.txt"));
    EXPECT_EQ(Page("index.html").find("WXYZ"), std::string::npos);
}

TEST_F(SiteTest, AStateFileNamingPathsOutsideItsLocalityIsNotFollowed) {
    // A planted state: a locality whose files lead out of its folder, and a locality
    // that is no longer there, so the run would remove its files.
    std::filesystem::create_directories(site_ / "ABCD");
    std::ofstream(folder_ / "victim.txt") << "keep me";
    std::ofstream(site_ / "ABCD" / ".hidden") << "keep me";
    std::ofstream(site_ / ".zemro-site")
        << "zemro-site state 1\n"
           "locality ABCD 0\nfile ABCD/../../victim.txt\nfile ABCD/.hidden\n"
           "file ABCD/sub/x\nfile ../victim.txt\n"
           "locality ../.. 0\nfile ../../victim.txt\n";
    PutYear("WXYZ", 1990);
    ASSERT_EQ(Site().status, 0);
    EXPECT_TRUE(exists(folder_ / "victim.txt"));
    EXPECT_TRUE(exists(site_ / "ABCD" / ".hidden"));
    EXPECT_TRUE(exists(site_ / "WXYZ/1990.html"));
}

TEST_F(SiteTest, APictureOfYearsAlreadyReadIsTheOneDrawnFromTheFiles) {
    for (int year = 1990; year <= 1992; ++year) PutYear("ABCD", year, 20 + year % 7);
    PutSampleDatabase("ABCD");
    ASSERT_EQ(Site().status, 0);
    // The same pictures straight from the files, as zemro-plot draws them.
    std::string dataDirectory, error;
    ASSERT_TRUE(hostcmd::OpenDataDirectory(data_.string(), dataDirectory, error)) << error;
    for (const std::optional<int> year : {std::optional<int>(), std::optional<int>(1991)}) {
        hostcmd::VectorPlotRequest request;
        request.databasePath = dataDirectory + DatabaseFileName("ABCD", 0);
        request.year = year;
        request.scales = TemperatureScales{true, false};
        std::string svg;
        ASSERT_TRUE(hostcmd::HistographSvg(request, svg, error)) << error;
        EXPECT_EQ(Page(year ? "ABCD/1991.svg" : "ABCD/ABCD00ZM.svg"), svg);
    }
}

TEST_F(SiteTest, ARunKilledInTheMiddleLeavesWholePagesAndTheNextRunCleansUp) {
    PutYear("ABCD", 1990);
    PutSampleDatabase("ABCD");
    ASSERT_EQ(Site().status, 0);
    const auto before = SiteFiles();
    PutYear("ABCD", 1991, 45);
    PutYear("ABCD", 1990, 35);
    // Files stop at 20000 bytes: the run dies writing its first year page.
    ASSERT_GT(testing::RunKilledAtFileSize(20000, [&] { Site(); }), 0);
    auto isTemporary = [](const std::string& path) {
        return path.find("/.") != std::string::npos || path[0] == '.';
    };
    int temporaries = 0;
    for (const auto& [path, seen] : SiteFiles()) {
        SCOPED_TRACE(path);
        if (isTemporary(path) && path != ".zemro-site") {
            ++temporaries;
            continue;
        }
        // Every page is the old one, whole; no new one is in place yet.
        ASSERT_TRUE(before.count(path));
        EXPECT_EQ(seen, before.at(path));
    }
    EXPECT_GT(temporaries, 0);

    ASSERT_EQ(Site().status, 0);
    const auto after = SiteFiles();
    for (const auto& [path, seen] : after)
        EXPECT_FALSE(isTemporary(path) && path != ".zemro-site") << path;
    // The site is the one a fresh run makes.
    const std::filesystem::path fresh = folder_ / "fresh";
    ASSERT_EQ(RunTool(site::SiteMain, {DataDir(), "-o", fresh.string()}).status, 0);
    const auto made = FilesUnder(fresh);
    ASSERT_EQ(made.size(), after.size());
    for (const auto& [path, seen] : made) EXPECT_EQ(after.at(path).bytes, seen.bytes) << path;
}

}  // namespace
}  // namespace zemro::fixture
