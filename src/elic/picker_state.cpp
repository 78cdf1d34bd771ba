/*
 * Holds the shared variables through which pickers pass on their results.
 */
#include "elic/pickers.h"

namespace zemro {

PickerListRecord PickerList;
std::string FileNameText;
std::vector<int16_t> DatabaseYearList;

}  // namespace zemro
