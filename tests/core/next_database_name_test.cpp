/*
 * Puts sets of database files on the emulated drive and checks that NextDatabaseFileName picks the
 * lowest unused two-digit number for a locality, filling gaps before going past the highest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_file_names.h"
#include "core_fixture.h"

namespace zemro {
namespace {

class NextDatabaseNameTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        // Makes the drive's root the data directory, which is where Put places the files.
        DataDirectory = "C:\\";
    }
};

TEST_F(NextDatabaseNameTest, TheFirstFreeNumberOrNone) {
    // All hundred names, 00 to 99, with a zero added below 10; with every number taken there is no
    // next name.
    std::vector<std::string> all;
    for (int n = 0; n < 100; ++n)
        all.push_back((n < 10 ? "MNOQ0" : "MNOQ") + std::to_string(n) + "ZM.DBS");
    struct Case {
        std::vector<std::string> files;
        const char* next;
    };
    const Case cases[] = {
        {{}, "MNOQ00ZM.DBS"},
        {{"MNOQ00ZM.DBS"}, "MNOQ01ZM.DBS"},
        {{"MNOQ05ZM.DBS"}, "MNOQ00ZM.DBS"},
        {{"MNOQ00ZM.DBS", "MNOQ01ZM.DBS", "MNOQ03ZM.DBS"}, "MNOQ02ZM.DBS"},
        {{"MNOQ00ZM.DBS", "MNOQ01ZM.DBS", "MNOQ02ZM.DBS"}, "MNOQ03ZM.DBS"},
        {{"MNOQ01ZM.DBS", "MNOQ02ZM.DBS"}, "MNOQ00ZM.DBS"},
        {{"MNOQ00ZM.DBS", "MNOQ09ZM.DBS", "MNOQ10ZM.DBS"}, "MNOQ01ZM.DBS"},
        // Other localities' databases and names that are not numbered do not count.
        {{"JNCY00ZM.DBS", "MNOQXXZM.DBS", "MNOQ1993.ZMS"}, "MNOQ00ZM.DBS"},
        {all, ""},
    };
    for (const Case& c : cases) {
        // Empties the drive so that files from the previous case cannot occupy a number.
        for (const auto& file : std::filesystem::directory_iterator(drive_))
            std::filesystem::remove(file.path());
        for (const std::string& name : c.files) Put(name, std::vector<uint8_t>(730, 255));
        // An empty optional is turned into "" to match the table's entry for no free name.
        EXPECT_EQ(NextDatabaseFileName("MNOQ").value_or(""), c.next)
            << c.files.size() << " files, next " << c.next;
    }
}

}  // namespace
}  // namespace zemro
