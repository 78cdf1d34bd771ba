/*
 * Turns a laid-out histograph picture into the text of one SVG document. One HistographSvg
 * overload goes from a request through data and layout to the other, which opens the root element
 * and has WriteLayer append each layer in turn to the same string. SVG paints later elements over
 * earlier ones, so the order of writing is the stacking order and must follow the picture's. No
 * positions are worked out here; coordinates are only rounded and formatted.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "hostcmd/markup_text.h"
#include "hostcmd/vector_plot.h"

namespace zemro::hostcmd {
namespace {

// A coordinate to two decimals, without trailing zeros (by whole hundredths: printf's
// float formatting would take most of the writing time).
std::string Number(float value) {
    // Rounding comes first, so the digits and the sign agree: -0.25 gives -25 hundredths, whole 0
    // and fraction 25, hence "-0.25". The sign has to come from the hundredths because a whole of
    // 0 has lost it, and -0.004 rounds to plain "0".
    const long long hundredths = std::llround(static_cast<double>(value) * 100);
    const long long whole = std::llabs(hundredths) / 100;
    const int fraction = static_cast<int>(std::llabs(hundredths) % 100);
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (fraction != 0) {
        text += '.';
        // The tens digit is written even when it is 0: 3.05 has fraction 5 and needs "05", while
        // 12.5 has fraction 50 and stops after the "5".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string Colour(Rgb c) {
    // Exactly "#", six hex digits and the terminator; each component is a byte, so it cannot take
    // more than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Points(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points)
        text += (text.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
    return text;
}

const char* AnchorName(Anchor anchor) {
    switch (anchor) {
        case Anchor::Start: return "start";
        case Anchor::Middle: return "middle";
        case Anchor::End: break;
    }
    return "end";
}

void WriteLayer(const Layer& layer, std::string& svg) {
    // The name goes into the attribute without passing through MarkupText, so it must stay a plain
    // identifier.
    svg += "<g class=\"" + layer.name + "\">\n";
    for (const FilledArea& area : layer.areas) {
        svg +=
            "<polygon points=\"" + Points(area.outline) + "\" fill=\"" + Colour(area.colour) + "\"";
        if (area.opacity < 1) svg += " fill-opacity=\"" + Number(area.opacity) + "\"";
        svg += "/>\n";
    }
    // The fill sits once on a group around the bars, which keeps every rect down to its geometry;
    // a layer without bars gets no empty group.
    if (!layer.bars.empty()) {
        svg += "<g fill=\"" + Colour(layer.barColour) + "\"";
        if (layer.barOpacity < 1) svg += " fill-opacity=\"" + Number(layer.barOpacity) + "\"";
        svg += ">\n";
        for (const Bar& bar : layer.bars)
            svg += "<rect x=\"" + Number(bar.x) + "\" y=\"" + Number(bar.y) + "\" width=\"" +
                   Number(bar.width) + "\" height=\"" + Number(bar.height) + "\"/>\n";
        svg += "</g>\n";
    }
    for (const Stroke& stroke : layer.strokes) {
        // A polyline is filled by default in SVG, so without fill="none" the curve would enclose a
        // black area.
        svg += "<polyline points=\"" + Points(stroke.points) + "\" fill=\"none\" stroke=\"" +
               Colour(stroke.colour) + "\" stroke-width=\"" + Number(stroke.width) +
               "\" stroke-linejoin=\"round\"";
        if (!stroke.dashes.empty()) {
            std::string dashes;
            for (const float d : stroke.dashes) dashes += (dashes.empty() ? "" : " ") + Number(d);
            svg += " stroke-dasharray=\"" + dashes + "\"";
        }
        svg += "/>\n";
    }
    for (const Label& label : layer.labels) {
        svg += "<text x=\"" + Number(label.x) + "\" y=\"" + Number(label.y) + "\" font-size=\"" +
               Number(label.size) + "\" fill=\"" + Colour(label.colour) + "\"";
        // Start is SVG's own default and is left out, as are full opacity, solid strokes and
        // normal type.
        if (label.anchor != Anchor::Start)
            svg += std::string(" text-anchor=\"") + AnchorName(label.anchor) + "\"";
        if (label.bold) svg += " font-weight=\"bold\"";
        if (label.italic) svg += " font-style=\"italic\"";
        svg += ">" + MarkupText(label.text) + "</text>\n";
    }
    svg += "</g>\n";
}

}  // namespace

std::string HistographSvg(const HistographPicture& picture) {
    // The same numbers serve as size and viewBox, so one picture unit is one SVG unit and a viewer
    // can scale the whole.
    const std::string width = Number(picture.width), height = Number(picture.height);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
        "\" viewBox=\"0 0 " + width + " " + height +
        "\" role=\"img\" font-family=\"DejaVu Sans, Verdana, sans-serif\" xml:space=\"preserve\">"
        "\n";
    svg += "<title>" + MarkupText(picture.title) + "</title>\n<desc>" +
           MarkupText(picture.description) + "</desc>\n";
    for (const Layer& layer : picture.layers) WriteLayer(layer, svg);
    return svg + "</svg>\n";
}

bool HistographSvg(const VectorPlotRequest& request, std::string& svg, std::string& error) {
    HistographData data;
    // On failure svg keeps what it held before; it is assigned only once the data has been read.
    if (!ReadHistographData(request, data, error)) return false;
    svg = HistographSvg(LayOutHistograph(data, request.width));
    return true;
}

}  // namespace zemro::hostcmd
