/*
 * Checks how the screen is handed over as pictures: TakePicture reports what differs from the
 * picture taken before it, as one column span per row or as a full redraw, and
 * detail::PictureChanged tells beforehand whether there is anything to take. The video state is
 * shared by the tests, so the fixture resets it around each one and takes a first picture, which
 * leaves nothing pending. Calls such as Locate and PokeCell count rows and columns from 1, while
 * damage and cell indexes count from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/video_internal.h"

namespace pc {
namespace {

class VideoPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAdapter(Adapter::Ega);
        detail::ResetVideo();
        TakePicture();  // the monitor has seen the power-on screen
    }
    void TearDown() override { detail::ResetVideo(); }
};

// The order counts too: the same spans listed in another order compare as different.
bool SameDamage(const std::vector<RowDamage>& a, const std::vector<RowDamage>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].row != b[i].row || a[i].first != b[i].first || a[i].last != b[i].last)
            return false;
    return true;
}

TEST_F(VideoPictureTest, DamageCoversTheChangedColumnsOfEachRow) {
    EXPECT_FALSE(detail::PictureChanged());
    Locate(3, 10);
    Print("abc");
    PokeCell(3, 30, 'x', 0x07);
    PokeCell(7, 1, 'y', 0x07);
    PokeCell(8, 80, ' ', 0x70);  // an attribute change is damage too
    ASSERT_TRUE(detail::PictureChanged());
    const Picture p = TakePicture();
    EXPECT_FALSE(p.fullRedraw);
    // Row 3 was written in columns 10 to 12 and again in 30. A row has a single span, so it runs
    // from 9 to 29 and takes in the unchanged cells between.
    EXPECT_TRUE(SameDamage(p.damage, {{2, 9, 29}, {6, 0, 0}, {7, 79, 79}}));
    EXPECT_EQ(p.cells[2 * kTextColumns + 9].ch, 'a');

    EXPECT_FALSE(detail::PictureChanged());
    EXPECT_TRUE(TakePicture().damage.empty());
}

TEST_F(VideoPictureTest, RewritingTheSameCellsIsNoChange) {
    Locate(1, 1);
    Print("same");
    TakePicture();
    Locate(1, 1);
    Print("same");
    EXPECT_FALSE(detail::PictureChanged());
}

TEST_F(VideoPictureTest, ChangeAndChangeBackLeavesNoDamage) {
    PokeCell(5, 5, 'x', 0x07);
    // A grey blank is what the reset left here, so the cell again equals the one last taken.
    PokeCell(5, 5, ' ', 0x07);
    EXPECT_TRUE(TakePicture().damage.empty());
}

TEST_F(VideoPictureTest, HiddenPageWritesAreNotShownUntilCopied) {
    SetActivePage(1);
    Locate(4, 1);
    Print("behind");
    EXPECT_FALSE(detail::PictureChanged());
    // The copy overwrites all of page 0, yet only the six cells of "behind" differ from the last
    // picture, hence columns 0 to 5.
    CopyPage(1, 0);
    ASSERT_TRUE(detail::PictureChanged());
    const Picture p = TakePicture();
    EXPECT_TRUE(SameDamage(p.damage, {{3, 0, 5}}));
}

TEST_F(VideoPictureTest, WholePictureChanges) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"visible page", [] { SetVisiblePage(1); }},
        {"text rows", [] { SetTextRows(43); }},
        {"screen mode", [] { SetScreenMode(kModeEga640x350); }},
        {"palette", [] { SetPalette(1, 9); }},
        {"invalidated", [] { InvalidatePicture(); }},
    };
    for (const auto& c : cases) {
        // Without a fresh start the page, mode or palette of one case would carry over into the
        // next.
        detail::ResetVideo();
        TakePicture();
        c.change();
        EXPECT_TRUE(detail::PictureChanged()) << c.name;
        const Picture p = TakePicture();
        EXPECT_TRUE(p.fullRedraw) << c.name;
        if (p.mode == kModeText) {
            EXPECT_EQ(static_cast<int>(p.damage.size()), p.rows) << c.name;
        }
        EXPECT_FALSE(TakePicture().fullRedraw) << c.name;
    }
}

TEST_F(VideoPictureTest, PictureShowsTheVisiblePageAndItsCursor) {
    ShowCursor(true);
    Locate(2, 3);
    SetActivePage(1);
    Locate(9, 9);
    Print("hidden");
    Picture p = TakePicture();
    EXPECT_EQ(p.cursorRow, 2);
    EXPECT_EQ(p.cursorColumn, 3);
    EXPECT_TRUE(p.cursorVisible);
    // Row 9, column 9 holds the h of "hidden" on page 1, but the picture is of page 0.
    EXPECT_EQ(p.cells[8 * kTextColumns + 8].ch, ' ');

    SetActivePage(0);
    Locate(4, 7);
    EXPECT_TRUE(detail::PictureChanged());  // a cursor move shows
    p = TakePicture();
    EXPECT_EQ(p.cursorRow, 4);
    // The cursor is reported in its own fields, so moving it damages no cells.
    EXPECT_TRUE(p.damage.empty());
    ShowCursor(false);
    EXPECT_TRUE(detail::PictureChanged());
}

TEST_F(VideoPictureTest, GraphicsPictureCarriesPixelsAndPalette) {
    ASSERT_TRUE(SetScreenMode(kModeEga640x350));
    TakePicture();
    PSet(3, 4, 12);
    EXPECT_TRUE(detail::PictureChanged());
    SetPalette(12, 36);
    const Picture p = TakePicture();
    EXPECT_EQ(p.mode, kModeEga640x350);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 350);
    ASSERT_NE(p.pixels, nullptr);
    // Pixels hold colour numbers, row after row: (3, 4) is at 4 * 640 + 3 = 2563. The number stays
    // 12 although the palette entry was changed after drawing.
    EXPECT_EQ(p.pixels[4 * 640 + 3], 12);
    EXPECT_EQ(p.palette[12], 36);
    EXPECT_EQ(p.palette[6], 20);
}

TEST_F(VideoPictureTest, CurrentPictureLeavesTheDamageForTakePicture) {
    PokeCell(1, 1, 'x', 0x07);
    const Picture whole = CurrentPicture();
    EXPECT_TRUE(whole.fullRedraw);
    EXPECT_TRUE(detail::PictureChanged());
    EXPECT_TRUE(SameDamage(TakePicture().damage, {{0, 0, 0}}));
}

}  // namespace
}  // namespace pc
