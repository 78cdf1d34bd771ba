/*
 * Defines the program-wide values; ResetSharedState repeats their initial values, so a changed one
 * has to be changed in both places.
 */
#include "core/shared_state.h"

namespace zemro {

int16_t RunFlag = -1;
std::string ProgramDirectory;
std::string DataDirectory;
int16_t EgaAvailable = 0;
int16_t Monochrome = 0;
std::string CurrentLocalityText;

void ResetSharedState() {
    RunFlag = -1;
    ProgramDirectory.clear();
    DataDirectory.clear();
    EgaAvailable = 0;
    Monochrome = 0;
    CurrentLocalityText.clear();
}

}  // namespace zemro
