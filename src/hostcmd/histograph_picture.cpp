/*
 * Lays out a histograph as named layers of areas, bars, strokes and labels, which a writer then
 * paints in order. LayOutHistograph has Layout build the picture in fixed design units, then Scale
 * multiplies its lengths to reach the width asked for. Layout's steps share one PlotFrame, which
 * turns days into x and temperatures into y, and each step appends its own layers, so the order of
 * calls in Make decides what covers what. Steps without data, such as the record band when no
 * annual file was read, leave their layer out, and FindLayer then gives null.
 */
#include "hostcmd/histograph_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/temperature.h"

namespace zemro::hostcmd {
namespace {

// The layout is made in units of a picture 1000 wide and 600 high, then scaled.
constexpr float kDesignWidth = 1000;
constexpr float kHeightPerWidth = 0.6f;
// Left, right, top, bottom. The 72 units above the plot hold the caption (baseline 34) and the
// subtitle (56); the 138 below it hold the month names (480), the legend (506), the degree-days
// (532 and 550) and the credit line (584). Moving the bottom edge moves the months but not the
// lines under them, whose heights are fixed numbers.
constexpr PlotFrame kDesignFrame{72, 928, 72, 462};
// The plot is 390 units high for these 150 degrees, so one degree F takes 2.6 units. The loops
// that draw the Fahrenheit marks repeat both limits as plain numbers and have to change with them.
constexpr float kChartTop = 110;  // degrees F at the top and the bottom of the plot
constexpr float kChartBottom = -40;
// The next mark, 45 C, is 113 F and would be clamped onto the top edge. The lowest mark needs no
// conversion, as -40 is the same in both scales.
constexpr int kTopCelsiusMark = 40;  // the highest mark of 5 C within the chart (104 F)

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{17, 17, 17};
constexpr Rgb kGrey{85, 85, 85};
constexpr Rgb kFrameGrey{136, 136, 136};
constexpr Rgb kGridGrey{222, 222, 222};
constexpr Rgb kRecordColour{205, 214, 224};
constexpr Rgb kLowColour{31, 95, 191};
constexpr Rgb kHighColour{200, 40, 60};
constexpr Rgb kMedianColour{70, 70, 70};
constexpr Rgb kCurrentColour{230, 140, 0};
constexpr Rgb kFreezingColour{58, 123, 213};
constexpr Rgb kDegreeDayColour{46, 139, 87};
constexpr float kCurrentOpacity = 0.45f;
constexpr float kSeriesWidth = 1.6f, kMedianWidth = 1.0f;
const std::vector<float> kMedianDashes{4, 3};

float Fahrenheit(float celsius) { return celsius * 9 / 5 + 32; }

// A whole number with its thousands set off by commas.
std::string Figure(int32_t n) {
    // Widened to 64 bits before abs, because the lowest int32_t has no positive counterpart in 32
    // bits.
    std::string digits = std::to_string(std::abs(static_cast<int64_t>(n)));
    // Working from the right keeps the positions still to come valid after an insertion: 1234567
    // becomes 1234,567 at 4 and 1,234,567 at 1. With three digits or fewer, at starts at 0 or
    // below and nothing is inserted.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return (n < 0 ? "-" : "") + digits;
}

std::string Degrees(int value) { return std::to_string(value) + "\u00B0"; }

// Code points of a UTF-8 text.
size_t Characters(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the degree sign, C2
    // B0, counts once.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The window is the day itself and level days on either side, so level 3 gives 2 * 3 + 1 = 7 days.
std::string SmoothingText(int level) {
    return level == 0 ? "unsmoothed" : std::to_string(2 * level + 1) + "-day moving average";
}

// "30 years from 1964 to 1993" and the like; empty for a database that lists none.
std::string YearsText(const std::vector<int16_t>& years) {
    if (years.empty()) return "";
    // The list need not be sorted or without gaps: 1990 and 1964 alone give "2 years from 1964 to
    // 1990".
    const auto [first, last] = std::minmax_element(years.begin(), years.end());
    if (years.size() == 1) return "1 year, " + std::to_string(*first);
    return std::to_string(years.size()) + " years from " + std::to_string(*first) + " to " +
           std::to_string(*last);
}

std::vector<Point> Rectangle(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Label Text(float x, float y, std::string text, float size, Anchor anchor, Rgb colour) {
    Label label;
    label.x = x;
    label.y = y;
    label.text = std::move(text);
    label.size = size;
    label.anchor = anchor;
    label.colour = colour;
    return label;
}

Stroke Line(float x1, float y1, float x2, float y2, Rgb colour, float width,
            std::vector<float> dashes = {}) {
    return {{{x1, y1}, {x2, y2}}, colour, width, std::move(dashes)};
}

// Every length of the picture times s.
void Scale(HistographPicture& picture, float s) {
    const auto point = [s](Point& p) { p = {p.x * s, p.y * s}; };
    // The page size is rounded to whole units while the contents keep their fractions; a width of
    // 960 gives s = 0.96 and a height of 576.
    picture.width = std::round(picture.width * s);
    picture.height = std::round(picture.height * s);
    PlotFrame& f = picture.frame;
    // The frame is scaled with the drawing, so DayX and TemperatureY of the finished picture still
    // give places on it. Its day count is no length and stays.
    f.left *= s, f.right *= s, f.top *= s, f.bottom *= s;
    for (Layer& layer : picture.layers) {
        for (FilledArea& area : layer.areas)
            std::for_each(area.outline.begin(), area.outline.end(), point);
        for (Bar& bar : layer.bars) bar = {bar.x * s, bar.y * s, bar.width * s, bar.height * s};
        for (Stroke& stroke : layer.strokes) {
            std::for_each(stroke.points.begin(), stroke.points.end(), point);
            // Stroke widths and dashes shrink or grow too, which keeps the look of the picture the
            // same at every size.
            stroke.width *= s;
            for (float& dash : stroke.dashes) dash *= s;
        }
        for (Label& label : layer.labels) label.x *= s, label.y *= s, label.size *= s;
    }
}

// Builds one picture. It keeps a reference to the data, which must outlive it, and days are
// numbered from 1 throughout, so day d is data_.days[d - 1].
class Layout {
public:
    explicit Layout(const HistographData& data) : data_(data), f_(kDesignFrame) {
        // DayEdge divides by this count, so it is set before any step asks for an x.
        f_.days = static_cast<int>(data.days.size());
        picture_.width = kDesignWidth;
        picture_.height = kDesignWidth * kHeightPerWidth;
        picture_.frame = f_;
    }

    // Wide fills come first and thin lines later, so the grid shows over the record band and the
    // series over the current year's bars; highs cover lows, and both cover the medians. The
    // picture is moved out at the end, so Make serves for one call per Layout.
    HistographPicture Make() {
        Background();
        RecordBand();
        Grid();
        ReferenceLines();
        CurrentYear();
        Series(kMediansLayer, &HistographDay::median, kMedianColour, kMedianWidth, kMedianDashes);
        Series(kLowsLayer, &HistographDay::low, kLowColour, kSeriesWidth, {});
        Series(kHighsLayer, &HistographDay::high, kHighColour, kSeriesWidth, {});
        Scales();
        Months();
        Texts();
        Legend();
        DegreeDays();
        return std::move(picture_);
    }

private:
    // The reference points into the vector of layers, and the next Add may move that vector's
    // contents. A step therefore finishes with one layer before it adds another.
    Layer& Add(const std::string& name) {
        Layer& layer = picture_.layers.emplace_back();
        layer.name = name;
        return layer;
    }
    float DayWidth() const { return f_.DayEdge(2) - f_.DayEdge(1); }

    void Background() {
        Layer& layer = Add("background");
        layer.barColour = kWhite;
        layer.bars.push_back({0, 0, picture_.width, picture_.height});
    }

    // Lowest low to highest high of each day, in pieces over the days that have both.
    void RecordBand() {
        if (data_.recordYears == 0) return;
        Layer& layer = Add(kRecordBandLayer);
        const auto has = [&](int day) {
            const HistographDay& v = data_.days[day - 1];
            return v.recordLow != NonTemperature && v.recordHigh != NonTemperature;
        };
        for (int first = 1; first <= f_.days; ++first) {
            if (!has(first)) continue;
            // The bound is tested before the look ahead, so has() is never asked about a day after
            // the last.
            int last = first;
            while (last < f_.days && has(last + 1)) ++last;
            FilledArea area{{}, kRecordColour, 1};
            if (first == last) {  // a day alone: a column of its width
                const float x = f_.DayX(first), half = DayWidth() / 2;
                area.outline =
                    Rectangle(x - half, f_.TemperatureY(data_.days[first - 1].recordHigh), x + half,
                              f_.TemperatureY(data_.days[first - 1].recordLow));
            } else {
                // The outline runs forward along the highs and back along the lows. Days 3 to 5
                // give six points: highs of 3, 4, 5, then lows of 5, 4, 3.
                for (int d = first; d <= last; ++d)
                    area.outline.push_back(
                        {f_.DayX(d), f_.TemperatureY(data_.days[d - 1].recordHigh)});
                for (int d = last; d >= first; --d)
                    area.outline.push_back(
                        {f_.DayX(d), f_.TemperatureY(data_.days[d - 1].recordLow)});
            }
            layer.areas.push_back(std::move(area));
            // The loop's own step then goes on to the day after the run, which is already known to
            // lack a value or to lie past the end.
            first = last;
        }
    }

    // Horizontal lines at the marks of the scale on the left, dotted ones at the months.
    void Grid() {
        Layer& layer = Add("grid");
        if (data_.fahrenheit) {
            for (int t = -40; t <= 110; t += 10) {
                const float y = f_.TemperatureY(static_cast<float>(t));
                const bool zero = t == 0;
                layer.strokes.push_back(
                    Line(f_.left, y, f_.right, y, zero ? kFrameGrey : kGridGrey, zero ? 1 : 0.8f));
            }
        } else {
            for (int c = -40; c <= kTopCelsiusMark; c += 5) {
                const float y = f_.TemperatureY(Fahrenheit(static_cast<float>(c)));
                layer.strokes.push_back(Line(f_.left, y, f_.right, y, kGridGrey, 0.8f));
            }
        }
        // Starts at February, since the first of January is the left edge of the frame. The line
        // stands at the day's edge and not its middle: with 365 days, day 32 gives 72 + 856 * 31 /
        // 365, about 144.7.
        for (int month = 2; month <= 12; ++month) {
            const float x = f_.DayEdge(data_.monthStarts[month]);
            layer.strokes.push_back(Line(x, f_.top, x, f_.bottom, kGridGrey, 0.8f, {2, 2}));
        }
    }

    // The freezing line and the 65-degree base of the degree-days, each named at its left.
    void ReferenceLines() {
        Layer& layer = Add("reference-lines");
        // These come to y = 274.8 for 32 F and y = 189 for 65 F. The lines keep their places
        // whichever scale is drawn; only their labels change.
        const float freezing = f_.TemperatureY(32), base = f_.TemperatureY(65);
        layer.strokes.push_back(
            Line(f_.left, freezing, f_.right, freezing, kFreezingColour, 1.2f, {6, 3}));
        layer.strokes.push_back(
            Line(f_.left, base, f_.right, base, kDegreeDayColour, 1.2f, {2, 3}));
        const std::string freezingText = data_.fahrenheit ? "32 \u00B0F" : "0 \u00B0C";
        const std::string baseText = data_.fahrenheit
                                         ? "65 \u00B0F, degree-day base"
                                         : "18.3 \u00B0C (65 \u00B0F), degree-day base";
        layer.labels.push_back(
            Text(f_.left + 4, freezing - 3, freezingText, 10, Anchor::Start, kFreezingColour));
        layer.labels.push_back(
            Text(f_.left + 4, base - 3, baseText, 10, Anchor::Start, kDegreeDayColour));
    }

    // The current year's range of each day as a translucent bar of 0.8 of the day.
    void CurrentYear() {
        if (!data_.overlay) return;
        Layer& layer = Add(kCurrentYearLayer);
        layer.barColour = kCurrentColour;
        layer.barOpacity = kCurrentOpacity;
        const float width = 0.8f * DayWidth();
        for (int day = 1; day <= f_.days; ++day) {
            const HistographDay& v = data_.days[day - 1];
            // Both values are needed for a bar, so a day with one of them missing stays blank.
            if (v.currentLow == NonTemperature || v.currentHigh == NonTemperature) continue;
            // y grows downwards, so the warmer value is the top. Taking the larger and the smaller
            // keeps the height from going negative if the two come in reverse order; 50 and 30 F
            // give a top of 228 and a height of 52.
            const float top = f_.TemperatureY(std::max(v.currentLow, v.currentHigh));
            const float bottom = f_.TemperatureY(std::min(v.currentLow, v.currentHigh));
            // A day whose low is its high still shows, one unit high.
            layer.bars.push_back(
                {f_.DayX(day) - width / 2, top, width, std::max(bottom - top, 1.0f)});
        }
    }

    // One historical series as a polyline, broken where a day has no value; a day alone
    // is a dash of its day's width (a line of no length would not show).
    void Series(const char* name, float HistographDay::*value, Rgb colour, float width,
                std::vector<float> dashes) {
        Layer& layer = Add(name);
        Stroke piece{{}, colour, width, std::move(dashes)};
        // Closes the run collected so far: the layer gets a copy and only the points are cleared,
        // so colour, width and dashes serve the next run. With no points it does nothing, which
        // makes several missing days in a row harmless.
        const auto end = [&] {
            if (piece.points.size() == 1) {
                const Point p = piece.points[0];
                piece.points = {{p.x - DayWidth() / 2, p.y}, {p.x + DayWidth() / 2, p.y}};
            }
            if (!piece.points.empty()) layer.strokes.push_back(piece);
            piece.points.clear();
        };
        for (int day = 1; day <= f_.days; ++day) {
            const float t = data_.days[day - 1].*value;
            // Comparing floats for equality works here because -99 is held exactly and the mark is
            // never scaled or averaged on the way.
            if (t == static_cast<float>(NonTemperature)) end();
            else piece.points.push_back({f_.DayX(day), f_.TemperatureY(t)});
        }
        // The last run has no missing day after it to close it.
        end();
    }

    // Fahrenheit on the left; Celsius on the right, or on both sides when it stands alone;
    // marks every 10 F and every 5 C within the chart.
    void Scales() {
        Layer& frameLayer = Add("plot-frame");
        const std::vector<Point> corners = Rectangle(f_.left, f_.top, f_.right, f_.bottom);
        for (size_t i = 0; i < corners.size(); ++i) {
            // The remainder joins the fourth corner back to the first.
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            frameLayer.strokes.push_back(Line(a.x, a.y, b.x, b.y, kFrameGrey, 1));
        }
        if (data_.fahrenheit) {
            Layer& layer = Add(kFahrenheitLayer);
            for (int t = -40; t <= 110; t += 10)
                ScaleMark(layer, false, static_cast<float>(t), Degrees(t));
            ScaleUnit(layer, false, "\u00B0F");
        }
        if (data_.celsius) {
            Layer& layer = Add(kCelsiusLayer);
            // The right side is marked whenever Celsius is drawn; the left only when Fahrenheit
            // does not already occupy it.
            for (const bool right : {true, false}) {
                if (!right && data_.fahrenheit) continue;
                for (int c = -40; c <= kTopCelsiusMark; c += 5)
                    ScaleMark(layer, right, Fahrenheit(static_cast<float>(c)), Degrees(c));
                ScaleUnit(layer, right, "\u00B0C");
            }
        }
    }
    // A tick outside the frame at a temperature and its label beyond it.
    void ScaleMark(Layer& layer, bool right, float fahrenheit, const std::string& text) {
        // The sign of out turns every offset away from the plot: on the right the tick runs from
        // 928 to 932 and the text starts at 935, on the left the tick runs from 72 to 68 and the
        // text ends at 65. The baseline is 4 units below the tick so that the figures stand about
        // level with it.
        const float edge = right ? f_.right : f_.left, out = right ? 1 : -1,
                    y = f_.TemperatureY(fahrenheit);
        layer.strokes.push_back(Line(edge, y, edge + 4 * out, y, kFrameGrey, 1));
        layer.labels.push_back(
            Text(edge + 7 * out, y + 4, text, 12, right ? Anchor::Start : Anchor::End, kInk));
    }
    void ScaleUnit(Layer& layer, bool right, const std::string& text) {
        const float x = right ? f_.right + 7 : f_.left - 7;
        layer.labels.push_back(
            Text(x, f_.top - 10, text, 12, right ? Anchor::Start : Anchor::End, kInk));
        // Applies to the label just added, as Text has no argument for the weight.
        layer.labels.back().bold = true;
    }

    // A tick and a date at the first of every month.
    void Months() {
        static constexpr const char* kNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        Layer& layer = Add(kMonthsLayer);
        for (int month = 1; month <= 12; ++month) {
            const float x = f_.DayEdge(data_.monthStarts[month]);
            layer.strokes.push_back(Line(x, f_.bottom, x, f_.bottom + 5, kFrameGrey, 1));
            layer.labels.push_back(Text(x, f_.bottom + 18, std::string(kNames[month]) + " 1", 11,
                                        Anchor::Middle, kInk));
        }
    }

    // The caption over the plot with a line saying what it shows; the credit line last.
    void Texts() {
        const float centre = (f_.left + f_.right) / 2;
        // The first letter is left off because the phrase either opens the subtitle with a capital
        // H or follows "against the h" after the current year.
        std::string series =
            "istorical lows, highs and medians (" + SmoothingText(data_.level) + ")";
        if (const std::string years = YearsText(data_.basisYears); !years.empty())
            series += " of " + years;
        const std::string subtitle =
            data_.overlay ? std::to_string(data_.year) + " against the h" + series : "H" + series;
        // The title always has a text, for the document's properties, but only a caption is drawn
        // over the plot; the fallback with the database's name is not.
        picture_.title =
            data_.caption.empty() ? "Histograph of " + data_.databaseName : data_.caption;
        picture_.description = subtitle + ".";
        if (!data_.caption.empty()) {
            Layer& layer = Add("caption");
            layer.labels.push_back(Text(centre, 34, data_.caption, 20, Anchor::Middle, kInk));
            layer.labels.back().bold = true;
        }
        Add("subtitle").labels.push_back(Text(centre, 56, subtitle, 12.5f, Anchor::Middle, kGrey));
        if (!data_.credit.empty()) {
            Layer& layer = Add("credit");
            layer.labels.push_back(Text(f_.left, 584, data_.credit, 10.5f, Anchor::Start, kGrey));
            layer.labels.back().italic = true;
        }
    }

    // A row of samples under the months, each followed by its name.
    void Legend() {
        constexpr float kBaseline = 506, kSample = 18, kTextSize = 11.5f;
        Layer& layer = Add("legend");
        float x = f_.left;
        // Labels the sample just placed at x and then moves x on, so each sample has to be drawn
        // before its name is called. "Historical low" has 14 characters and moves x by 18 + 6 + 14
        // * 0.6 * 11.5 + 18 = 138.6 units.
        const auto name = [&](const std::string& text) {
            layer.labels.push_back(
                Text(x + kSample + 6, kBaseline, text, kTextSize, Anchor::Start, kInk));
            // Room for the text at a little more than DejaVu Sans' average advance.
            x += kSample + 6 + static_cast<float>(Characters(text)) * 0.6f * kTextSize + 18;
        };
        // Tests the same conditions as RecordBand and, further down, CurrentYear, so the legend
        // names no layer that was left out.
        if (data_.recordYears > 0) {
            layer.areas.push_back(
                {Rectangle(x, kBaseline - 9, x + kSample, kBaseline), kRecordColour, 1});
            name("Record range (" + std::to_string(data_.recordYears) +
                 (data_.recordYears == 1 ? " year)" : " years)"));
        }
        const struct {
            const char* text;
            Rgb colour;
            float width;
            std::vector<float> dashes;
        } lines[] = {{"Historical high", kHighColour, kSeriesWidth, {}},
                     {"Historical low", kLowColour, kSeriesWidth, {}},
                     {"Historical median", kMedianColour, kMedianWidth, kMedianDashes}};
        for (const auto& line : lines) {
            layer.strokes.push_back(Line(x, kBaseline - 4, x + kSample, kBaseline - 4, line.colour,
                                         line.width, line.dashes));
            name(line.text);
        }
        if (data_.overlay) {
            layer.areas.push_back({Rectangle(x, kBaseline - 10, x + kSample, kBaseline + 1),
                                   kCurrentColour, kCurrentOpacity});
            name(std::to_string(data_.year) + " daily range");
        }
    }

    // Heating and cooling degree-days of the historical medians and of the current year.
    void DegreeDays() {
        Layer& layer = Add("degree-days");
        layer.labels.push_back(Text(
            f_.left, 532,
            "Historical degree-days a year (base 65 \u00B0F): " + Figure(data_.historicalHeating) +
                " heating, " + Figure(data_.historicalCooling) + " cooling.",
            11.5f, Anchor::Start, kDegreeDayColour));
        if (!data_.overlay) return;
        std::string line = std::to_string(data_.year) +
                           " degree-days: " + Figure(data_.currentHeating) + " heating, " +
                           Figure(data_.currentCooling) + " cooling";
        // A year with gaps, or one still running, gives sums over fewer days than the historical
        // ones, so the line says how many days they rest on, such as 120 of 365.
        if (data_.currentDays < f_.days)
            line += " (from the " + std::to_string(data_.currentDays) + " of " +
                    std::to_string(f_.days) + " days recorded)";
        layer.labels.push_back(
            Text(f_.left, 550, line + ".", 11.5f, Anchor::Start, kDegreeDayColour));
    }

    const HistographData& data_;
    PlotFrame f_;
    HistographPicture picture_;
};

}  // namespace

// The left edge of a day; day days + 1 is allowed and gives the right edge of the frame, which
// DayX needs for the last day. With 365 days a day is 856 / 365, about 2.35 design units, wide.
float PlotFrame::DayEdge(int day) const {
    return left + (right - left) * static_cast<float>(day - 1) / static_cast<float>(days);
}

float PlotFrame::DayX(int day) const { return (DayEdge(day) + DayEdge(day + 1)) / 2; }

float PlotFrame::TemperatureY(float fahrenheit) const {
    // Values beyond the chart are drawn on its edge rather than outside the frame: 120 F lands at
    // the top like 110 F.
    const float t = std::clamp(fahrenheit, kChartBottom, kChartTop);
    return top + (bottom - top) * (kChartTop - t) / (kChartTop - kChartBottom);
}

HistographPicture LayOutHistograph(const HistographData& data, int width) {
    HistographPicture picture = Layout(data).Make();
    // Scaling comes last and once, so the steps of Layout can use plain design numbers.
    Scale(picture, static_cast<float>(width) / kDesignWidth);
    return picture;
}

// Gives the first layer of that name, as a pointer into the picture, valid only while the picture
// lives and its list of layers is unchanged.
const Layer* FindLayer(const HistographPicture& picture, const std::string& name) {
    for (const Layer& layer : picture.layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

}  // namespace zemro::hostcmd
