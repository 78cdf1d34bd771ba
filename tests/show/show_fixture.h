// Documents on a fresh machine: the printer fixture's drive C: (also the program
// directory and the current directory), its printer spools and scripted keys, and small
// manuscripts made by the writer.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../lpt/lpt_fixture.h"
#include "manuscript_writer.h"
#include "show/document_list.h"
#include "show/manuscript.h"

namespace zemro::show_test {

using lpt_test::kBeepTune;
using lpt_test::kClickTune;

class DocumentFixture : public lpt_test::PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        ProgramDirectory = "C:\\";
        FillDocumentList();
        Manuscript = ManuscriptDocument{};
        pc::SetCurrentDrive('C');
    }

    void WriteHostFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::string HostFile(const std::string& name) const { return HostText(folder_ / name); }

    // Lines "line 1" .. "line n" with code 1, as the manuscript of a stem on C:.
    void InstallNumberedLines(const std::string& stem, int n) {
        std::vector<DocumentLine> lines;
        for (int i = 1; i <= n; ++i) lines.push_back({"line " + std::to_string(i), 1});
        WriteHostFile(stem + ".MAN", BunchDocument(lines, {}, {}, 1));
    }

    // The document of these lines, as read back from its manuscript.
    static ManuscriptDocument Document(const std::vector<DocumentLine>& lines, int printedPages) {
        ManuscriptDocument doc;
        EXPECT_EQ(ParseManuscript(BunchDocument(lines, {}, {}, printedPages), doc).fault,
                  ManuscriptFault::None);
        return doc;
    }

    static std::vector<uint8_t> DistFile(const std::string& name) {
        std::ifstream in(std::filesystem::path(ZEMRO_DIST_DIR) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace zemro::show_test
