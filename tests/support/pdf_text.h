// Reading PDF printouts back with poppler's tools: the page count (pdfinfo) and each
// page's text as pdftotext -layout lays it out, on the printer's own grid (one text
// column per printer column, counted from the left margin), plus the lines a raw print
// job is expected to give (its form feeds end the pages, CRs and the start-up escape
// sequences left out).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pc/host/printer_pdf.h"
#include "pc/machine/cp437.h"

namespace zemro::testing {

inline std::string RunTool(const std::string& command, const std::filesystem::path& output) {
    const std::string line = command + " > '" + output.string() + "' 2>/dev/null";
    if (std::system(line.c_str()) != 0) return {};
    std::ifstream in(output, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string info = RunTool("pdfinfo '" + pdf.string() + "'", pdf.string() + ".info");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Lines of text without trailing blanks, without the blank lines before the first and
// after the last line of text (pdftotext cannot see those), and with every run of blank
// lines as one (pdftotext shortens the long ones, such as a page's fill).
inline std::vector<std::string> Trimmed(std::vector<std::string> lines) {
    std::vector<std::string> kept;
    for (std::string& line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty() || kept.empty() || !kept.back().empty()) kept.push_back(line);
    }
    lines = std::move(kept);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    size_t first = 0;
    while (first < lines.size() && lines[first].empty()) ++first;
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(first));
    return lines;
}

// Page `page` (1-based) of the PDF as UTF-8 lines.
inline std::vector<std::string> PdfPageText(const std::filesystem::path& pdf, int page,
                                            pc::Paper paper = pc::Paper::Letter) {
    const pc::PdfGeometry g = pc::GeometryOf(paper);
    std::ostringstream command;
    // The crop box takes whole points.
    command << "pdftotext -layout -fixed " << g.column << " -x " << static_cast<int>(g.margin)
            << " -y 0 -W " << static_cast<int>(g.width - g.margin) << " -H "
            << static_cast<int>(g.height + 1) << " -f " << page << " -l " << page << " '"
            << pdf.string() << "' -";
    std::istringstream text(RunTool(command.str(), pdf.string() + ".txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\f') line.pop_back();
        lines.push_back(line);
    }
    return Trimmed(lines);
}

// The pages a raw job of plain lines prints: split at form feeds and line feeds, the
// carriage returns and the start-up sequences ESC @, ESC O, ESC I n, ESC x n taken out,
// CP437 as UTF-8. A form feed at the very end starts no page.
inline std::vector<std::vector<std::string>> ExpectedPages(const std::string& job) {
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (size_t i = 0; i < job.size(); ++i) {
        const char c = job[i];
        if (c == '\x1b') {
            const char command = i + 1 < job.size() ? job[i + 1] : 0;
            i += command == 'I' || command == 'x' ? 2 : 1;
        } else if (c == '\n' || c == '\f') {
            pages.back().push_back(pc::Cp437ToUtf8(line));
            line.clear();
            if (c == '\f') pages.emplace_back();
        } else if (c != '\r') {
            line += c;
        }
    }
    pages.back().push_back(pc::Cp437ToUtf8(line));
    if (Trimmed(pages.back()).empty()) pages.pop_back();
    for (auto& page : pages) page = Trimmed(page);
    return pages;
}

}  // namespace zemro::testing
