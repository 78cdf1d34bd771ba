// A whole run of ZM2D30 along the road of normal temperatures: a database typed in for a
// locality that has no files yet, the locality originated with a year, the database
// graphed over that year, and graphed again with F2.
#include "e2e_fixture.h"

#include <filesystem>
#include <string>

namespace zemro::e2e {
namespace {

using NormalsRoad = ZemroRun;

TEST_F(NormalsRoad, ANormalsDatabaseForANewLocalityIsGraphedAndRecalled) {
    InstallSample();
    const std::string keys =
        // Graph menu, "Create a built-up database.": the code, the years, the list, the lines.
        "gc<dump code>ZZTP<Enter>1991<Enter>1933<Enter>y<dump list><Enter>y"
        // January 1 and 2 typed on the entry screen and saved; the saved database ends the
        // graph submenu, back on the main menu.
        "<dump entry>20<Enter>35<Enter>22<Enter>38<Enter><F1>y<Enter><Esc><dump thinking><wait 5>"
        "<dump saved>"
        // The locality originated with its year 1993.
        "loZZTP<Enter>1993<Enter>y<Esc>m"
        // Employ the new database over 1993, leave, and recall it with F2.
        "ge<Enter><Enter><wait 2><dump graph><Esc>Ym<F2><wait 2><dump recalled><Esc>Y<dump back>q";
    ASSERT_EQ(Run(keys, "ZM2D30"), 0) << errors_;

    EXPECT_EQ(Rows("code")[7], Centred("Create a built-up database."));
    EXPECT_EQ(Rows("list")[3].substr(0, 8), "\xBA\x20 1991 ");
    EXPECT_EQ(Rows("entry")[0], Centred("Assembling built-up database ZZTP00ZM.DBS."));
    // The smoothing of the normals, the first time it looks at the keyboard for Esc.
    EXPECT_EQ(Rows("thinking")[2], Centred("THINKING"));
    EXPECT_EQ(Rows("thinking")[3], Centred("\x01" + std::string(16, '\xF9')));
    EXPECT_NE(Rows("saved")[4].find("MAIN MENU"), std::string::npos);

    const std::string database = File("ZZTP00ZM.DBS");
    ASSERT_GT(database.size(), 5905u + 59);
    EXPECT_EQ(uint8_t(database[0]), 128 + 8 + 1) << "January 1: one low and one high";
    EXPECT_EQ(uint8_t(database[1]), 20 * 1.6 + 72);
    EXPECT_EQ(uint8_t(database[2]), 56 + 72);  // 35 F as PlotValue 56
    EXPECT_EQ(uint8_t(database[5904]), 59 + 48);
    EXPECT_EQ(uint8_t(database[5905]), 1991 - 1795);
    EXPECT_NE(database.find("-------->> CAPTION <<--------"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(program()))
        EXPECT_EQ(entry.path().filename().string().find("BA$E"), std::string::npos);

    EXPECT_TRUE(Graphics("graph"));
    EXPECT_TRUE(Graphics("recalled"));
    EXPECT_NE(Rows("back")[4].find("MAIN MENU"), std::string::npos);
    const std::string ini = File("ZEMRO2D.INI");
    EXPECT_NE(ini.find("ZZTP00ZM"), std::string::npos);
}

}  // namespace
}  // namespace zemro::e2e
