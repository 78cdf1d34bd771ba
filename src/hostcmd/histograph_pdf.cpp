/*
 * Writes a laid-out picture as a one-page PDF into a string, by way of cairo. HistographPdf opens
 * a surface that streams its bytes through AppendBytes, lets DrawLayer paint the layers in their
 * stored order, later ones over earlier ones, and then closes page, context and surface in turn.
 * Cairo keeps the first error in its objects and ignores later drawing calls, so the drawing code
 * checks nothing and the status is read at the end.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include "hostcmd/vector_plot.h"

namespace zemro::hostcmd {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

// The closure is the caller's pdf string, which therefore has to outlive the surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, Rgb c, float opacity) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, opacity);
}

void DrawLayer(cairo_t* cr, const Layer& layer) {
    for (const FilledArea& area : layer.areas) {
        if (area.outline.empty()) continue;
        // The loop below visits the first point again, which adds only a segment of no length.
        cairo_move_to(cr, area.outline[0].x, area.outline[0].y);
        for (const Point& p : area.outline) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        SetColour(cr, area.colour, area.opacity);
        cairo_fill(cr);
    }
    if (!layer.bars.empty()) {
        // All bars in one path, so that where two touch the overlap is not darker.
        for (const Bar& bar : layer.bars) cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
        SetColour(cr, layer.barColour, layer.barOpacity);
        cairo_fill(cr);
    }
    for (const Stroke& stroke : layer.strokes) {
        if (stroke.points.empty()) continue;
        cairo_move_to(cr, stroke.points[0].x, stroke.points[0].y);
        for (const Point& p : stroke.points) cairo_line_to(cr, p.x, p.y);
        // Cairo wants doubles and keeps the dash pattern from stroke to stroke, so it is set every
        // time; a count of 0 gives a solid line.
        const std::vector<double> dashes(stroke.dashes.begin(), stroke.dashes.end());
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_set_line_width(cr, stroke.width);
        SetColour(cr, stroke.colour, 1);
        cairo_stroke(cr);
    }
    for (const Label& label : layer.labels) {
        cairo_select_font_face(cr, kFontFamily,
                               label.italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                               label.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, label.size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, label.text.c_str(), &extents);
        // Cairo starts text at the current point, so the other anchors move it left by the
        // measured advance: a text 40 wide centred on x = 500 starts at 480.
        const double shift = label.anchor == Anchor::Start    ? 0
                             : label.anchor == Anchor::Middle ? extents.x_advance / 2
                                                              : extents.x_advance;
        cairo_move_to(cr, label.x - shift, label.y);
        SetColour(cr, label.colour, 1);
        cairo_show_text(cr, label.text.c_str());
    }
}

}  // namespace

bool HistographPdf(const HistographPicture& picture, std::string& pdf, std::string& error) {
    pdf.clear();
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendBytes, &pdf, picture.width, picture.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, picture.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT,
                                   picture.description.c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Layer& layer : picture.layers) DrawLayer(cr, layer);
    cairo_show_page(cr);
    // The context's status is taken before the context is destroyed, and the surface's after
    // finishing, because finishing writes the rest of the file and can fail too.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
        // Part of the file may have been streamed already, so a failure empties the string.
        pdf.clear();
        return false;
    }
    return true;
}

}  // namespace zemro::hostcmd
