// Originating a locality: a new code and the first annual file that brings it into being.
#pragma once

#include <string>

namespace zemro {

// The two uses of the locality-code screen: originating a locality (the code must be
// unique) and naming the locality of a database typed in from normal temperatures.
enum class LocalityCodeScreen { Originate, NormalsDatabase };

// The row the code screen is built around.
inline constexpr int kCodeScreenRow = 10;

// Draws the code screen of the given use.
void ShowLocalityCodeScreen(LocalityCodeScreen use);

// Reads a code on the screen until it is acceptable: four characters, not "USER" and, for
// originating, no annual file of that code yet. Each refusal is explained and the code
// asked again. False when the user withdrew with Esc (RunFlag clear).
bool ReadLocalityCode(LocalityCodeScreen use, std::string& code);

// The "Originate a locality." item: a unique code, a year, and its new empty annual file,
// which makes the code the current Locality; the data-entry screen then opens on it.
void OriginateLocality();

}  // namespace zemro
