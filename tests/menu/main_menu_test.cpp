#include "menu/main_menu.h"

#include <string>

#include "../elic/elic_fixture.h"
#include "core/calendar.h"
#include "menu/submenus.h"

namespace zemro::elic_test {
namespace {

constexpr const char* kF2Line = "F2  :- Recall the last built-up database viewed.";

class MainMenuTest : public ElicTest {
protected:
    void SetUp() override {
        ElicTest::SetUp();
        Settings.Locality = "MNOQ";
        CurrentLocalityText = "MNOQ";
        EgaAvailable = -1;
    }
    int Run() {
        int defaultItem = 1;
        MenuMode mode = MenuMode::MainWithHints;
        return MainMenu(defaultItem, mode);
    }
    // The item a menu highlights: the row whose left border carries the bar mark.
    static int Highlighted(const MenuDefinition& menu) {
        const int markColumn = 41 - menu.width / 2 - 2;
        for (int row = menu.firstRow; row <= menu.lastRow; ++row) {
            if (ShowsAt(row, markColumn, "\xD7")) return row - menu.firstRow + 1;
        }
        return 0;
    }
};

TEST_F(MainMenuTest, F1ReopensTheLastAnnualFileWithoutAskingTheYear) {
    Files({"MNOQ1992.ZMS"}, 732);
    Settings.LastAnnualFile = "MNOQ1992.ZMS";
    Settings.LastMenuItem = 4;
    Then([&] {
        EXPECT_TRUE(ShowsAt(24, 17, "F1  :- Recall the last data-entry screen accessed."));
    });
    Keys("<F1>");
    Then([&] {
        EXPECT_EQ(FileNameText, "MNOQ1992.ZMS");
        EXPECT_EQ(WorkingYear, 1992);
        EXPECT_NE(Row(2).find("1992"), std::string::npos) << Row(2);  // the data-entry screen
    });
    Keys("<Esc>");
    Then([&] { EXPECT_EQ(Highlighted(MainMenuDefinition()), 1); });
    Keys("q");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Settings.LastMenuItem, 1);
}

TEST_F(MainMenuTest, F1WithTheFileGoneOnlyClicks) {
    Settings.LastAnnualFile = "MNOQ1992.ZMS";
    // The recall line is hidden because the named file does not exist, though the setting still
    // holds its name.
    Then([&] { EXPECT_EQ(Row(24), std::string(80, ' ')); });
    Keys("<F1>q");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(FileNameText, "");
    EXPECT_EQ(Played(kClickTune), 1);
}

// The names come from the settings file: only a locality's own annual file or database
// is offered, never the program's preferences or a name that is no data file.
TEST_F(MainMenuTest, ShortCutsOfferOnlyALocalitysDataFiles) {
    Files({"USERPREF.ZMS", "USER1992.ZMS", "MNOQ1993.ZMS", "NOTES.ZMS", "USER00ZM.DBS"});
    const std::pair<const char*, const char*> names[] = {
        {"USERPREF.ZMS", "USERPREF.ZMS"},
        {"USER1992.ZMS", "USER00ZM.DBS"},
        {"NOTES.ZMS", "MNOQ1993.ZMS"},  // a database name that is an annual file's
    };
    for (const auto& [annual, database] : names) {
        SCOPED_TRACE(annual);
        Settings.LastAnnualFile = annual;
        Settings.LastDatabaseFile = database;
        Settings.LastDatabaseYear = 1992;  // USER1992.ZMS is there
        Then([&] {
            EXPECT_EQ(Row(24), std::string(80, ' '));
            EXPECT_EQ(Row(25), std::string(80, ' '));
        });
        Keys("<F1>q");
        EXPECT_EQ(Run(), -1);
        EXPECT_EQ(FileNameText, "");
    }
}

TEST_F(MainMenuTest, DeletingTheRecalledDatabaseTakesF2Away) {
    Files({"MNOQ00ZM.DBS", "MNOQ1993.ZMS"});
    Settings.LastDatabaseFile = "MNOQ00ZM.DBS";
    Settings.LastDatabaseYear = 1993;
    Then([&] { EXPECT_TRUE(ShowsAt(25, 17, kF2Line)); });
    // "e" opens the delete menu, "d" takes the single database, Esc withdraws and "m" comes back.
    Keys("ed<Esc>m");  // withdrawn: F2 stays
    Then([&] { EXPECT_TRUE(ShowsAt(25, 17, kF2Line)); });
    Keys("ed<Del>ym");
    bool told = false;
    Then([&] {
        EXPECT_EQ(Row(25), std::string(80, ' '));
        // Queued from inside this check so that it catches the pause F2 causes and not the earlier
        // one after the deletion.
        AtNextPause([&] {
            EXPECT_TRUE(ShowsCentred(25, "Unable to recall the database most recently viewed."));
            told = true;
        });
    });
    Keys("<F2>");
    Then([&] { EXPECT_EQ(Highlighted(MainMenuDefinition()), 7); });  // back where it was
    Keys("q");
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(told);
}

TEST_F(MainMenuTest, EscChoosesQuitForTheQuestion) {
    Keys("<Esc>");
    EXPECT_EQ(Run(), 0);
    Keys("<Up><Enter>");
    EXPECT_EQ(Run(), -1);
}

TEST_F(MainMenuTest, LocalityMenuStartsOnPickOrOnOriginate) {
    Then([&] { EXPECT_EQ(Highlighted(LocalityMenuDefinition()), 1); });
    Keys("m");
    LocalitySubmenu();
    // Settings.Locality keeps its value, so it is the empty CurrentLocalityText that moves the
    // starting item from 1 to 2.
    CurrentLocalityText.clear();
    Keys("l");
    Then([&] { EXPECT_EQ(Highlighted(LocalityMenuDefinition()), 2); });
    Keys("<Esc>q");
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(MainMenuTest, TextMenuKeepsAnActionHighlightedAndWithdrawsToMainMenu) {
    Files({"MNOQ00ZM.DBS"});
    Keys("p ");  // an empty file is no database: said, and a key
    Then([&] {
        EXPECT_EQ(Highlighted(TextMenuDefinition()), 2);  // a database was chosen
        std::filesystem::remove(drive_ / "MNOQ00ZM.DBS");
    });
    Keys("f ");  // none now: told, then withdrawn
    Then([&] { EXPECT_EQ(Highlighted(TextMenuDefinition()), 4); });
    Keys("<Enter>");
    Settings.Caption = "Before";
    TextSubmenu();
    EXPECT_EQ(Settings.Caption.Trimmed(), "Before");
    EXPECT_TRUE(ScriptDone());
}

// The picker names the action; a database viewed gives its caption and options to the
// report only, and the settings are as before once the menu is left.
TEST_F(MainMenuTest, TextMenuPickerNamesTheActionAndSettingsComeBack) {
    BasisYears.years = {1993, 1991, 1990};
    Settings.Caption = "Readings at the old mill";
    ASSERT_EQ(WriteDatabase("C:\\MNOQ00ZM.DBS"), pc::kDosOk);
    ASSERT_EQ(WriteDatabase("C:\\MNOQ01ZM.DBS"), pc::kDosOk);
    ClearDatabaseTables();
    Settings.Caption = "Before";
    const std::pair<const char*, const char*> actions[] = {
        {"p", "Print which built-up database in text format?"},
        {"f", "File which built-up database in text format?"},
        {"v", "Display which built-up database in text format?"},
    };
    for (const auto& [key, heading] : actions) {
        Keys(key);
        Then([heading = std::string(heading)] { EXPECT_TRUE(ShowsCentred(3, heading)) << Row(3); });
        if (std::string(key) != "v") Keys("<Esc>");
    }
    // The first database, viewed: the check runs once the view has taken Down.
    Keys("<Enter><Down>");
    Then([&] {
        EXPECT_NE(Row(2).find("Contents of database MNOQ00ZM.DBS"), std::string::npos) << Row(2);
        EXPECT_EQ(Settings.Caption.Trimmed(), "Readings at the old mill");
    });
    Keys("<Esc>m");
    TextSubmenu();
    EXPECT_EQ(Settings.Caption.Trimmed(), "Before");
    EXPECT_TRUE(ScriptDone());
}

}  // namespace
}  // namespace zemro::elic_test
