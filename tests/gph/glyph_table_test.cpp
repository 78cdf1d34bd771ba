/*
 * Checks the life of the glyph table: building its file, validating and loading it into the shared
 * GlyphTable, and looking up single cell images. Expected pixels come from the machine's own 8x8
 * font, so no image data is stored here. A file is 7 header bytes followed by one 36-byte entry
 * per colour and character, and GlyphTable holds the entries without the header. Most tests first
 * create a good file on a temporary drive C: and then read, damage or replace it.
 */
#include "gph/glyph_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"

namespace zemro {
namespace {

// Names the same file that Host and Put reach as ZEMRO2D.AGI in the drive's host folder.
constexpr const char* kPath = "C:\\ZEMRO2D.AGI";

class GlyphTableTest : public fixture::GlyphTest {
protected:
    // The file a first CreateGlyphFile makes.
    std::vector<uint8_t> Created() {
        // A fatal ASSERT cannot be used in a function that returns a value, so callers check the
        // size themselves before they index the bytes.
        EXPECT_EQ(CreateGlyphFile(kPath), pc::kDosOk);
        return Host("ZEMRO2D.AGI");
    }
};

// The character each table index stands for.
uint8_t CharacterOf(int index) { return index == 128 ? 248 : static_cast<uint8_t>(index); }

TEST_F(GlyphTableTest, FileHasTheMemoryImageHeaderAndEveryCellImage) {
    const std::vector<uint8_t> file = Created();
    // 7 header bytes plus 9 colours * 97 characters * 36 bytes = 7 + 31428.
    ASSERT_EQ(file.size(), 31435u);
    // Mark, segment, offset, then the length 31428 = 0x7AC4, little-endian.
    EXPECT_EQ(file[0], 0xFD);
    EXPECT_EQ(file[5], 0xC4);
    EXPECT_EQ(file[6], 0x7A);

    const std::span<const uint8_t> table(file.data() + 7, 31428);
    for (int colour = 1; colour <= 9; ++colour) {
        for (int index = 32; index <= 128; ++index) {
            // Entries run through all characters of one colour before the next colour. Colour 2
            // "A" is entry 97 + 33 = 130, at byte 4680.
            const auto entry = table.subspan(((colour - 1) * 97 + (index - 32)) * 36, 36);
            // Width and height come first as little-endian words, followed by 32 bytes of plane
            // data.
            ASSERT_EQ(std::vector<uint8_t>(entry.begin(), entry.begin() + 4),
                      (std::vector<uint8_t>{8, 0, 8, 0}))
                << "colour " << colour << " index " << index;
            for (int dy = 0; dy < 8; ++dy) {
                for (int dx = 0; dx < 8; ++dx) {
                    ASSERT_EQ(fixture::ImagePixel(entry, dx, dy),
                              fixture::FontPixel(CharacterOf(index), colour, dx, dy))
                        << "colour " << colour << " index " << index << " pixel " << dx << ","
                        << dy;
                }
            }
        }
    }
}

TEST_F(GlyphTableTest, CreatingLeavesEgaGraphicsWith25TextRows) {
    // Starting in text mode proves that creating the file itself switches to graphics.
    ASSERT_TRUE(pc::SetScreenMode(pc::kModeText));
    ASSERT_EQ(CreateGlyphFile(kPath), pc::kDosOk);
    EXPECT_EQ(pc::ScreenModeNow(), pc::kModeEga640x350);
    EXPECT_EQ(pc::TextRows(), 25);
}

TEST_F(GlyphTableTest, AdapterWithoutEgaMakesNoFile) {
    pc::SetAdapter(pc::Adapter::Cga);
    EXPECT_EQ(CreateGlyphFile(kPath), pc::kDeviceFault);
    EXPECT_FALSE(pc::FileExists(kPath));
}

TEST_F(GlyphTableTest, PrepareKeepsAGoodFileAndRebuildsAnyOther) {
    const std::vector<uint8_t> good = Created();
    ASSERT_EQ(good.size(), 31435u);
    // A valid file the program would not make itself: colour 1's "A" left blank.
    std::vector<uint8_t> own = good;
    // "A" is entry 33 of colour 1, at byte 7 + 33 * 36 = 1195. Blanking starts 4 bytes later so
    // that the cell size stays valid and the file is still accepted.
    const std::size_t a = 7 + ('A' - 32) * 36;
    for (std::size_t at = a + 4; at < a + 36; ++at) own.at(at) = 0;

    std::vector<uint8_t> badCellSize = good;
    // The file length and mark stay right, so only a check of the individual entries can reject
    // this one.
    badCellSize[7 + 36 * 5] = 200;  // one entry claims a width of 200

    struct Case {
        const char* name;
        bool present;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> after;
    };
    // Since own differs from good, the bytes found afterwards tell a kept file from a rebuilt one.
    const Case cases[] = {
        {"missing", false, {}, good},
        {"whole", true, own, own},
        {"one byte short", true, std::vector<uint8_t>(own.begin(), own.end() - 1), good},
        {"one byte long", true,
         [&] {
             auto b = own;
             b.push_back(0);
             return b;
         }(),
         good},
        {"empty", true, {}, good},
        {"no memory-image mark", true,
         [&] {
             auto b = own;
             b[0] = 0;
             return b;
         }(),
         good},
        {"an entry not an 8x8 cell", true, badCellSize, good},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(drive_ / "ZEMRO2D.AGI");
        if (c.present) Put("ZEMRO2D.AGI", c.bytes);
        // Without this, a table left by the previous case could satisfy the GlyphTable check
        // below.
        ReleaseGlyphTable();
        EXPECT_EQ(PrepareGlyphTable(kPath), pc::kDosOk) << c.name;
        EXPECT_EQ(Host("ZEMRO2D.AGI"), c.after) << c.name;
        EXPECT_EQ(GlyphTable, std::vector<uint8_t>(c.after.begin() + 7, c.after.end())) << c.name;
    }
}

TEST_F(GlyphTableTest, LoadRefusesWhatIsNoTable) {
    const std::vector<uint8_t> good = Created();
    EXPECT_EQ(LoadGlyphTable("C:\\NONE.AGI"), pc::kFileNotFound);
    EXPECT_TRUE(GlyphTable.empty());

    Put("SHORT.AGI", std::vector<uint8_t>(good.begin(), good.end() - 1));
    // Only failure is required here, not a particular error code.
    EXPECT_NE(LoadGlyphTable("C:\\SHORT.AGI"), pc::kDosOk);
    EXPECT_TRUE(GlyphTable.empty());

    ASSERT_EQ(LoadGlyphTable(kPath), pc::kDosOk);
    EXPECT_EQ(GlyphTable.size(), 31428u);
    ReleaseGlyphTable();
    EXPECT_TRUE(GlyphTable.empty());
}

TEST_F(GlyphTableTest, ReadOnlyDriveReportsTheError) {
    const std::filesystem::path folder = drive_ / "RO";
    std::filesystem::create_directory(folder);
    // The last argument maps the drive read-only, so the missing file cannot be created.
    ASSERT_EQ(pc::MapDrive('D', folder, true), pc::kDosOk);
    EXPECT_EQ(PrepareGlyphTable("D:\\ZEMRO2D.AGI"), pc::kPermissionDenied);
    EXPECT_TRUE(GlyphTable.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(GlyphTableTest, EntriesAndIndexesOfTheLoadedTable) {
    EXPECT_TRUE(GlyphEntry(1, 'A').empty()) << "no table loaded";
    ASSERT_EQ(PrepareGlyphTable(kPath), pc::kDosOk);
    struct Case {
        uint8_t ch;
        int index;
    };
    // Characters 32 to 127 are their own index and 248 takes index 128. Character 128 is therefore
    // refused although 128 is a valid index.
    for (const Case c : {Case{' ', 32}, Case{'A', 65}, Case{127, 127}, Case{248, 128}, Case{31, -1},
                         Case{128, -1}, Case{247, -1}, Case{0, -1}}) {
        EXPECT_EQ(GlyphIndex(c.ch), c.index) << int(c.ch);
    }
    // Colour 9 with character 248 is the last entry: 8 * 97 + 96 = 872, ending exactly at byte
    // 31428.
    for (const auto& [colour, ch] :
         {std::pair<int, uint8_t>{1, 'A'}, {5, 'z'}, {9, 248}, {9, '~'}}) {
        const auto entry = GlyphEntry(colour, GlyphIndex(ch));
        ASSERT_EQ(entry.size(), 36u);
        for (int dy = 0; dy < 8; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                EXPECT_EQ(fixture::ImagePixel(entry, dx, dy),
                          fixture::FontPixel(ch, colour, dx, dy))
                    << "colour " << colour << " character " << int(ch) << " pixel " << dx << ","
                    << dy;
            }
        }
    }
    // Each pair lies one step outside a bound: colours 1 to 9, indexes 32 to 128.
    for (const auto& [colour, index] : {std::pair{0, 65}, {10, 65}, {1, 31}, {1, 129}}) {
        EXPECT_TRUE(GlyphEntry(colour, index).empty()) << colour << "," << index;
    }
}

}  // namespace
}  // namespace zemro
