// The progress of a database build on the text screen.
#pragma once

#include "core/historical_table.h"

namespace zemro {

// "THINKING" centred on row 3 and 17 bullets centred on row 4, drawn at once; each step
// done turns its bullet into character 1.
BuildProgress TextBuildProgress();

}  // namespace zemro
