// The histograph of a database drawn by the graph screen's own drawing code on the
// virtual PC, as the screen shows it once loaded: frame, BASIS list, month axis,
// historical series, 65-degree line, the current-year overlay when there is one,
// footer and status line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/temperature.h"
#include "hostcmd/graph_lines.h"
#include "pc/machine/render.h"

namespace zemro::hostcmd {

struct PlotRequest {
    std::string databasePath;  // DOS path of the database
    std::string databaseName;  // for the status line
    std::string yearPath;      // DOS path of the current year's annual file; empty: none
    int year = 0;              // the current year (its calendar lays out the days)
    std::optional<int> level;  // 0 raw, 1..3 the 3-, 5- and 7-day averages; none: the
                               // graph's opening view (3-day highs and lows)
    std::optional<TemperatureScales> scales;  // none: the database's stored options
    GraphLines lines;                         // caption and credit instead of the database's
};

// Makes (or loads) the glyph file at glyphPath, sets EGA graphics and the graph's glyph
// writer, as the graph screen does on opening; false with a message when it cannot.
bool EnterGraphScreenMode(const std::string& glyphPath, std::string& error);

// Loads and draws; the machine must have EGA graphics and ProgramDirectory a writable
// drive for the glyph file. False with `error` when a file cannot be read.
bool DrawPlot(const PlotRequest& request, pc::RgbImage& picture, std::string& error);

// Each pixel as a scale x scale block.
pc::RgbImage ScaledPicture(const pc::RgbImage& picture, int scale);

// The picture as a 4:3 monitor showed it, 640 x 480 times scale (each pixel 1.37 times
// as tall as wide), by the window's sharp rule: each pixel repeated the largest whole
// number of times that fits each way, then the rows blended linearly to the height, so
// every pixel keeps its size to within one row.
pc::RgbImage ScreenAspectPicture(const pc::RgbImage& picture, int scale);

}  // namespace zemro::hostcmd
