// The vector histograph of a built-up database, as SVG or PDF: drawn from one picture
// model (histograph_picture.h) with real fonts, and every text kept as text (SVG <text>
// elements; PDF text a reader can select and search).
#pragma once

#include <string>

#include "hostcmd/histograph_data.h"
#include "hostcmd/histograph_picture.h"

namespace zemro::hostcmd {

// The picture as a standalone SVG document (UTF-8, no XML declaration, so it also
// stands inside an HTML page); runs of blanks in texts are kept. Layers are <g> elements
// whose class is the layer name.
std::string HistographSvg(const HistographPicture& picture);

// The picture as a one-page PDF of picture.width x picture.height points. False with
// `error` when cairo cannot make it.
bool HistographPdf(const HistographPicture& picture, std::string& pdf, std::string& error);

// Reads the database of the request (the drives mapped, see data_location.h), lays the
// histograph out at the request's width and gives it as SVG. False with a one-line
// `error` when the database cannot be read.
bool HistographSvg(const VectorPlotRequest& request, std::string& svg, std::string& error);

}  // namespace zemro::hostcmd
