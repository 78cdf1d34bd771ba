// The steps of a database typed in from normal temperatures that ask the user: the range
// of years, the years kept in it, and the caption and credit line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemro {

// The row the screens of the builder are built around (the code screen's row).
inline constexpr int kNormalsRow = 10;

// Below the title of the code screen: "Constructing built-up database NAME." and the box
// that explains which end years to give.
void ShowYearRangeExplanation(const std::string& name);

// The two end years, ordered, spanning 2 to 133 years and confirmed by the user; each
// refusal is explained and the years asked again. False when the user withdrew (Esc).
bool AskYearRange(int16_t& first, int16_t& last);

enum class YearListEnd { Chosen, TooFew, Withdrawn };

// The years first..last, newest first and all ticked, for the user to untick some. With
// at least two left ticked they go to years, newest first. TooFew has been explained.
YearListEnd ChooseYearList(int16_t first, int16_t last, std::vector<int16_t>& years);

// Shows the default caption and credit line and asks whether they are OK; on N both are
// edited. Lines changed become the new defaults in SettingsBackup, and the approved
// lines its Caption and CreditLine. False when the user withdrew (Esc).
bool ApproveLines();

}  // namespace zemro
