// A built-up database as zemro-plot --format=svg reads and lays it out, with an annual
// file of its newest year beside it for the overlay and the record band.
#include "fuzz_drive.h"
#include "hostcmd/vector_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is the database; its first 732 bytes are also the annual file of 1993,
    // which a database listing 1993 takes as a basis year.
    const zemro::fuzz::FuzzDrive& drive = zemro::fuzz::Drive();
    drive.Put("FUZZ1993.ZMS", data, size < 732 ? size : 732);
    zemro::hostcmd::VectorPlotRequest request;
    request.databasePath = drive.Put("FUZZ00ZM.DBS", data, size);
    request.year = 1993;
    std::string svg, error;
    zemro::hostcmd::HistographSvg(request, svg, error);
    return 0;
}
