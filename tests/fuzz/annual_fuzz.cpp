// An annual file as the data-entry screen, the graph and the builder read it.
#include "core/annual_file.h"
#include "core/calendar.h"
#include "fuzz_drive.h"
#include "pc/dos/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = zemro::fuzz::Drive().Put("FUZZ1992.ZMS", data, size);
    zemro::AnnualDayTable days{};
    zemro::AnnualMonthTable months{};
    int count = 0;
    zemro::ReadAnnualBySlots(path, days);
    zemro::ReadAnnualByMonths(path, months, count);
    zemro::AnnualFileEmpty(path);
    int handle = 0;
    if (zemro::OpenAnnualFile(path, handle) == pc::kDosOk) {
        zemro::LoadAnnualFile(handle, days, count);
        pc::CloseFile(handle);
    }
    return 0;
}
