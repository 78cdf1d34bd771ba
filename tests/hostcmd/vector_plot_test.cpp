// zemro-plot --format=svg|pdf: the sample database's drawing read back with an XML
// parser and checked against the database's and the annual files' own bytes (every
// point of the series, the bars of the current year, the record band, the scale and
// month labels where the plot frame puts them); the PDF's text through pdftotext; the
// caption and credit options of every format; the 4:3 picture of the EGA plot.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/pdf_text.h"
#include "core/annual_file.h"
#include "core/database_file.h"
#include "hostcmd/histograph_data.h"
#include "hostcmd/histograph_picture.h"
#include "hostcmd/plot_command.h"
#include "hostcmd/plot_picture.h"
#include "hostcmd_fixture.h"
#include "pc/host/png.h"
#include "pc/machine/render.h"

namespace zemro {
namespace {

using hostcmd::PlotMain;

namespace fs = std::filesystem;

fs::path SampleFolder() { return fs::path(ZEMRO_PC_BINARY).parent_path() / "sample"; }
std::string SampleDatabase() { return (SampleFolder() / "MNOQ00ZM.DBS").string(); }

struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    float Number(const std::string& attribute) const { return std::stof(attributes.at(attribute)); }
    std::vector<std::pair<float, float>> Points() const {
        std::vector<std::pair<float, float>> points;
        std::istringstream in(attributes.at("points"));
        float x = 0, y = 0;
        char comma = 0;
        while (in >> x >> comma >> y) points.push_back({x, y});
        return points;
    }
};

// The SVG's root attributes and, by class, the drawn elements of each top-level layer in
// document order (the attributes a group sets are on the group's own entry).
struct Svg {
    bool parsed = false;
    std::map<std::string, std::string> root;
    std::vector<std::string> order;
    std::map<std::string, std::vector<SvgElement>> layers;
    std::vector<SvgElement> Named(const std::string& layer, const std::string& name) const {
        std::vector<SvgElement> found;
        if (layers.count(layer) == 0) return found;
        for (const SvgElement& e : layers.at(layer))
            if (e.name == name) found.push_back(e);
        return found;
    }
    const SvgElement* Text(const std::string& layer, const std::string& text) const {
        if (layers.count(layer) == 0) return nullptr;
        for (const SvgElement& e : layers.at(layer))
            if (e.name == "text" && e.text == text) return &e;
        return nullptr;
    }
};

std::map<std::string, std::string> Attributes(xmlNode* node) {
    std::map<std::string, std::string> attributes;
    for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        attributes[reinterpret_cast<const char*>(a->name)] =
            value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
    }
    return attributes;
}

void Collect(xmlNode* node, std::vector<SvgElement>& into) {
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        SvgElement e{reinterpret_cast<const char*>(child->name), Attributes(child), ""};
        xmlChar* text = xmlNodeGetContent(child);
        if (e.name == "text" && text) e.text = reinterpret_cast<const char*>(text);
        xmlFree(text);
        into.push_back(e);
        Collect(child, into);
    }
}

Svg ParseSvg(const std::string& text) {
    Svg svg;
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "plot.svg", nullptr,
                                XML_PARSE_NONET);
    if (doc == nullptr) return svg;
    xmlNode* root = xmlDocGetRootElement(doc);
    svg.parsed =
        root != nullptr && std::string(reinterpret_cast<const char*>(root->name)) == "svg" &&
        root->ns &&
        std::string(reinterpret_cast<const char*>(root->ns->href)) == "http://www.w3.org/2000/svg";
    if (svg.parsed) {
        svg.root = Attributes(root);
        for (xmlNode* child = root->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE ||
                std::string(reinterpret_cast<const char*>(child->name)) != "g")
                continue;
            const std::string name = Attributes(child)["class"];
            svg.order.push_back(name);
            Collect(child, svg.layers[name]);
        }
    }
    xmlFreeDoc(doc);
    return svg;
}

// The plot frame as the SVG draws it, and where a day and a temperature fall in it; the
// chart runs from 110 F at the top to -40 F at the bottom.
struct Frame {
    float left = 0, right = 0, top = 0, bottom = 0;
    int days = 365;
    float Edge(int day) const {
        return left + (right - left) * static_cast<float>(day - 1) / static_cast<float>(days);
    }
    float X(int day) const { return (Edge(day) + Edge(day + 1)) / 2; }
    float Y(float f) const {
        return top + (bottom - top) * (110 - std::clamp(f, -40.0f, 110.0f)) / 150;
    }
};

Frame FrameOf(const Svg& svg) {
    Frame frame;
    const std::vector<SvgElement> sides = svg.Named("plot-frame", "polyline");
    if (sides.empty()) return frame;
    const auto top = sides[0].Points();  // the top side, drawn left to right
    const auto right = sides[1].Points();
    frame.left = top[0].first;
    frame.right = top[1].first;
    frame.top = top[0].second;
    frame.bottom = right[1].second;
    return frame;
}

constexpr float kNear = 0.006f;  // the SVG's two decimals

class VectorPlotTest : public fixture::HostToolTest {
protected:
    std::string Plot(std::vector<std::string> words, const std::string& name = "plot.svg") {
        const fs::path path = folder_ / name;
        words.push_back("-o");
        words.push_back(path.string());
        const auto run = RunTool(PlotMain, words);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<uint8_t> bytes = Bytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    static std::vector<uint8_t> Sample(const std::string& name) {
        return Bytes(SampleFolder() / name);
    }
};

TEST_F(VectorPlotTest, SampleSvgHoldsTheSeriesOverlayAndRecordBandWhereTheFilesPutThem) {
    const Svg svg = ParseSvg(Plot({SampleDatabase(), "--year=1993", "--format=svg"}));
    ASSERT_TRUE(svg.parsed);
    EXPECT_EQ(svg.root.at("width"), "960");
    EXPECT_EQ(svg.root.at("height"), "576");
    EXPECT_EQ(svg.root.at("viewBox"), "0 0 960 576");
    const Frame frame = FrameOf(svg);
    ASSERT_GT(frame.right, frame.left);

    // Behind to front: the band, the current year's bars, then the series over them.
    const auto at = [&](const std::string& name) {
        return std::find(svg.order.begin(), svg.order.end(), name) - svg.order.begin();
    };
    for (const char* layer : {"record-band", "current-year", "historical-medians",
                              "historical-lows", "historical-highs"})
        ASSERT_LT(at(layer), static_cast<long>(svg.order.size())) << layer;
    EXPECT_LT(at("record-band"), at("current-year"));
    EXPECT_LT(at("current-year"), at("historical-lows"));
    EXPECT_LT(at("current-year"), at("historical-highs"));

    // Every point of the 3-day series (level 1) at its day and its temperature, the
    // pieces breaking where the database has none. 1993 is a common year: day d is slot d.
    const std::vector<uint8_t> database = Sample("MNOQ00ZM.DBS");
    const struct {
        const char* layer;
        int byte;
    } series[] = {{"historical-lows", 1}, {"historical-highs", 2}, {"historical-medians", 3}};
    for (const auto& s : series) {
        SCOPED_TRACE(s.layer);
        std::vector<std::pair<float, float>> drawn;
        for (const SvgElement& line : svg.Named(s.layer, "polyline"))
            for (const auto& p : line.Points()) drawn.push_back(p);
        std::vector<std::pair<float, float>> expected;
        for (int day = 1; day <= 365; ++day) {
            const uint8_t b = database[(366 + day - 1) * 4 + s.byte];
            if (b != 255)
                expected.push_back({frame.X(day), frame.Y(static_cast<float>(b - 72) / 1.6f)});
        }
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].first, expected[i].first, kNear) << i;
            EXPECT_NEAR(drawn[i].second, expected[i].second, kNear) << i;
        }
    }

    // A translucent bar from the low to the high of each day of 1993 that has both.
    const std::vector<uint8_t> year = Sample("MNOQ1993.ZMS");
    const std::vector<SvgElement> bars = svg.Named("current-year", "rect");
    const std::vector<SvgElement> groups = svg.Named("current-year", "g");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_LT(groups[0].Number("fill-opacity"), 1.0f);
    size_t bar = 0;
    for (int day = 1; day <= 365; ++day) {
        if (year[2 * day - 2] == 255 || year[2 * day - 1] == 255) continue;
        const float low = DecodeAnnualTemperature(year[2 * day - 2]),
                    high = DecodeAnnualTemperature(year[2 * day - 1]);
        ASSERT_LT(bar, bars.size());
        const SvgElement& b = bars[bar++];
        SCOPED_TRACE(day);
        EXPECT_NEAR(b.Number("x") + b.Number("width") / 2, frame.X(day), kNear);
        EXPECT_NEAR(b.Number("y"), frame.Y(std::max(low, high)), kNear);
        EXPECT_NEAR(b.Number("y") + b.Number("height"), frame.Y(std::min(low, high)),
                    2 * kNear + (low == high ? 1 : 0));
    }
    EXPECT_EQ(bar, bars.size());
    EXPECT_LT(bars.size(), 365u);  // the sample year has days missing

    // The record band begins on January 1 at the highest high of the basis years' files.
    int highest = -99;
    for (int y = 1964; y <= 1992; ++y) {
        const int16_t high =
            DecodeAnnualTemperature(Sample("MNOQ" + std::to_string(y) + ".ZMS")[1]);
        highest = std::max<int>(highest, high);
    }
    const std::vector<SvgElement> band = svg.Named("record-band", "polygon");
    ASSERT_FALSE(band.empty());
    EXPECT_NEAR(band[0].Points()[0].first, frame.X(1), kNear);
    EXPECT_NEAR(band[0].Points()[0].second, frame.Y(static_cast<float>(highest)), kNear);

    // The Fahrenheit labels beside their marks on the left, the months' dates under the
    // first of each month; no Celsius scale in this database.
    for (int t = -40; t <= 110; t += 10) {
        SCOPED_TRACE(t);
        const SvgElement* label = svg.Text("fahrenheit-scale", std::to_string(t) + "\u00B0");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->attributes.at("text-anchor"), "end");
        EXPECT_LT(label->Number("x"), frame.left);
        EXPECT_GT(label->Number("y"), frame.Y(static_cast<float>(t)));
        EXPECT_LT(label->Number("y"),
                  frame.Y(static_cast<float>(t)) + label->Number("font-size") / 2);
    }
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int firstDays[] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    for (int m = 0; m < 12; ++m) {
        const SvgElement* label = svg.Text("months", std::string(months[m]) + " 1");
        ASSERT_NE(label, nullptr) << months[m];
        EXPECT_NEAR(label->Number("x"), frame.Edge(firstDays[m]), kNear) << months[m];
        EXPECT_GT(label->Number("y"), frame.bottom);
    }
    EXPECT_EQ(svg.layers.count("celsius-scale"), 0u);
    ASSERT_NE(svg.Text("caption", "Northern Wisconsin, 1964-1992 (simulated)"), nullptr);
    ASSERT_NE(svg.Text("credit", "SOURCE/CREDITS:-  Simulated temperatures, sample data"), nullptr);
}

// Without a year there is no overlay and the days are laid out as in the year after the
// newest basis year; the Celsius scale stands on the right of the Fahrenheit one, or
// alone on both sides.
TEST_F(VectorPlotTest, ScalesAndTheYearWithoutOverlay) {
    const struct {
        const char* units;
        bool fahrenheit;
        size_t celsiusLabels;  // -40 to 40 C, 17 marks on each side shown
    } cases[] = {{"--units=F", true, 0}, {"--units=both", true, 17}, {"--units=C", false, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        const Svg svg = ParseSvg(Plot({SampleDatabase(), "--format=svg", "--width=1200", c.units}));
        ASSERT_TRUE(svg.parsed);
        EXPECT_EQ(svg.root.at("width"), "1200");
        EXPECT_EQ(svg.layers.count("current-year"), 0u);
        EXPECT_EQ(svg.layers.count("fahrenheit-scale"), c.fahrenheit ? 1u : 0u);
        Frame frame = FrameOf(svg);
        size_t celsius = 0;
        EXPECT_EQ(svg.Text("celsius-scale", "45\u00B0"), nullptr);  // 113 F: above the chart
        for (int a = -40; a <= 40; a += 5) {
            const SvgElement* label = svg.Text("celsius-scale", std::to_string(a) + "\u00B0");
            if (c.celsiusLabels == 0) {
                EXPECT_EQ(label, nullptr);
                continue;
            }
            ASSERT_NE(label, nullptr) << a;
            const float y = frame.Y(static_cast<float>(a) * 9 / 5 + 32);
            EXPECT_GT(label->Number("y"), y);
            EXPECT_LT(label->Number("y"), y + label->Number("font-size") / 2);
            EXPECT_GT(label->Number("x"), frame.right);
        }
        for (const SvgElement& e : svg.Named("celsius-scale", "text"))
            celsius += e.text != "\u00B0C";
        EXPECT_EQ(celsius, c.celsiusLabels);
        // 1993 follows the newest basis year, 1992: the layout year is common, 365 days.
        const auto lows = svg.Named("historical-lows", "polyline");
        ASSERT_FALSE(lows.empty());
        EXPECT_NEAR(lows.back().Points().back().first, frame.X(365), kNear);
    }
}

// A leap current year has 366 columns, February 29 (slot 366) the 60th.
TEST_F(VectorPlotTest, LeapYearTakesFebruary29Between28AndMarch1) {
    const Svg svg = ParseSvg(Plot({SampleDatabase(), "--year=1992", "--format=svg", "--level=0"}));
    ASSERT_TRUE(svg.parsed);
    Frame frame = FrameOf(svg);
    frame.days = 366;
    const std::vector<uint8_t> database = Sample("MNOQ00ZM.DBS");
    const auto lowOfSlot = [&](int slot) {
        return static_cast<float>(database[(slot - 1) * 4 + 1] - 72) / 1.6f;
    };
    std::vector<std::pair<float, float>> drawn;
    for (const SvgElement& line : svg.Named("historical-lows", "polyline"))
        for (const auto& p : line.Points()) drawn.push_back(p);
    ASSERT_EQ(drawn.size(), 366u);  // the sample database has every slot
    const struct { int day, slot; } days[] = {{59, 59}, {60, 366}, {61, 60}, {366, 365}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        EXPECT_NEAR(drawn[d.day - 1].first, frame.X(d.day), kNear);
        EXPECT_NEAR(drawn[d.day - 1].second, frame.Y(lowOfSlot(d.slot)), kNear);
    }
    EXPECT_NE(svg.Text("months", "Mar 1"), nullptr);
    EXPECT_NEAR(svg.Text("months", "Mar 1")->Number("x"), frame.Edge(61), kNear);
}

// A caller that holds the annual files gives them by day slots: the overlay and the
// record band come from its tables, and no file is looked for beside the database.
TEST_F(VectorPlotTest, AnnualFilesGivenByTheCaller) {
    fs::copy_file(SampleFolder() / "MNOQ00ZM.DBS", data_ / "MNOQ00ZM.DBS");
    ASSERT_EQ(pc::MapDrive('C', data_), pc::kDosOk);
    hostcmd::VectorPlotRequest request;
    request.databasePath = "C:\\MNOQ00ZM.DBS";
    request.year = 1993;
    hostcmd::HistographData data;
    std::string error;
    ASSERT_TRUE(hostcmd::ReadHistographData(request, data, error)) << error;
    EXPECT_FALSE(data.overlay);  // no annual file beside the database
    EXPECT_EQ(data.recordYears, 0);
    const hostcmd::HistographPicture bare = hostcmd::LayOutHistograph(data, 960);
    EXPECT_EQ(hostcmd::FindLayer(bare, hostcmd::kRecordBandLayer), nullptr);
    EXPECT_EQ(hostcmd::FindLayer(bare, hostcmd::kCurrentYearLayer), nullptr);
    ASSERT_NE(hostcmd::FindLayer(bare, "legend"), nullptr);
    for (const hostcmd::Label& label : hostcmd::FindLayer(bare, "legend")->labels)
        EXPECT_EQ(label.text.find("Record"), std::string::npos) << label.text;

    std::vector<int> asked;
    request.annualSlots = [&](int year, AnnualDayTable& slots) {
        asked.push_back(year);
        if (year != 1993 && year != 1970 && year != 1971) return false;
        slots.fill({NonTemperature, NonTemperature});
        slots[10] = {static_cast<int16_t>(year == 1993 ? 5 : year == 1970 ? -12 : -45), 30};
        slots[11] = {0, static_cast<int16_t>(year == 1970 ? 120 : 60)};
        return true;
    };
    ASSERT_TRUE(hostcmd::ReadHistographData(request, data, error)) << error;
    EXPECT_EQ(asked.size(), 1u + 29);
    EXPECT_TRUE(data.overlay);
    EXPECT_EQ(data.recordYears, 2);
    const hostcmd::HistographDay& day10 = data.days[9];
    EXPECT_EQ(day10.slot, 10);
    EXPECT_EQ(
        std::vector<int>({day10.recordLow, day10.recordHigh, day10.currentLow, day10.currentHigh}),
        std::vector<int>({-45, 30, 5, 30}));  // a record below the chart is still the record
    EXPECT_EQ(data.days[10].recordHigh, 120);
    EXPECT_EQ(data.days[11].recordLow, NonTemperature);
    EXPECT_EQ(data.currentDays, 2);
}

TEST_F(VectorPlotTest, PdfTextShowsTheCaptionScalesAndFigures) {
    const fs::path pdf = folder_ / "plot.pdf";
    const auto run =
        RunTool(PlotMain, {SampleDatabase(), "--year=1993", "--format=pdf", "--units=both",
                           "--caption=Z\u00FCrich at 25\u00B0", "-o", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text =
        testing::RunTool("pdftotext '" + pdf.string() + "' -", folder_ / "plot.txt");
    for (const char* shown :
         {"Z\u00FCrich at 25\u00B0", "Simulated temperatures, sample data", "110\u00B0",
          "-40\u00B0", "40\u00B0", "\u00B0F", "\u00B0C", "Jan 1", "Dec 1", "1993 daily range",
          "Historical degree-days a year (base 65 \u00B0F)", "1993 degree-days"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " not in:\n" << text;
    const std::string info =
        testing::RunTool("pdfinfo '" + pdf.string() + "'", folder_ / "plot.info");
    EXPECT_NE(info.find("842 x 505 pts"), std::string::npos) << info;
    EXPECT_EQ(testing::PdfPageCount(pdf), 1);
}

// --caption and --credit replace the database's lines in every format; an empty one
// leaves the line out; text the database could not hold is refused.
TEST_F(VectorPlotTest, CaptionAndCreditOptions) {
    const Svg svg = ParseSvg(Plot({SampleDatabase(), "--format=svg", "--caption=Duluth Harbor",
                                   "--credit=NOAA GHCN-Daily USW00014913"}));
    ASSERT_NE(svg.Text("caption", "Duluth Harbor"), nullptr);
    ASSERT_NE(svg.Text("credit", "NOAA GHCN-Daily USW00014913"), nullptr);
    const Svg bare = ParseSvg(Plot({SampleDatabase(), "--format=svg", "--caption=", "--credit="}));
    EXPECT_EQ(bare.layers.count("caption"), 0u);
    EXPECT_EQ(bare.layers.count("credit"), 0u);

    // The EGA picture: only the caption's row of cells changes.
    const fs::path own = folder_ / "own.png", other = folder_ / "other.png";
    ASSERT_EQ(RunTool(PlotMain, {SampleDatabase(), "--year=1993", "-o", own.string()}).status, 0);
    ASSERT_EQ(RunTool(PlotMain, {SampleDatabase(), "--year=1993", "--caption=Duluth Harbor", "-o",
                                 other.string()})
                  .status,
              0);
    pc::RgbImage a, b;
    std::string error;
    ASSERT_TRUE(pc::ReadPng(own.string(), a, error) && pc::ReadPng(other.string(), b, error))
        << error;
    bool captionChanged = false, restSame = true;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool same = a.pixels[y * 640 + x] == b.pixels[y * 640 + x];
            if (y >= 5 && y < 13) captionChanged |= !same;
            else restSame &= same;
        }
    EXPECT_TRUE(captionChanged);
    EXPECT_TRUE(restSame);

    const struct {
        std::string option;
        const char* says;
    } refused[] = {
        {"--caption=" + std::string(46, 'x'), "--caption takes at most 45 characters"},
        {"--credit=" + std::string(58, 'x'), "--credit takes at most 57 characters"},
        {"--credit=5 \u20AC a day", "--credit cannot hold \"\u20AC\""},
        {"--caption=tab\there", "--caption cannot hold \"\t\""},
        {"--caption=\xC3", "--caption is not UTF-8 text"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.option);
        for (const char* format : {"--format=svg", "--format=png"}) {
            const auto run = RunTool(
                PlotMain, {SampleDatabase(), format, r.option, "-o", (folder_ / "x").string()});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err.rfind(std::string("zemro-plot: ") + r.says, 0), 0u) << run.err;
        }
    }
    // 45 characters and trailing blanks fit: the blanks are dropped.
    const Svg longest = ParseSvg(
        Plot({SampleDatabase(), "--format=svg", "--caption=" + std::string(45, 'x') + "   "}));
    EXPECT_NE(longest.Text("caption", std::string(45, 'x')), nullptr);
}

// --aspect=screen: 640 x 480 times the scale by the window's sharp rule. Stripes of ten
// rows come out as tall as a 4:3 monitor showed them (to within a row), whole-coloured
// but for the rows blended at their edges (one or two, the linear step being less than
// a row); columns are repeated, never blended.
TEST_F(VectorPlotTest, ScreenAspectIsSharp) {
    constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xAA0000, kBlue = 0x0000AA;
    pc::RgbImage stripes;
    stripes.width = 640;
    stripes.height = 350;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            stripes.pixels.push_back((y / 10) % 2 == 0 ? kWhite : (x % 2 ? kBlue : kRed));
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const pc::RgbImage shown = hostcmd::ScreenAspectPicture(stripes, scale);
        ASSERT_EQ(shown.width, 640 * scale);
        ASSERT_EQ(shown.height, 480 * scale);
        const auto pixel = [&](int x, int y) {
            return shown.pixels[static_cast<size_t>(y) * shown.width + x];
        };
        std::vector<int> runs;  // heights of the stripes' whole-coloured rows
        int blended = 0;
        uint32_t last = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x)
                ASSERT_EQ(pixel(x, y), pixel(x / scale * scale, y)) << x << "," << y;
            const uint32_t colour = pixel(0, y);
            if (colour != kWhite && colour != kRed) {
                ++blended;
                last = 0;
                continue;
            }
            if (colour == last) ++runs.back();
            else runs.push_back(1);
            last = colour;
        }
        ASSERT_EQ(runs.size(), 35u);
        EXPECT_LE(blended, 2 * 34);
        const double tall = 10.0 * 480 / 350 * scale;
        for (const int run : runs) {
            EXPECT_GE(run, tall - 3);
            EXPECT_LE(run, tall + 1);
        }
    }
    const fs::path png = folder_ / "screen.png";
    const auto run =
        RunTool(PlotMain, {SampleDatabase(), "--aspect=screen", "--scale=2", "-o", png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    pc::RgbImage picture;
    std::string error;
    ASSERT_TRUE(pc::ReadPng(png.string(), picture, error)) << error;
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 960);
}

}  // namespace
}  // namespace zemro
