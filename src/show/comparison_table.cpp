/*
 * Holds the one table that reading fills and screen and printout share.
 */
#include "show/comparison_table.h"

namespace zemro {

std::vector<ComparisonYear> ComparisonTable;

}  // namespace zemro
