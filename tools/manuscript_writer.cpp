// The manuscript writer's bunching, page layout and source reading.
#include "manuscript_writer.h"

#include <cstdlib>
#include <optional>

#include "pc/machine/cp437.h"

namespace zemro {
namespace {

constexpr int kWidth = 78;
constexpr int kScreenLines = 23;
constexpr int kMostHeadings = 24;
constexpr int kContentsLastLine = 30;
constexpr int kPageLines = 60;        // lines of text a printed page may take
constexpr int kHeadingKeepLines = 4;  // lines after a heading kept on its page
constexpr int16_t kPageBreak = 99;
constexpr int16_t kHeadingCode = -2;
constexpr uint8_t kMark = 255;

void AddCode(std::string& out, uint8_t c, int n) {
    out.push_back(static_cast<char>(c));
    out.push_back(static_cast<char>(n));
    out.push_back(static_cast<char>(kMark));
}

// Lines the printout takes for a print code, as the printout counts them.
int PrintedLines(int16_t code) {
    if (code >= 1 && code <= 30) return code;
    if (code <= -1 && code >= -30) return -code + 1;
    if (code <= -31 && code >= -60) return -code - 30;
    if (code == kPageBreak) return 1;
    return 0;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The page each line is printed on (1-based lines; entry 0 unused) and the page count,
// following the printout: a code 99 ends its page after the line.
struct PageLayout {
    std::vector<int> pageOfLine;
    int pages = 0;
    int overflowLine = 0;  // first line that does not fit its page; 0 when all fit
};

PageLayout LayOutPages(const std::vector<DocumentLine>& lines) {
    PageLayout layout;
    layout.pageOfLine.assign(lines.size() + 1, 0);
    std::size_t last = lines.size();
    while (last > 0 && lines[last - 1].code != kPageBreak && Blank(lines[last - 1].text)) --last;
    int page = 1, used = 0;
    bool endedByBreak = false;
    for (std::size_t i = 1; i <= last; ++i) {
        const DocumentLine& line = lines[i - 1];
        layout.pageOfLine[i] = page;
        endedByBreak = false;
        const int taken = PrintedLines(line.code);
        const int keep = line.code == kHeadingCode ? kHeadingKeepLines : 0;
        if (line.code != kPageBreak && used + taken + keep > kPageLines && layout.overflowLine == 0)
            layout.overflowLine = static_cast<int>(i);
        if (line.code == kPageBreak) {
            ++page;
            used = 0;
            endedByBreak = true;
        } else {
            used += taken;
        }
    }
    for (std::size_t i = last + 1; i <= lines.size(); ++i) layout.pageOfLine[i] = page;
    layout.pages = last == 0 ? 0 : (endedByBreak ? page - 1 : page);
    return layout;
}

// Ends pages early where they would run over: the last line of code 1 before the line
// that does not fit becomes the page's last line.
std::optional<std::string> Paginate(std::vector<DocumentLine>& lines) {
    for (;;) {
        const PageLayout layout = LayOutPages(lines);
        if (layout.overflowLine == 0) return std::nullopt;
        int breakAt = 0;
        for (int j = layout.overflowLine - 1; j >= 1; --j) {
            if (lines[j - 1].code == kPageBreak) break;
            if (lines[j - 1].code == 1) {
                breakAt = j;
                break;
            }
        }
        if (breakAt == 0)
            return "line " + std::to_string(layout.overflowLine) + ": no place for a page break";
        lines[breakAt - 1].code = kPageBreak;
    }
}

// UTF-8 to CP437, refusing what the code page cannot show and the bytes that would
// break a physical line or read as a code.
std::optional<std::string> ToCp437(std::string_view utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size())
            return "not UTF-8 text";
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        const int byte = pc::UnicodeToCp437(cp);
        if (byte < 0 || byte == 0 || byte == 10 || byte == 13 || byte == kMark || cp == '\t')
            return "a character the document cannot hold";
        out.push_back(static_cast<char>(byte));
    }
    return std::nullopt;
}

struct Heading {
    std::string title;  // CP437
    int line = 0;       // document line of the heading
};

std::string ContentsLine(const std::string& title) {
    std::string line = "    " + title + " ";
    while (line.size() < 72) line += '.';
    return line + " ><";
}

}  // namespace

std::string BunchRuns(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t pairs = 0;
        while (pairs < 128 && i + 2 * pairs + 2 <= text.size() &&
               text.substr(i + 2 * pairs, 2) == "- ")
            ++pairs;
        if (pairs >= 2) {
            AddCode(out, 22, 126 + static_cast<int>(pairs));
            i += 2 * pairs;
            continue;
        }
        const auto c = static_cast<uint8_t>(text[i]);
        std::size_t run = 1;
        while (run < 130 && i + run < text.size() && text[i + run] == text[i]) ++run;
        if (run >= 4 && c != 11 && c != 22) {
            AddCode(out, c, 124 + static_cast<int>(run));
            i += run;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::vector<uint8_t> BunchDocument(const std::vector<DocumentLine>& lines,
                                   const std::vector<int>& screenPages,
                                   const std::vector<int>& printoutPages, int printedPages) {
    std::string text, indentation, codes;
    std::size_t blanks = 0;
    auto flushBlanks = [&] {
        while (blanks > 0) {
            const std::size_t run = blanks > 127 ? 127 : blanks;
            if (run == 1) {
                text += "\r\n";
            } else {
                AddCode(text, 11, 127 + static_cast<int>(run));
                text += "\r\n";
            }
            blanks -= run;
        }
    };
    for (const DocumentLine& line : lines) {
        const std::size_t indent = std::min(line.text.find_first_not_of(' '), line.text.size());
        std::string body = line.text.substr(indent);
        body.erase(body.find_last_not_of(' ') + 1);
        indentation.push_back(static_cast<char>(48 + (body.empty() ? 0 : indent)));
        codes.push_back(static_cast<char>(128 + line.code));
        if (body.empty()) {
            ++blanks;
            continue;
        }
        flushBlanks();
        text += BunchRuns(body) + "\r\n";
    }
    flushBlanks();

    auto pageList = [](const std::vector<int>& pages) {
        std::string list(25, '\0');
        for (std::size_t e = 0; e < pages.size() && e < 24; ++e)
            list[e] = static_cast<char>(48 + pages[e]);
        return list;
    };
    const std::string trailer = indentation + codes + pageList(screenPages) +
                                pageList(printoutPages) +
                                std::string(1, static_cast<char>(48 + printedPages));
    std::string file = text + BunchRuns(trailer);
    file.push_back(static_cast<char>(lines.size() & 0xFF));
    file.push_back(static_cast<char>(lines.size() >> 8 & 0xFF));
    return {file.begin(), file.end()};
}

WrittenManuscript WriteManuscript(std::string_view source) {
    WrittenManuscript result;
    auto fail = [&](int sourceLine, const std::string& what) {
        result.bytes.clear();
        result.error = sourceLine > 0 ? "line " + std::to_string(sourceLine) + ": " + what : what;
        return result;
    };

    // The source lines, without their line ends.
    std::vector<std::string> sourceLines;
    for (std::size_t at = 0; at < source.size();) {
        std::size_t end = source.find('\n', at);
        if (end == std::string_view::npos) end = source.size();
        std::string line(source.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        sourceLines.push_back(line);
        at = end + 1;
    }

    std::vector<DocumentLine> lines;
    std::vector<Heading> headings;
    int contentsAt = -1, contentsSourceLine = 0;
    constexpr int kNoCode = 1000;  // no .code or .screen mark waiting
    int nextCode = kNoCode;
    for (std::size_t n = 0; n < sourceLines.size(); ++n) {
        const int sourceLine = static_cast<int>(n) + 1;
        std::string line = sourceLines[n];
        std::string text;
        int16_t code = 1;
        bool isHeading = false;
        if (line.starts_with(".#")) continue;
        if (line.starts_with("..")) {
            line.erase(0, 1);
        } else if (line.starts_with(".")) {
            const std::size_t space = line.find(' ');
            const std::string mark =
                line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
            if (mark == "page") {
                lines.push_back({"", kPageBreak});
                continue;
            }
            if (mark == "screen") {
                nextCode = 0;
                continue;
            }
            if (mark == "code") {
                char* end = nullptr;
                const long value = std::strtol(argument.c_str(), &end, 10);
                if (argument.empty() || *end != '\0' ||
                    !(PrintedLines(static_cast<int16_t>(value)) > 0 && value >= -60 && value <= 99))
                    return fail(sourceLine, "a print code must be 1..30, -1..-60 or 99");
                nextCode = static_cast<int>(value);
                continue;
            }
            if (mark == "contents") {
                if (contentsAt >= 0) return fail(sourceLine, "a second table of contents");
                contentsAt = static_cast<int>(lines.size());
                contentsSourceLine = sourceLine;
                continue;
            }
            if (mark != "heading" || argument.empty()) return fail(sourceLine, "unknown mark");
            line = argument;
            isHeading = true;
            code = kHeadingCode;
        }
        if (auto error = ToCp437(line, text)) return fail(sourceLine, *error);
        if (text.size() > static_cast<std::size_t>(kWidth))
            return fail(sourceLine, "longer than 78 characters");
        if (nextCode != kNoCode) code = static_cast<int16_t>(nextCode);
        nextCode = kNoCode;
        if (isHeading) {
            if (headings.size() == kMostHeadings) return fail(sourceLine, "more than 24 headings");
            headings.push_back({text, static_cast<int>(lines.size()) + 1});
        }
        lines.push_back({text, code});
    }
    if (contentsAt < 0 && !headings.empty())
        return fail(contentsSourceLine, "headings without a .contents mark");

    // The contents lines go in at their mark and move the lines after it down.
    if (contentsAt >= 0) {
        std::vector<DocumentLine> contents;
        for (Heading& heading : headings) {
            contents.push_back({ContentsLine(heading.title), 1});
            if (heading.line > contentsAt) heading.line += static_cast<int>(headings.size());
            if (contents.back().text.size() > static_cast<std::size_t>(kWidth))
                return fail(contentsSourceLine, "a heading too long for the contents");
        }
        if (contentsAt + static_cast<int>(contents.size()) > kContentsLastLine)
            return fail(contentsSourceLine, "the contents must end within the first 30 lines");
        lines.insert(lines.begin() + contentsAt, contents.begin(), contents.end());
    }
    for (int i = 0; i < static_cast<int>(lines.size()) && i < 31; ++i) {
        const bool field = contentsAt >= 0 && i >= contentsAt &&
                           i < contentsAt + static_cast<int>(headings.size());
        if (!field && lines[static_cast<std::size_t>(i)].text.find("><") != std::string::npos)
            return fail(0, "\"><\" outside the contents in line " + std::to_string(i + 1));
    }
    if (lines.empty()) return fail(0, "no lines");
    if (lines.size() > 32000) return fail(0, "more than 32000 lines");
    if (auto error = Paginate(lines)) return fail(0, *error);

    const PageLayout layout = LayOutPages(lines);
    std::vector<int> screenPages, printoutPages;
    for (const Heading& heading : headings) {
        screenPages.push_back((heading.line - 1) / kScreenLines + 1);
        printoutPages.push_back(layout.pageOfLine[static_cast<std::size_t>(heading.line)]);
        if (screenPages.back() > 206 || printoutPages.back() > 206)
            return fail(0, "a heading beyond page 206");
    }
    if (layout.pages > 206) return fail(0, "more than 206 printed pages");
    result.bytes = BunchDocument(lines, screenPages, printoutPages, layout.pages);
    return result;
}

}  // namespace zemro
