/*
 * Turns a locality, a database and an optional year into one request to the vector plot and passes
 * its result back.
 */
#include "site/histograph_svg.h"

#include "hostcmd/vector_plot.h"

namespace zemro::site {

bool HistographSvg(const SiteLocality& locality, const SiteDatabase& database, const SiteYear* year,
                   bool fahrenheit, bool celsius, std::string& svg, std::string& error) {
    hostcmd::VectorPlotRequest request;
    request.databasePath = database.dosPath;
    // The lambda holds the locality by reference, so the request must not outlive this call.
    request.annualSlots = [&locality](int year, AnnualDayTable& slots) {
        return locality.YearSlots(year, slots);
    };
    if (year) request.year = year->year;
    request.scales = TemperatureScales{fahrenheit, celsius};
    return hostcmd::HistographSvg(request, svg, error);
}

}  // namespace zemro::site
