// The initialization file ZEMRO2D.INI as the program reads it at every start.
#include "core/initialization.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "fuzz_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zemro::fuzz::Drive().Put("ZEMRO2D.INI", data, size);
    zemro::ResetSharedState();
    zemro::ResetSettings();
    zemro::ProgramDirectory = "C:\\";
    zemro::ReadInitialization();
    // What was read goes back out as the program writes it at exit.
    zemro::InitializationBytes();
    return 0;
}
