/*
 * Splits a comma-separated line into fields and folds text to lower case for comparisons. The
 * splitter moves one index through the line, and each round yields one field and stops at a comma
 * or the end.
 */
#include "hostcmd/csv_fields.h"

#include <cctype>

namespace zemro::hostcmd {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    size_t i = 0;
    for (;;) {
        std::string field;
        while (i < line.size() && Blank(line[i])) ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    // The closing quote ends the field, and anything between it and the next comma
                    // is dropped: "a"b,c gives a and c.
                    ++i;
                    break;
                }
                field += line[i++];
            }
            while (i < line.size() && line[i] != ',') ++i;
        } else {
            const size_t comma = line.find(',', i);
            const size_t stop = comma == std::string_view::npos ? line.size() : comma;
            size_t last = stop;
            while (last > i && Blank(line[last - 1])) --last;
            field.assign(line.substr(i, last - i));
            i = stop;
        }
        fields.push_back(std::move(field));
        // The end is tested before the comma is stepped over, so "a," gives a second, empty field
        // and an empty line gives one empty field.
        if (i >= line.size()) return true;
        ++i;  // the comma
    }
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace zemro::hostcmd
