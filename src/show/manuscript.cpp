// Reading a bunched manuscript into its document, checking every rule of the format on
// the way so that a damaged file is refused instead of trusted.
#include "show/manuscript.h"

#include <algorithm>

namespace zemro {

ManuscriptDocument Manuscript;

namespace {

constexpr uint8_t kCodeMark = 255;
constexpr uint8_t kPairsCode = 22;
constexpr uint8_t kBlankLinesCode = 11;
constexpr int kContentsBytes = 25;  // per list: at most 24 pages and the ending 0

std::string LineWord(int line) { return "line " + std::to_string(line); }

}  // namespace

int RecordCount(int lineCount) {
    return (lineCount + kScreenPageLines - 1) / kScreenPageLines * kScreenPageLines;
}

std::string ManuscriptFaultText(const ManuscriptCheck& check) {
    const std::string where = check.line > 0 ? LineWord(check.line) : "the trailer";
    switch (check.fault) {
        case ManuscriptFault::None: return {};
        case ManuscriptFault::Truncated: return "The file ends before its last line.";
        case ManuscriptFault::Empty: return "The manuscript holds no lines.";
        case ManuscriptFault::TooLong:
            return "The document is longer than " + std::to_string(kMostManuscriptLines) +
                   " lines.";
        case ManuscriptFault::BadCode: return "A bunching code in " + where + " is not valid.";
        case ManuscriptFault::RunOverflow: return "A bunched run overflows " + where + ".";
        case ManuscriptFault::TooManyLines:
            return "The blank lines at " + where + " run past the last line.";
        case ManuscriptFault::MissingTrailer:
            return "The trailer after the last line is missing or damaged.";
        case ManuscriptFault::Oversized:
            return "The file is longer than a manuscript of its lines can be.";
        case ManuscriptFault::BadIndentation:
            return "The indentation of " + where + " is not valid.";
        case ManuscriptFault::BadContents:
            return "The table of contents in the trailer is damaged.";
    }
    return {};
}

// Un-bunching takes the bytes in order: a code's c and n are the two bytes just before
// its 255 in the text as expanded so far, which is what searching for the first 255 again
// from the start of the string would find, without its quadratic cost.
ManuscriptFault UnbunchLine(std::string_view bunched, std::string& out, int& counter, bool textPart,
                            std::size_t limit) {
    out.clear();
    for (const char ch : bunched) {
        const auto byte = static_cast<uint8_t>(ch);
        if (byte != kCodeMark) {
            // Room for a code's c and n beyond the limit until its 255 arrives.
            if (out.size() >= limit + 2) return ManuscriptFault::RunOverflow;
            out.push_back(ch);
            continue;
        }
        if (out.size() < 2) return ManuscriptFault::BadCode;
        const auto n = static_cast<uint8_t>(out.back());
        const auto c = static_cast<uint8_t>(out[out.size() - 2]);
        out.resize(out.size() - 2);
        if (c == kBlankLinesCode) {
            if (!textPart || n < 129) return ManuscriptFault::BadCode;
            counter += n - 128;
            out.clear();
            return ManuscriptFault::None;
        }
        const bool pairs = c == kPairsCode;
        if (n < (pairs ? 127 : 125)) return ManuscriptFault::BadCode;
        const std::size_t length = pairs ? 2u * (n - 126u) : n - 124u;
        if (out.size() + length > limit) return ManuscriptFault::RunOverflow;
        if (pairs) {
            for (int i = 0; i < n - 126; ++i) out += "- ";
        } else {
            out.append(length, static_cast<char>(c));
        }
    }
    return out.size() > limit ? ManuscriptFault::RunOverflow : ManuscriptFault::None;
}

// q div k <= 76 holds exactly when q < 77k.
int ProgressStep(int lineCount) { return lineCount / 77 + 1; }

int ManuscriptLineCount(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 2) return -1;
    return bytes[bytes.size() - 2] | bytes[bytes.size() - 1] << 8;
}

namespace {

// The un-bunched trailer of q lines: indentation and print-code bytes, two contents
// lists and the printed page count.
std::size_t TrailerLength(int lineCount) {
    return 2 * static_cast<std::size_t>(lineCount) + 2 * kContentsBytes + 1;
}

}  // namespace

uint64_t LongestManuscriptBytes(int lineCount) {
    const uint64_t lines = static_cast<uint64_t>(std::max(lineCount, 0));
    return lines * (3 * kLongestBunchedLine + 2) + 3 * TrailerLength(lineCount) + 2;
}

ManuscriptCheck CheckManuscriptLength(uint64_t length, int lineCount) {
    if (lineCount < 0) return {ManuscriptFault::Truncated, 0};
    if (lineCount == 0) return {ManuscriptFault::Empty, 0};
    if (lineCount > kMostManuscriptLines) return {ManuscriptFault::TooLong, 0};
    if (length > LongestManuscriptBytes(lineCount)) return {ManuscriptFault::Oversized, 0};
    return {};
}

namespace {

// The text part: physical lines until the line counter reaches q. Sets `end` to the
// position of the first trailer byte.
ManuscriptCheck ReadTextPart(const std::vector<uint8_t>& bytes, ManuscriptDocument& doc,
                             std::size_t& end) {
    const std::size_t limit = bytes.size() - 2;
    const int q = doc.lineCount;
    std::size_t at = 0;
    int counter = 0;
    std::string text;
    while (counter < q) {
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        const auto stop = bytes.begin() + static_cast<std::ptrdiff_t>(limit);
        const auto feed = std::find(from, stop, uint8_t{'\n'});
        if (feed == stop) return {ManuscriptFault::Truncated, counter + 1};
        std::size_t length = static_cast<std::size_t>(feed - from);
        if (length > 0 && bytes[at + length - 1] == '\r') --length;
        ++counter;
        const int line = counter;
        const std::string_view physical(reinterpret_cast<const char*>(bytes.data()) + at, length);
        const ManuscriptFault fault = UnbunchLine(physical, text, counter, true);
        if (fault != ManuscriptFault::None) return {fault, line};
        if (counter > q) return {ManuscriptFault::TooManyLines, line};
        // Records grow with the lines read, so a file that claims more lines than it
        // holds is refused before their memory is taken.
        doc.lines.resize(static_cast<std::size_t>(counter) + 1);
        doc.lines[counter].text = text;
        if (counter % doc.progressStep == 0) ++doc.progressMarks;
        at = static_cast<std::size_t>(feed - bytes.begin()) + 1;
    }
    end = at;
    return {};
}

// Indentation and print codes of lines 1..q, each text then cut or padded to 78.
ManuscriptCheck ApplyTrailer(const std::string& trailer, ManuscriptDocument& doc) {
    const int q = doc.lineCount;
    for (int i = 1; i <= q; ++i) {
        const int indent = static_cast<uint8_t>(trailer[i - 1]) - 48;
        if (indent < 0 || indent >= kManuscriptWidth) return {ManuscriptFault::BadIndentation, i};
        std::string& text = doc.lines[i].text;
        text.insert(0, static_cast<std::size_t>(indent), ' ');
        text.resize(kManuscriptWidth, ' ');
        doc.lines[i].code = static_cast<int16_t>(static_cast<uint8_t>(trailer[q + i - 1]) - 128);
    }
    return {};
}

// One list of contents pages from trailer position `from` (0-based): bytes 48 + page
// until a 0, at most 24 of them.
bool ReadContentsPages(const std::string& trailer, std::size_t from, std::vector<int>& pages) {
    for (int e = 0; e < kContentsBytes; ++e) {
        const int byte = static_cast<uint8_t>(trailer[from + static_cast<std::size_t>(e)]);
        if (byte == 0) return true;
        if (byte < 48) return false;
        pages.push_back(byte - 48);
    }
    return false;
}

// Entry e's page field: the first "><" in the lines after entry e - 1's line, up to 31.
void FindContentsFields(ManuscriptDocument& doc) {
    const int lastLine = std::min(kContentsLastLine, static_cast<int>(doc.lines.size()) - 1);
    int line = 0;
    for (std::size_t e = 1; e < doc.contents.size(); ++e) {
        TocEntry& entry = doc.contents[e];
        for (int l = line + 1; l <= lastLine; ++l) {
            const std::size_t at = doc.lines[l].text.find("><");
            if (at == std::string::npos) continue;
            entry.line = static_cast<int16_t>(l);
            entry.column = static_cast<int16_t>(at + 1);
            line = l;
            break;
        }
        if (entry.line == 0) break;  // no field left for this entry or the ones after it
    }
}

ManuscriptCheck ReadContents(const std::string& trailer, ManuscriptDocument& doc) {
    const std::size_t q = static_cast<std::size_t>(doc.lineCount);
    std::vector<int> screenPages, printoutPages;
    if (!ReadContentsPages(trailer, 2 * q, screenPages) ||
        !ReadContentsPages(trailer, 2 * q + kContentsBytes, printoutPages))
        return {ManuscriptFault::BadContents, 0};
    doc.contents.assign(screenPages.size() + 1, TocEntry{});
    for (std::size_t e = 0; e < screenPages.size(); ++e) {
        doc.contents[e + 1].screenPage = static_cast<int16_t>(screenPages[e]);
        if (e < printoutPages.size())
            doc.contents[e + 1].printoutPage = static_cast<int16_t>(printoutPages[e]);
    }
    FindContentsFields(doc);
    const int pages = static_cast<uint8_t>(trailer[2 * q + 2 * kContentsBytes]) - 48;
    if (pages < 0) return {ManuscriptFault::BadContents, 0};
    doc.printedPages = pages;
    return {};
}

ManuscriptCheck Parse(const std::vector<uint8_t>& bytes, ManuscriptDocument& doc) {
    const int q = ManuscriptLineCount(bytes);
    if (ManuscriptCheck check = CheckManuscriptLength(bytes.size(), q);
        check.fault != ManuscriptFault::None)
        return check;
    doc.lineCount = q;
    doc.progressStep = ProgressStep(q);
    doc.lines.assign(1, ManuscriptLine{0, {}});

    std::size_t trailerStart = 0;
    if (ManuscriptCheck check = ReadTextPart(bytes, doc, trailerStart);
        check.fault != ManuscriptFault::None)
        return check;
    doc.lines.resize(static_cast<std::size_t>(RecordCount(q)) + 1);

    const std::size_t trailerLength = TrailerLength(q);
    const std::string_view bunched(reinterpret_cast<const char*>(bytes.data()) + trailerStart,
                                   bytes.size() - 2 - trailerStart);
    std::string trailer;
    int counter = 0;
    const ManuscriptFault fault = UnbunchLine(bunched, trailer, counter, false, trailerLength);
    if (fault == ManuscriptFault::BadCode) return {fault, 0};
    if (fault != ManuscriptFault::None || trailer.size() != trailerLength)
        return {ManuscriptFault::MissingTrailer, 0};
    doc.trailerBytes = bunched.size();

    if (ManuscriptCheck check = ApplyTrailer(trailer, doc); check.fault != ManuscriptFault::None)
        return check;
    return ReadContents(trailer, doc);
}

}  // namespace

ManuscriptCheck ParseManuscript(const std::vector<uint8_t>& bytes, ManuscriptDocument& doc) {
    doc = ManuscriptDocument{};
    const ManuscriptCheck check = Parse(bytes, doc);
    if (check.fault != ManuscriptFault::None) doc = ManuscriptDocument{};
    return check;
}

int FillTocPageNumbers(int mode, ManuscriptDocument& doc) {
    int entries = 0;
    for (std::size_t e = 1; e < doc.contents.size(); ++e) {
        const TocEntry& entry = doc.contents[e];
        if (entry.screenPage > 0) ++entries;
        if (entry.line < 1 || entry.line > 30 || entry.column < 1) continue;
        std::string field(2, '\0');
        if (mode == 1 || mode == 2) {
            const int page = mode == 1 ? entry.screenPage : entry.printoutPage;
            field = page > 99 ? std::string("**") : std::to_string(page);
            field.insert(0, 2 - field.size(), ' ');
        }
        doc.lines[static_cast<std::size_t>(entry.line)].text.replace(
            static_cast<std::size_t>(entry.column - 1), 2, field);
    }
    return entries;
}

}  // namespace zemro
