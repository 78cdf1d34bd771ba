// The sample data's web site in a real browser: headless Chromium opens pages from disk;
// each loads with no console error and no request outside the site's folder, every link
// and picture of every page leads to a file of the site (and an anchor to an element of
// it), and the locality page and a year page look as their golden pictures do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "chromium_session.h"
#include "pc/host/png.h"
#include "site/site_command.h"
#include "site_fixture.h"

namespace zemro::fixture {
namespace {

namespace fs = std::filesystem;

// The sample site, made once for the suite.
class SampleSiteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder("zemro-sample-site");
        std::ostringstream out, err;
        status_ = site::SiteMain({"--data-dir=" + SampleFolder().string(), "-o", Site().string()},
                                 out, err);
        pc::ResetDos();
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Site() { return folder_->path() / "site"; }
    static std::string Url(const std::string& page) { return "file://" + (Site() / page).string(); }

    static testing::TempFolder* folder_;
    static int status_;
};
testing::TempFolder* SampleSiteTest::folder_ = nullptr;
int SampleSiteTest::status_ = -1;

std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SampleSiteTest, EveryLinkOfEveryPageLeadsToAFileOfTheSite) {
    ASSERT_EQ(status_, 0);
    const fs::path root = fs::canonical(Site());
    const std::regex reference("(href|src)=\"([^\"]*)\"");
    int pages = 0, links = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string page = Text(entry.path());
        SCOPED_TRACE(entry.path().string());
        EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
        EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
        for (auto it = std::sregex_iterator(page.begin(), page.end(), reference);
             it != std::sregex_iterator(); ++it) {
            ++links;
            const std::string target = (*it)[2];
            SCOPED_TRACE(target);
            ASSERT_EQ(target.find(':'), std::string::npos)
                << "a link with a scheme leaves the site";
            const size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path resolved = file.empty()
                                          ? entry.path()
                                          : fs::weakly_canonical(entry.path().parent_path() / file);
            ASSERT_TRUE(fs::is_regular_file(resolved));
            ASSERT_EQ(resolved.string().rfind(root.string() + "/", 0), 0u);
            if (hash != std::string::npos) {
                EXPECT_NE(Text(resolved).find("id=\"" + target.substr(hash + 1) + "\""),
                          std::string::npos);
            }
        }
        // Every picture says what it shows.
        const std::regex image("<img [^>]*>");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), image);
             it != std::sregex_iterator(); ++it)
            EXPECT_NE(it->str().find(" alt=\""), std::string::npos) << it->str();
    }
    EXPECT_EQ(pages, 1 + 1 + 30 + 2);  // index, locality, the years 1964..1993, comparison, records
    EXPECT_GT(links, 30 * 15);
}

TEST_F(SampleSiteTest, PagesLoadInChromiumWithNoErrorAndNoRequestOutsideTheSite) {
    ASSERT_EQ(status_, 0);
    testing::ChromiumSession browser;
    const std::string root = "file://" + fs::canonical(Site()).string() + "/";
    const std::pair<const char*, const char*> pages[] = {
        {"index.html", "Weather histographs"},
        {"MNOQ/index.html", "Locality MNOQ"},
        {"MNOQ/1992.html", "MNOQ 1992"},
        {"MNOQ/comparison.html", "MNOQ: the months compared over the years"},
        {"MNOQ/records.html", "MNOQ: records of each day"},
    };
    for (const auto& [page, title] : pages) {
        SCOPED_TRACE(page);
        const testing::PageVisit visit = browser.Visit(root + page);
        EXPECT_EQ(visit.title, title);
        EXPECT_TRUE(visit.problems.empty()) << visit.problems.front();
        ASSERT_FALSE(visit.requests.empty());
        EXPECT_EQ(visit.requests.front(), root + page);
        for (const std::string& request : visit.requests)
            EXPECT_EQ(request.rfind(root, 0), 0u) << request;
    }
    // A page with a picture that is not there, a script's error and a request outside
    // its folder shows all three.
    const testing::TempFolder planted("zemro-broken-page");
    std::ofstream(planted.path() / "broken.html")
        << "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>b</title></head>"
           "<body>"
           "<img src=\"missing.png\" alt=\"m\"><img src=\"../outside.png\" alt=\"o\">"
           "<script>console.error(\"planted\")</script></body></html>";
    const testing::PageVisit broken =
        browser.Visit("file://" + (planted.path() / "broken.html").string());
    EXPECT_GE(broken.problems.size(), 2u);
    EXPECT_TRUE(std::any_of(
        broken.requests.begin(), broken.requests.end(),
        [](const std::string& url) { return url.find("/outside.png") != std::string::npos; }));

    // The pictures and the style sheet are among the requests of a year page.
    const testing::PageVisit year = browser.Visit(root + "MNOQ/1992.html");
    const std::set<std::string> requested(year.requests.begin(), year.requests.end());
    EXPECT_TRUE(requested.count(root + "style.css"));
    EXPECT_TRUE(requested.count(root + "MNOQ/1992.svg"));
}

// The share of pixels (of the same size of picture) in which some channel differs by
// more than `step`.
double DifferingShare(const pc::RgbImage& a, const pc::RgbImage& b, int step) {
    if (a.width != b.width || a.height != b.height) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (const int shift : {16, 8, 0}) {
            const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                          static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            if (d > step || d < -step) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

// The locality page and the year page of 1992 at 1280 x 1600 against their pictures in
// docs/ (the README shows them). Tolerance: at most 0.5 % of the pixels may differ by
// more than 32 in a channel, which anti-aliasing and hinting differences stay within and
// a moved table, a changed figure or a missing picture do not. A picture that differs is
// written to the build folder beside the tests.
TEST_F(SampleSiteTest, TheLocalityAndAYearPageLookAsTheirPictures) {
    ASSERT_EQ(status_, 0);
    testing::ChromiumSession browser;
    const std::pair<const char*, const char*> shots[] = {{"MNOQ/index.html", "site-locality.png"},
                                                         {"MNOQ/1992.html", "site-year.png"}};
    for (const auto& [page, picture] : shots) {
        SCOPED_TRACE(page);
        browser.Visit(Url(page), 1280, 1600);
        const std::string png = browser.Screenshot();
        const fs::path actual =
            fs::path(ZEMRO_DIST_DIR).parent_path() / (std::string("actual-") + picture);
        std::ofstream(actual, std::ios::binary) << png;
        pc::RgbImage got, expected;
        std::string error;
        ASSERT_TRUE(pc::ReadPng(actual.string(), got, error)) << error;
        const fs::path golden = fs::path(ZEMRO_SOURCE_DIR) / "docs" / picture;
        ASSERT_TRUE(pc::ReadPng(golden.string(), expected, error))
            << error << "; the page as drawn is " << actual;
        EXPECT_LE(DifferingShare(got, expected, 32), 0.005)
            << "the page differs from " << golden << "; as drawn: " << actual;
    }
}

}  // namespace
}  // namespace zemro::fixture
