// Rendering printed pages with cairo's PDF surface, one glyph per printer column.
#include "pc/host/printer_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <optional>
#include <utility>

#include "pc/machine/cp437.h"

namespace pc {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kFontAdvance = 1233.0 / 2048;  // DejaVu Sans Mono's advance, in ems
constexpr double kFontHeight = 1.164;           // its ascent and descent, in ems
constexpr double kDraftGrey = 0.45;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Lays out the lines of a page: each run of one print quality as one piece of text,
// every glyph in its own column.
class PageWriter {
public:
    PageWriter(cairo_t* cr, const PdfGeometry& g) : cr_(cr), g_(g) {
        cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // One advance per column; the glyphs a line high, so box lines meet.
        cairo_matrix_t matrix;
        // The horizontal scale turns the font's advance into exactly one column: with a column of
        // 7.2 it is 7.2 / 0.602, about 11.96. Width and height scale separately, so characters may
        // be stretched.
        cairo_matrix_init_scale(&matrix, g.column / kFontAdvance, g.linePitch / kFontHeight);
        cairo_set_font_matrix(cr_, &matrix);
        cairo_font_extents_t extents;
        cairo_font_extents(cr_, &extents);
        // Already scaled by the font matrix, so Run can add it to page coordinates as it is.
        ascent_ = extents.ascent;
    }

    // Splits a row into runs and leaves out the blanks before, between and after them. With a best
    // "A" in column 0, blanks, then a draft "B" in column 4, the runs are 0 to 0 and 4 to 4; were
    // both best, one run 0 to 4 would carry the blanks too.
    void Line(const PrintedLine& line, int row) {
        int first = 0;
        while (first < kPrinterColumns) {
            while (first < kPrinterColumns && line[first].ch == U' ') ++first;
            if (first == kPrinterColumns) break;
            // The run goes on over blanks as long as the quality stays the same.
            int last = first;
            for (int c = first + 1; c < kPrinterColumns; ++c) {
                // The quality of a blank is not compared, because the emulator never sets it when
                // a space is printed.
                if (line[c].ch == U' ') continue;
                if (line[c].draft != line[first].draft) break;
                last = c;
            }
            Run(line, row, first, last);
            first = last + 1;
        }
    }

private:
    void Run(const PrintedLine& line, int row, int first, int last) {
        std::string utf8;
        for (int c = first; c <= last; ++c) AppendUtf8(utf8, line[c].ch);
        const double baseline = g_.top + row * g_.linePitch + ascent_;
        // With null arrays cairo allocates the glyphs and clusters itself, which is why both are
        // freed at the end.
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        cairo_text_cluster_t* clusters = nullptr;
        int clusterCount = 0;
        cairo_text_cluster_flags_t flags{};
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
        if (cairo_scaled_font_text_to_glyphs(
                font, 0, baseline, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &glyphCount,
                &clusters, &clusterCount, &flags) != CAIRO_STATUS_SUCCESS)
            return;
        // Each character is one cluster; its glyphs stand in its column.
        int glyph = 0;
        for (int k = 0; k < clusterCount; ++k) {
            for (int g = 0; g < clusters[k].num_glyphs; ++g, ++glyph) {
                // Replaces the position cairo chose, so rounding or an odd advance can't shift
                // later characters. In a run from column 5 the cluster k = 2 lands at the margin
                // plus 7 columns.
                glyphs[glyph].x = g_.margin + (first + k) * g_.column;
                glyphs[glyph].y = baseline;
            }
        }
        const double grey = line[first].draft ? kDraftGrey : 0;
        cairo_set_source_rgb(cr_, grey, grey, grey);
        // Passing the UTF-8 text and clusters along with the glyphs is what keeps the PDF's text
        // searchable.
        cairo_show_text_glyphs(cr_, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount,
                               clusters, clusterCount, flags);
        cairo_glyph_free(glyphs);
        cairo_text_cluster_free(clusters);
    }

    cairo_t* cr_;
    PdfGeometry g_;
    double ascent_ = 0;
};

}  // namespace

// Members are destroyed in reverse order: the writer, which borrows the context, then the context,
// then the surface it draws on.
struct PdfDocument::Cairo {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> cr;
    std::optional<PageWriter> writer;
};

PdfDocument::PdfDocument(Paper paper, Writer write) : paper_(paper), write_(std::move(write)) {}

PdfDocument::~PdfDocument() {
    givenUp_ = true;  // cairo writes out what it holds when its surface goes
    // Done here because cairo_ is declared before write_ and would otherwise outlive it, while
    // cairo's callback still uses this object.
    cairo_.reset();
}

void PdfDocument::AddPage(const PrintedPage& page) {
    const PdfGeometry g = GeometryOf(paper_);
    if (!cairo_) {
        cairo_ = std::make_unique<Cairo>();
        // Captures nothing, so it converts to the C callback cairo expects; the document arrives
        // as the closure pointer and must stay at its address. Once given up, bytes are dropped
        // but reported as written.
        const auto toWriter = [](void* closure, const unsigned char* data, unsigned int length) {
            auto* document = static_cast<PdfDocument*>(closure);
            const bool written =
                document->givenUp_ ||
                document->write_(std::string_view(reinterpret_cast<const char*>(data), length));
            return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
        };
        cairo_->surface.reset(
            cairo_pdf_surface_create_for_stream(toWriter, this, g.width, g.height));
        cairo_pdf_surface_set_metadata(cairo_->surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                       "ZEMRO printer");
        cairo_->cr.reset(cairo_create(cairo_->surface.get()));
        cairo_->writer.emplace(cairo_->cr.get(), g);
    }
    for (int row = 0; row < kPrinterPageLines; ++row) cairo_->writer->Line(page.lines[row], row);
    // Emits the page and leaves a blank one; the font set by PageWriter stays in the context. A
    // cairo error also stays there until Finish reads it.
    cairo_show_page(cairo_->cr.get());
    ++pages_;
}

bool PdfDocument::Finish(std::string& error) {
    if (!cairo_) {
        error = "a document needs a page";
        return false;
    }
    // Read before the context goes, since errors from drawing are recorded in it.
    cairo_status_t status = cairo_status(cairo_->cr.get());
    cairo_->writer.reset();
    cairo_->cr.reset();
    if (status == CAIRO_STATUS_SUCCESS) {
        // Pushes the remaining bytes through the callback, so a writer failing on the last part
        // shows only in the surface status read next.
        cairo_surface_finish(cairo_->surface.get());
        status = cairo_surface_status(cairo_->surface.get());
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        // Must come before the reset below, which may make cairo write out an unfinished surface.
        givenUp_ = true;
        error = cairo_status_to_string(status);
    }
    cairo_.reset();
    return status == CAIRO_STATUS_SUCCESS;
}

// Fails for an empty list, through Finish. On false, pdf may hold part of a document.
bool RenderPdf(const std::vector<PrintedPage>& pages, Paper paper, std::string& pdf,
               std::string& error) {
    pdf.clear();
    PdfDocument document(paper, [&pdf](std::string_view bytes) {
        pdf.append(bytes);
        return true;
    });
    for (const PrintedPage& page : pages) document.AddPage(page);
    return document.Finish(error);
}

}  // namespace pc
