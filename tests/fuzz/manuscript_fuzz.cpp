// Fuzz target: the bunched-manuscript reader, given any bytes as a .MAN file. A file it
// accepts must give a document the viewer can use without checks of its own: whole
// screen pages of 78-character lines and contents fields inside their lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "show/manuscript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    zemro::ManuscriptDocument doc;
    const zemro::ManuscriptCheck check = zemro::ParseManuscript(bytes, doc);
    if (check.fault != zemro::ManuscriptFault::None) {
        if (!doc.lines.empty() || zemro::ManuscriptFaultText(check).size() > 78) std::abort();
        return 0;
    }
    const std::size_t records = static_cast<std::size_t>(zemro::RecordCount(doc.lineCount));
    if (doc.lineCount < 1 || doc.lines.size() != records + 1 || records % 23 != 0) std::abort();
    for (std::size_t i = 1; i < doc.lines.size(); ++i) {
        if (doc.lines[i].text.size() != 78) std::abort();
    }
    for (int mode : {1, 2, 0}) zemro::FillTocPageNumbers(mode, doc);
    for (std::size_t i = 1; i < doc.lines.size(); ++i) {
        if (doc.lines[i].text.size() != 78) std::abort();
    }
    return 0;
}
