// A built-up database (and the preferences file, which has its layout) as the graph
// screen and the pickers read it.
#include "core/database_file.h"
#include "core/shared_state.h"
#include "fuzz_drive.h"
#include "pc/dos/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = zemro::fuzz::Drive().Put("FUZZ00ZM.DBS", data, size);
    zemro::RunFlag = -1;
    std::vector<int16_t> years;
    zemro::ReadDatabaseYearList(path, years);
    int handle = 0;
    if (pc::OpenFile(path, pc::OpenMode::Input, handle) != pc::kDosOk) return 0;
    int16_t scaleF = 0, scaleC = 0;
    if (zemro::ReadDatabaseStatistics(handle, 0) == zemro::DatabaseRead::Complete) {
        zemro::ReadDatabaseHeader(handle, 1993, scaleF, scaleC);  // closes the file
    } else {
        pc::CloseFile(handle);
    }
    return 0;
}
