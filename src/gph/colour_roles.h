// The palette attributes the histograph draws with, one per role of the colours menu
// (the palette of the graph decides the colour each shows), and the dash patterns of
// its lines.
#pragma once

#include <cstdint>

namespace zemro {

enum ColourRole : int {
    ClearColour = 0,        // background: every clearing of an area
    DisabledColour = 1,     // unavailable menu items, status of an existing database
    OverlayColour = 2,      // current-year bars; the title while they are shown
    LabelColour = 3,        // scale and month labels, menu items, BASIS list
    FreezingColour = 4,     // 32 F line and its label, the 0 C grid line and its label
    HistoricalColour = 5,   // historical series; the title without the overlay; progress
    HighlightColour = 6,    // key parts of menu items, prompts and notices on the status row
    DegreeDayColour = 7,    // 65-degree line and its label, degree-day texts, mean ticks
    FootnoteColour = 8,     // the credit line
    CaptionColour = 9,      // the caption
    GridColour = 10,        // frames, grid, 0 F line, month separators, Celsius ticks
    MedianTickColour = 11,  // median tick marks of the colours-menu sample
};

// 16-bit patterns of the dashed line, drawn from bit 15 down.
inline constexpr uint16_t SolidLine = 0xFFFF;
inline constexpr uint16_t GridLineStyle = 0x5555;
inline constexpr uint16_t FreezingLineStyle = 0x7878;
inline constexpr uint16_t Line65Style = 0x2222;
inline constexpr uint16_t MonthSeparatorStyle = 0x1111;
inline constexpr uint16_t QuarterSeparatorStyle = 0x4444;

}  // namespace zemro
