/*
 * Places and spells the marks of the two temperature scales. The texts are kept in UTF-8 and
 * converted to CP437 once, on first use, into function-local tables that later calls share. The
 * label functions clamp an index that is out of range, while the row functions compute with
 * whatever they are given.
 */
#include "gph/scale_labels.h"

#include <array>

#include "pc/machine/cp437.h"

namespace zemro {

namespace {

constexpr std::string_view kFahrenheitUtf8[17] = {
    "110°F", "100°", "90°", "80°",  "70°",  "60°",  "50°",  "40°",  "32°",
    "30°",   "20°",  "10°", "ZERO", "-10°", "-20°", "-30°", "-40°",
};

constexpr std::string_view kCelsiusUtf8[kCelsiusMarks] = {
    "-40°", "-35°", "-30°", "-25°", "-20°", "-15°", "-10°", "- 5°", "ZERO",
    " 5°",  "10°",  "15°",  "20°",  "25°",  "30°",  "35°",  "40°",  "45°C",
};

template <std::size_t N>
std::array<std::string, N> ToCp437(const std::string_view (&texts)[N]) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = pc::Utf8ToCp437(texts[i]);
    return out;
}

int Clamp(int value, int last) { return value < 0 ? 0 : (value > last ? last : value); }

}  // namespace

int FahrenheitMarkRow(int f) { return 20 + 16 * f; }

const std::string& FahrenheitLabelText(int index) {
    static const auto labels = ToCp437(kFahrenheitUtf8);
    return labels[static_cast<std::size_t>(Clamp(index, 16))];
}

std::string FahrenheitLabel(int f, bool rightSide) {
    // The 16 marks share 17 texts, so one is passed over on each side. Mark 8 takes index 8 on the
    // left and 9 on the right; mark 15 takes index 16 on both.
    f = Clamp(f, kFahrenheitMarks - 1);
    // Marks below the freezing line skip the "32°" text; on the right mark 8 skips it too.
    const int index = f > 8 || (rightSide && f == 8) ? f + 1 : f;
    const std::string& text = FahrenheitLabelText(index);
    // The cut counts bytes and relies on the CP437 form, where the degree sign is one byte.
    return rightSide && f == 0 ? text.substr(0, 4) : text;
}

float CelsiusMarkRow(int a) { return 260.0f - 14.4f * static_cast<float>(a); }

const std::string& CelsiusLabel(int a) {
    static const auto labels = ToCp437(kCelsiusUtf8);
    return labels[static_cast<std::size_t>(Clamp(a, kCelsiusMarks - 1))];
}

}  // namespace zemro
