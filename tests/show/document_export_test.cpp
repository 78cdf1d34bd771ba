// The document as a text file: its bytes, the questions before writing, and the two
// shipped documents as readable text.
#include <string>

#include "show/documents.h"
#include "show_fixture.h"

namespace zemro::show_test {
namespace {

// Gives the 81 bytes one document line takes in the exported file: a blank, 78 columns and the
// line end. The size and offset sums for the shipped documents rest on the same 81.
std::string Line(std::string text) {
    text.resize(78, ' ');
    return " " + text + "\r\n";
}

// The codes 3, 99 and 0 leave no trace in the expected bytes: each line is written once, even the
// page break, and character 16 comes out as ">". Three lines of 81 bytes make 243, which the
// question rounds to 0K.
TEST_F(DocumentFixture, ExportWritesEveryLineWithoutPrintCodes) {
    ManuscriptDocument doc = Document({{"\x10 Intro", 3}, {"  indented", 99}, {"", 0}}, 1);
    // Position 12 lies past the ten characters of "  indented", so this needs a text already
    // padded by Document; on a shorter string replace would throw. The two NULs must reach the
    // file as blanks.
    doc.lines[2].text.replace(12, 2, std::string(2, '\0'));  // an emptied contents field
    Keys("Y");
    ExportDocument("ZM2DFWD", doc.lineCount, doc);
    EXPECT_EQ(HostFile("INTRO.DOC"), Line("> Intro") + Line("  indented") + Line(""));

    const std::vector<std::string>& asked = front_.seen[0];
    EXPECT_EQ(asked[22], " " + std::string(78, '~') + " ");
    EXPECT_NE(asked[23].find("The file will be approximately 0K long."), std::string::npos);
    EXPECT_NE(asked[24].find("The table of contents will be void of page numbers."),
              std::string::npos);
    EXPECT_NE(asked[25].find("   Create text file INTRO.DOC? [Y/N]:    "), std::string::npos);
    EXPECT_NE(Row(25).find(" Creating ASCII file INTRO.DOC. "), std::string::npos);
}

TEST_F(DocumentFixture, ExportLeavesAnExistingFileAndADeclinedOneAlone) {
    const ManuscriptDocument doc = Document({{"text", 1}}, 1);
    Keys("N");
    ExportDocument("ZM2DTUT", doc.lineCount, doc);
    EXPECT_FALSE(pc::FileExists("LEARN.DOC"));

    WriteHostFile("LEARN.DOC", {'o', 'l', 'd'});
    // The count runs on from the first half of the test, so only the difference shows the single
    // click of the refusal.
    const int clicks = front_.Count(kClickTune);
    Keys("x");
    ExportDocument("ZM2DTUT", doc.lineCount, doc);
    EXPECT_EQ(HostFile("LEARN.DOC"), "old");
    EXPECT_NE(Row(25).find(" LEARN.DOC already exists. Press any key. "), std::string::npos);
    EXPECT_EQ(front_.Count(kClickTune), clicks + 1);
}

TEST_F(DocumentFixture, ExportOnAFullDiskSaysSoAndLeavesNoFile) {
    const ManuscriptDocument doc = Document(std::vector<DocumentLine>(40, {"text", 1}), 1);
    pc::SetDosFault({pc::DosFault::Kind::Error, 100, pc::kDiskFull});
    Keys("Yx");
    ExportDocument("ZM2DTUT", doc.lineCount, doc);
    EXPECT_FALSE(pc::FileExists("LEARN.DOC"));
    EXPECT_NE(Row(25).find("Unable to create LEARN.DOC"), std::string::npos);
    // Counts whatever stands in the folder, not just LEARN.DOC, so a partly written file left
    // under another name fails the test too.
    std::size_t leftovers = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++leftovers;
    EXPECT_EQ(leftovers, 0u);
}

TEST_F(DocumentFixture, ShippedDocumentsExportAsReadableText) {
    for (const auto& [stem, name] : {std::pair{"ZM2DTUT", "LEARN.DOC"}, {"ZM2DFWD", "INTRO.DOC"}}) {
        SCOPED_TRACE(stem);
        ASSERT_EQ(ParseManuscript(DistFile(std::string(stem) + ".MAN"), Manuscript).fault,
                  ManuscriptFault::None);
        // Has to come before the export: mode 0 empties the page fields, and the blanks checked
        // below come from them.
        FillTocPageNumbers(0, Manuscript);
        Keys("Y");
        ExportDocument(stem, Manuscript.lineCount, Manuscript);
        const std::string text = HostFile(name);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(Manuscript.lineCount) * 81);
        for (char c : text) {
            // Where char is signed, a letter above 127 would be negative and fail the test against
            // 32, hence the unsigned byte.
            const auto byte = static_cast<uint8_t>(c);
            ASSERT_TRUE(byte >= 32 || c == '\r' || c == '\n') << int(byte);
        }
        // Every contents entry stands in the text with its page field left blank.
        for (std::size_t e = 1; e < Manuscript.contents.size(); ++e) {
            const TocEntry& entry = Manuscript.contents[e];
            const std::size_t at = static_cast<std::size_t>(entry.line - 1) * 81 + 1 +
                                   static_cast<std::size_t>(entry.column - 1);
            EXPECT_EQ(text.substr(at, 2), "  ") << e;
            EXPECT_EQ(text.substr(at - 2, 2), ". ") << e;
        }
        EXPECT_GE(Manuscript.contents.size(), 6u);
    }
}

}  // namespace
}  // namespace zemro::show_test
