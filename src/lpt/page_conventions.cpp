/*
 * Builds page text for the caller to send and draws the progress row itself, keeping no state
 * between calls. ShowPagesToSend has to come before MarkPageSent, with the same page count,
 * because both work out the first column from it.
 */
#include "lpt/page_conventions.h"

#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"

namespace zemro {
namespace {

constexpr char kPageToSend = pc::kWhiteSmilingFace;
constexpr char kPageSent = pc::kBlackSmilingFace;

}  // namespace

std::string PageFill(int pageDepth, int pageLineCount) {
    const int feeds = pageDepth - pageLineCount;
    // A negative count must not reach the string constructor, which would take it as a huge size.
    return feeds > 0 ? std::string(feeds, '\n') : std::string();
}

std::string PageNumberLine(int page, int leadingSpaces) {
    return std::string(leadingSpaces > 0 ? leadingSpaces : 0, ' ') + "- " + std::to_string(page) +
           " -";
}

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void ShowPagesToSend(int row, int pages) {
    pc::Locate(row, CentreColumn(pages));
    pc::Print(std::string(pages, kPageToSend));
}

void MarkPageSent(int row, int pages, int page) {
    pc::Locate(row, CentreColumn(pages) + page - 1);
    pc::Print(std::string(1, kPageSent));
}

}  // namespace zemro
