// Finding data-file names and sizes written by hand: a string literal that begins with
// the tail of an annual file or database name (".ZMS", "????.ZMS", "??ZM.DBS",
// "00ZM.DBS through ..."), the piece glued onto a code or stem, and a bare 730 or 732 in
// code. Outside core/ names come from core/data_file_names.h and sizes from
// core/annual_view.h. Whole names ("USERPREF.ZMS") and prose stay allowed.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "source_scan.h"

namespace zemro {

inline std::vector<std::string> DataFileLiteralFaults(const std::string& file,
                                                      const std::string& text) {
    static const std::regex kNameTail(R"(^"([?*]*\.(ZMS|DBS)|[?*0-9]*ZM\.DBS|[?*]+[0-9]*\.ZMS))");
    std::vector<std::string> faults;
    const auto fault = [&](int line, const std::string& what) {
        faults.push_back(file + ":" + std::to_string(line) + ": " + what);
    };
    source_scan::Walk(
        text,
        [&](int line, std::size_t begin, std::size_t end) {
            const std::string literal = text.substr(begin, end - begin);
            if (std::regex_search(literal, kNameTail)) fault(line, literal);
        },
        [&](int line, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end;) {
                if (!source_scan::IsWordCharacter(text[i])) {
                    line += text[i++] == '\n';
                    continue;
                }
                std::size_t past = i;
                while (past < end &&
                       (source_scan::IsWordCharacter(text[past]) || text[past] == '.'))
                    ++past;
                const std::string word = text.substr(i, past - i);
                if (word == "730" || word == "732") fault(line, word);
                i = past;
            }
        });
    return faults;
}

}  // namespace zemro
