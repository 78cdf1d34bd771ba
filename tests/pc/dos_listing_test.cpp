// Wildcard listings, entry details, file stamps and free space.
#include "dos_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <map>

namespace {

using namespace pc;

// Builds a DATA folder that mixes 8.3 names in both cases with names DOS cannot show, then checks
// what ListFiles, GetFileStamp and DriveFreeBytes report about it. DosTest maps drive C: to an
// empty folder before the tree is made, so the tree is the drive's whole content. The folder is
// new for every test, so changed stamps and permissions do not leak from one test to the next.
class DosListing : public DosTest {
protected:
    void SetUp() override {
        DosTest::SetUp();
        // The content of a file is its own name, so its size equals the name's length, which the
        // entry test relies on. Six of the eight names fit 8.3; toolongname.zms has eleven letters
        // before the dot and .hidden.zms has none, so neither may be listed.
        for (const char* name : {"MNOQ1993.ZMS", "mnoq1994.zms", "JNCY1990.ZMS", "MNOQ00ZM.DBS",
                                 "README", "README.TXT", "toolongname.zms", ".hidden.zms"})
            Put(std::string("DATA/") + name, name);
        fs::create_directories(drive_ / "DATA" / "ARCHIVE");
        fs::create_directories(drive_ / "DATA" / "old.zms");  // a directory matching *.ZMS
    }
    static std::vector<std::string> Names(const std::vector<DirEntry>& list) {
        std::vector<std::string> names;
        for (const DirEntry& e : list) names.push_back(e.name);
        return names;
    }
};

TEST_F(DosListing, ListsWhatThePatternMatchesSortedByName) {
    ASSERT_EQ(ChangeDirectory("\\DATA"), kDosOk);
    using Names_ = std::vector<std::string>;
    struct Case {
        const char* pattern;
        bool directories;
        int error;
        Names_ names;
    };
    // Names come back in upper case and compare character by character: MNOQ00ZM precedes MNOQ1993
    // because 0 is below 1 at the fifth place.
    const Names_ allFiles = {"JNCY1990.ZMS", "MNOQ00ZM.DBS", "MNOQ1993.ZMS",
                             "MNOQ1994.ZMS", "README",       "README.TXT"};
    const Case cases[] = {
        {"C:\\DATA\\*.ZMS", false, kDosOk, {"JNCY1990.ZMS", "MNOQ1993.ZMS", "MNOQ1994.ZMS"}},
        {"C:\\DATA\\*.ZMS",
         true,
         kDosOk,
         {"JNCY1990.ZMS", "MNOQ1993.ZMS", "MNOQ1994.ZMS", "OLD.ZMS"}},
        {"MNOQ????.ZMS", false, kDosOk, {"MNOQ1993.ZMS", "MNOQ1994.ZMS"}},
        {"mnoq*.*", false, kDosOk, {"MNOQ00ZM.DBS", "MNOQ1993.ZMS", "MNOQ1994.ZMS"}},
        {"??????ZM.DBS", false, kDosOk, {"MNOQ00ZM.DBS"}},
        {"*.*", false, kDosOk, allFiles},
        {"C:\\DATA", false, kDosOk, allFiles},  // a directory alone lists *.*
        {"C:\\DATA\\", false, kDosOk, allFiles},
        {"C:", false, kDosOk, allFiles},  // the current directory
        {"..\\DATA\\*.*", false, kDosOk, allFiles},
        {"*.", false, kDosOk, {"README"}},
        {"*.*",
         true,
         kDosOk,
         {"ARCHIVE", "JNCY1990.ZMS", "MNOQ00ZM.DBS", "MNOQ1993.ZMS", "MNOQ1994.ZMS", "OLD.ZMS",
          "README", "README.TXT"}},
        {"\\DATA\\MNOQ1994.ZMS", false, kDosOk, {"MNOQ1994.ZMS"}},
        {"NOSUCH.*", false, kDosOk, {}},
        {"NOSUCH.TXT", false, kDosOk, {}},
        {"C:\\NODIR\\*.*", false, kPathNotFound, {}},
        {"C:\\DATA\\README\\*.*", false, kPathNotFound, {}},
        {"TOOLONGNAME.*", false, kBadFileName, {}},
        {"*.ZMS*X", false, kBadFileName, {}},
        {"Q:*.*", false, kDiskNotReady, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + (c.directories ? " with directories" : ""));
        // The list starts with one blank entry, so the cases that expect no names, failing ones
        // included, also show that ListFiles clears what the caller passed in.
        std::vector<DirEntry> list{DirEntry{}};
        ASSERT_EQ(ListFiles(c.pattern, list, c.directories), c.error);
        EXPECT_EQ(Names(list), c.names);
    }
}

TEST_F(DosListing, EntriesCarrySizeKindReadOnlyAndStamp) {
    struct tm local {};
    // struct tm counts years from 1900 and months from 0, so 93 and 6 mean July 1993.
    local.tm_year = 1993 - 1900;
    local.tm_mon = 6;
    local.tm_mday = 4;
    local.tm_hour = 12;
    local.tm_min = 34;
    local.tm_sec = 56;
    // With -1 mktime decides whether daylight saving applies on that date; a fixed value could
    // move the hour in some time zones.
    local.tm_isdst = -1;
    const time_t when = mktime(&local);
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (drive_ / "DATA" / "MNOQ1993.ZMS").c_str(), times, 0), 0);
    // 315532800 is the start of 1980 in UTC. 400 days earlier is in November 1978, too far back
    // for a time zone to lift it into 1980.
    const struct timespec early[2] = {{315532800 - 86400 * 400, 0}, {315532800 - 86400 * 400, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (drive_ / "DATA" / "README").c_str(), early, 0), 0);
    fs::permissions(drive_ / "DATA" / "JNCY1990.ZMS", fs::perms::owner_read);

    std::vector<DirEntry> list;
    ASSERT_EQ(ListFiles("\\DATA\\*.*", list, true), kDosOk);
    std::map<std::string, DirEntry> byName;
    for (const DirEntry& e : list) byName[e.name] = e;

    const DirEntry& year = byName.at("MNOQ1993.ZMS");
    EXPECT_EQ(year.size, std::string("MNOQ1993.ZMS").size());
    EXPECT_FALSE(year.directory);
    EXPECT_FALSE(year.readOnly);
    EXPECT_EQ(year.stamp.year, 1993);
    EXPECT_EQ(year.stamp.month, 7);
    EXPECT_EQ(year.stamp.day, 4);
    EXPECT_EQ(year.stamp.hour, 12);
    EXPECT_EQ(year.stamp.minute, 34);
    EXPECT_EQ(year.stamp.second, 56);
    EXPECT_TRUE(byName.at("JNCY1990.ZMS").readOnly);
    EXPECT_TRUE(byName.at("ARCHIVE").directory);
    EXPECT_EQ(byName.at("README").stamp.year, 1980);  // before 1980 shows as 1980-01-01
    EXPECT_EQ(byName.at("README").stamp.month, 1);
    EXPECT_EQ(byName.at("README").stamp.day, 1);

    FileStamp stamp;
    ASSERT_EQ(GetFileStamp("C:\\DATA\\mnoq1993.zms", stamp), kDosOk);
    EXPECT_EQ(stamp.year, 1993);
    EXPECT_EQ(stamp.minute, 34);
    // Asking for the stamp of an absent file is an error, whereas listing a name that matches
    // nothing succeeds with an empty list.
    EXPECT_EQ(GetFileStamp("C:\\DATA\\NONE.ZMS", stamp), kFileNotFound);
}

TEST_F(DosListing, ReportsFreeSpaceOfMappedDrivesOnly) {
    EXPECT_GT(DriveFreeBytes('C'), 0u);
    EXPECT_GT(DriveFreeBytes(0), 0u);
    EXPECT_EQ(DriveFreeBytes('Q'), 0u);
}

}  // namespace
