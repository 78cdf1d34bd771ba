// The vector histograph as a picture: named layers of filled areas, bars, strokes and
// labels in picture coordinates (x to the right, y down, a picture `width` units wide
// and 5/8 of that high, every length in proportion), laid out once from HistographData.
// The SVG and the PDF writer both draw exactly this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostcmd/histograph_data.h"

namespace zemro::hostcmd {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

struct Point {
    float x = 0, y = 0;
};

// A closed outline, filled.
struct FilledArea {
    std::vector<Point> outline;
    Rgb colour;
    float opacity = 1;
};

// A filled rectangle: left, top, width and height.
struct Bar {
    float x = 0, y = 0, width = 0, height = 0;
};

// An open polyline; dashes alternate drawn and skipped lengths, none for solid.
struct Stroke {
    std::vector<Point> points;
    Rgb colour;
    float width = 1;
    std::vector<float> dashes;
};

enum class Anchor { Start, Middle, End };

// A text with its baseline at y; x is its start, middle or end as anchored.
struct Label {
    float x = 0, y = 0;
    std::string text;  // UTF-8
    float size = 12;   // font size
    Anchor anchor = Anchor::Start;
    bool bold = false;
    bool italic = false;
    Rgb colour;
};

// Drawn in this order: areas, bars (all in barColour at barOpacity), strokes, labels.
struct Layer {
    std::string name;  // what the layer shows, an identifier: "historical-lows", ...
    std::vector<FilledArea> areas;
    std::vector<Bar> bars;
    Rgb barColour;
    float barOpacity = 1;
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
};

// The frame of the plot and where a day and a temperature fall in it.
struct PlotFrame {
    float left = 0, right = 0, top = 0, bottom = 0;
    int days = 365;
    // The left edge of day 1 .. days (days + 1: the right edge of the last).
    float DayEdge(int day) const;
    // The middle of a day's column.
    float DayX(int day) const;
    // The height of a temperature in degrees F, kept within the chart's -40..110 F.
    float TemperatureY(float fahrenheit) const;
};

struct HistographPicture {
    float width = 0, height = 0;
    std::string title;        // the caption, or what the picture is
    std::string description;  // one sentence for readers that cannot see it
    PlotFrame frame;
    std::vector<Layer> layers;  // back to front
};

// The names of the layers that carry data (the others are scales, grid and texts).
inline constexpr const char* kRecordBandLayer = "record-band";
inline constexpr const char* kCurrentYearLayer = "current-year";
inline constexpr const char* kLowsLayer = "historical-lows";
inline constexpr const char* kHighsLayer = "historical-highs";
inline constexpr const char* kMediansLayer = "historical-medians";
inline constexpr const char* kFahrenheitLayer = "fahrenheit-scale";
inline constexpr const char* kCelsiusLayer = "celsius-scale";
inline constexpr const char* kMonthsLayer = "months";

HistographPicture LayOutHistograph(const HistographData& data, int width);

// The layer of that name, or null.
const Layer* FindLayer(const HistographPicture& picture, const std::string& name);

}  // namespace zemro::hostcmd
