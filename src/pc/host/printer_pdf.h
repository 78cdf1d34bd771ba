// Printed pages as a PDF document: real text in DejaVu Sans Mono (it has the box-drawing
// characters), so the document can be searched and copied; best quality in black, draft
// in a lighter grey. The 80 columns are fitted to the page width and the 66 lines (6 an
// inch) to its height.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/paper.h"
#include "pc/host/printer_emulator.h"

namespace pc {

// A PDF document made page by page. Its bytes go to the writer as they are made, so a
// document of many pages is never held whole.
class PdfDocument {
public:
    // Takes the next bytes of the document; false when they could not be written.
    using Writer = std::function<bool(std::string_view bytes)>;

    PdfDocument(Paper paper, Writer write);
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;
    // A document not finished is given up: nothing more reaches the writer.
    ~PdfDocument();

    void AddPage(const PrintedPage& page);
    int Pages() const { return pages_; }

    // Ends the document (of one page or more); false with a message when it could not be
    // made or its writer failed.
    bool Finish(std::string& error);

private:
    struct Cairo;
    std::unique_ptr<Cairo> cairo_;  // made with the first page
    Paper paper_;
    Writer write_;
    bool givenUp_ = false;
    int pages_ = 0;
};

// The document of one page or more as bytes; false with a message when it could not be
// made.
bool RenderPdf(const std::vector<PrintedPage>& pages, Paper paper, std::string& pdf,
               std::string& error);

}  // namespace pc
