// The temperature scales and month labels of the histograph (CP437 texts; character
// 248 is the degree sign).
#pragma once

#include <string>
#include <string_view>

namespace zemro {

// Fahrenheit: 16 marks on rows 20 + 16 * f, f = 0..15, 110 F down to -40 F.
inline constexpr int kFahrenheitMarks = 16;
int FahrenheitMarkRow(int f);

// The 17 labels in order, "110°F" .. "-40°": mark 8 (30 F, beside the freezing line)
// has "32°" on the left and "30°" on the right.
const std::string& FahrenheitLabelText(int index);

// The label of mark f on the left or the right side of the plot (the right-hand
// "110°F" is cut to its first four characters).
std::string FahrenheitLabel(int f, bool rightSide);

// Celsius: 18 marks on rows 260 - 14.4 * a, a = 0..17, -40 C up to 45 C.
inline constexpr int kCelsiusMarks = 18;
float CelsiusMarkRow(int a);
const std::string& CelsiusLabel(int a);  // "-40°" .. "45°C"

// Months of the full-year view: day number and label.
struct MonthLabel {
    int day;
    std::string_view text;
};
inline constexpr MonthLabel kMonthLabels[4] = {{0, "Jan"}, {92, "Apr"}, {183, "Jul"}, {275, "Oct"}};

}  // namespace zemro
