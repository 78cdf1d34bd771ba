// 8.3 names, wildcard matching, path resolution and confinement to the drive folder.
#include "dos_fixture.h"

#include <unistd.h>

namespace {

using namespace pc;

// Checks DOS names from the bottom up: first MatchWildcard on bare names, then ResolvePath from
// DOS paths to host paths, and last that file calls do not leave the drive folder through dots or
// links. The wildcard test needs no drive; the others share a fixture whose current directory is
// C:\ZEMRO, so relative names and leading dots start there.
TEST(DosWildcard, MatchesNameAndExtensionSeparately) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.ZMS", "MNOQ1993.ZMS", true},
        {"*.ZMS", "MNOQ00ZM.DBS", false},
        {"*.zms", "mnoq1993.ZMS", true},
        {"MNOQ????.ZMS", "MNOQ1993.ZMS", true},
        {"MNOQ????.ZMS", "MNOQ93.ZMS", true},  // "?" also matches nothing at the end
        {"MNOQ????.ZMS", "JNCY1993.ZMS", false},
        {"??????ZM.DBS", "MNOQ00ZM.DBS", true},
        {"??????ZM.DBS", "ZM.DBS", false},  // "?" inside a part needs a character
        {"A?C", "AC", false},
        {"A?C", "ABC", true},
        {"*.*", "README", true},  // names without extension too
        {"*.*", "A.B", true},
        {"*.", "README", true},
        {"*.", "README.TXT", false},
        {"*", "README", true},
        {"*", "README.TXT", false},
        {"M*", "MNOQ", true},
        {"M*.Z*", "MNOQ1993.ZMS", true},
        {"M*X.ZMS", "MNOQ1993.ZMS", true},  // what follows "*" in a part is ignored
        {"*.Z?", "A.ZMS", false},
        {"*.Z??", "A.Z", true},
        {"README.TXT", "README.TXT", true},
        {"README.TXT", "README.TX", false},
        {"README", "README.TXT", false},
        {"*.*", "TOOLONGNAME.TXT", false},
        {"*.*", "A.B.C", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " vs " + c.name);
        EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match);
    }
}

// One folder is spelled in upper case and one in lower case, and the current directory lies below
// the root, so the same tests cover lookup regardless of case, relative names and dots that climb.
class DosPath : public DosTest {
protected:
    void SetUp() override {
        // The base must run first: it sets drive_ and maps C:, which the lines below use.
        DosTest::SetUp();
        fs::create_directories(drive_ / "ZEMRO");
        Put("data/mnoq1993.zms", "year");  // a host that spells names in lower case
        Put("ZEMRO/ZEMRO2D.INI", "ini");
        ASSERT_EQ(ChangeDirectory("C:\\ZEMRO"), kDosOk);
    }
};

TEST_F(DosPath, ResolvesEightThreeNames) {
    struct Case {
        const char* dos;
        int error;
        const char* full;  // expected DOS form
        const char* host;  // expected host path below the drive folder
    };
    // Parts that exist keep their host spelling and a new last part becomes upper case, so
    // c:/data/new.txt gives data/NEW.TXT. A missing last part still resolves, but a missing folder
    // on the way is kPathNotFound. Dots stop at the root: from C:\ZEMRO the second and third ".."
    // change nothing.
    const Case cases[] = {
        {"ZEMRO2D.INI", kDosOk, "C:\\ZEMRO\\ZEMRO2D.INI", "ZEMRO/ZEMRO2D.INI"},
        {"zemro2d.ini", kDosOk, "C:\\ZEMRO\\ZEMRO2D.INI", "ZEMRO/ZEMRO2D.INI"},
        {"  ZEMRO2D.INI ", kDosOk, "C:\\ZEMRO\\ZEMRO2D.INI", "ZEMRO/ZEMRO2D.INI"},
        {"C:ZEMRO2D.INI", kDosOk, "C:\\ZEMRO\\ZEMRO2D.INI", "ZEMRO/ZEMRO2D.INI"},
        {"\\DATA\\MNOQ1993.ZMS", kDosOk, "C:\\DATA\\MNOQ1993.ZMS", "data/mnoq1993.zms"},
        {"c:/data/new.txt", kDosOk, "C:\\DATA\\NEW.TXT", "data/NEW.TXT"},
        {"..\\DATA", kDosOk, "C:\\DATA", "data"},
        {"..\\..\\..\\ZEMRO\\.\\ZEMRO2D.INI", kDosOk, "C:\\ZEMRO\\ZEMRO2D.INI",
         "ZEMRO/ZEMRO2D.INI"},
        {".", kDosOk, "C:\\ZEMRO", "ZEMRO"},
        {"C:", kDosOk, "C:\\ZEMRO", "ZEMRO"},
        {"C:\\", kDosOk, "C:\\", ""},
        {"C:\\ZEMRO\\", kDosOk, "C:\\ZEMRO", "ZEMRO"},
        {"NAME.", kDosOk, "C:\\ZEMRO\\NAME", "ZEMRO/NAME"},
        {"!#$%&'()", kDosOk, "C:\\ZEMRO\\!#$%&'()", "ZEMRO/!#$%&'()"},
        {"-@^_`{}~.!#$", kDosOk, "C:\\ZEMRO\\-@^_`{}~.!#$", "ZEMRO/-@^_`{}~.!#$"},
        {"ZEM$O2D.JNK", kDosOk, "C:\\ZEMRO\\ZEM$O2D.JNK", "ZEMRO/ZEM$O2D.JNK"},
        {"LONGNAME9.TXT", kBadFileName, "", ""},
        {"A.TEXT", kBadFileName, "", ""},
        {".TXT", kBadFileName, "", ""},
        {"A.B.C", kBadFileName, "", ""},
        {"A B.TXT", kBadFileName, "", ""},
        {"A*.TXT", kBadFileName, "", ""},
        {"A?.TXT", kBadFileName, "", ""},
        {"A+B", kBadFileName, "", ""},
        {"A;B", kBadFileName, "", ""},
        {"A\"B", kBadFileName, "", ""},
        {"C:\\X:Y", kBadFileName, "", ""},
        {"\x82T\xE9.TXT", kBadFileName, "", ""},
        {"...", kBadFileName, "", ""},
        {"", kBadFileName, "", ""},
        {"1:FOO", kBadFileName, "", ""},
        {"D:FOO", kDiskNotReady, "", ""},
        {"\\NODIR\\FILE.TXT", kPathNotFound, "", ""},
        {"ZEMRO2D.INI\\X", kPathNotFound, "", ""},  // a file on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dos);
        ResolvedPath out;
        ASSERT_EQ(ResolvePath(c.dos, out), c.error);
        if (c.error != kDosOk) continue;
        EXPECT_EQ(out.dos, c.full);
        // The temporary folder may itself be reached through a link, hence canonical. The root
        // case is compared without joining, because appending an empty path adds a trailing
        // separator and makes the paths unequal.
        EXPECT_EQ(out.host, *c.host ? fs::canonical(drive_) / c.host : fs::canonical(drive_));
        EXPECT_EQ(out.drive, 'C');
        EXPECT_FALSE(out.readOnly);
    }
}

TEST_F(DosPath, HostNamesOfOtherCaseAreFoundOnceAndInvalidOnesAreInvisible) {
    // On a host that tells case apart, foo.txt and FOO.TXT are two files with one DOS name. The
    // exact upper-case spelling wins and the name is listed once.
    Put("DUP/foo.txt", "lower");
    Put("DUP/FOO.TXT", "upper");
    Put("DUP/bar.Txt", "mixed");
    Put("DUP/readme.markdown", "x");
    Put("DUP/long file.txt", "x");
    Put("DUP/.hidden", "x");
    Put("DUP/ABCDEFGHI.TXT", "x");

    ResolvedPath out;
    ASSERT_EQ(ResolvePath("\\DUP\\FOO.TXT", out), kDosOk);
    EXPECT_EQ(Slurp(out.host), "upper");
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile("\\DUP\\BAR.TXT", bytes), kDosOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "mixed");

    std::vector<DirEntry> list;
    ASSERT_EQ(ListFiles("\\DUP\\*.*", list), kDosOk);
    std::vector<std::string> names;
    for (const DirEntry& e : list) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BAR.TXT", "FOO.TXT"}));
    // ABCDEFGHI.TXT has nine letters before the dot; it is left out, not shortened to eight.
    EXPECT_FALSE(FileExists("\\DUP\\ABCDEFGH.TXT"));
}

TEST_F(DosPath, NothingReachesOutsideTheDriveFolder) {
    // A secret beside the drive folder, and links in the drive that lead to it.
    std::ofstream(top_ / "secret.txt") << "secret";
    fs::create_directory(top_ / "outside");
    std::ofstream(top_ / "outside" / "OTHER.TXT") << "other";
    fs::create_symlink(top_ / "secret.txt", drive_ / "LINK.TXT");
    // Followed from C/ZEMRO, two levels up is top_, so this relative link leaves the drive as
    // well.
    fs::create_symlink("../../secret.txt", drive_ / "ZEMRO" / "REL.TXT");
    fs::create_symlink(top_ / "outside", drive_ / "LINKDIR");
    // The target does not exist. Creating a file through this link would make nothing.txt beside
    // the drive, and the comparison of top_ after the loop would show it.
    fs::create_symlink(top_ / "nothing.txt", drive_ / "DANGLE.TXT");
    fs::create_symlink("ZEMRO/ZEMRO2D.INI", drive_ / "INSIDE.INI");  // allowed

    // clang-format off
    const char* hostile[] = {
        "C:\\..\\..\\secret.txt", "..\\..\\..\\secret.txt", "C:\\\\..\\..",
        "/etc/passwd", "C:\\..\\..\\etc\\passwd", "\\LINK.TXT", "C:\\ZEMRO\\REL.TXT",
        "C:\\LINKDIR\\OTHER.TXT", "C:\\LINKDIR", "C:\\DANGLE.TXT", "C:/../C/../secret.txt",
    };
    // clang-format on
    const fs::path root = fs::canonical(drive_);
    for (const char* dos : hostile) {
        SCOPED_TRACE(dos);
        ResolvedPath out;
        // Success is allowed here, because ".." stays at the root: C:\..\..\secret.txt means a
        // SECRET.TXT inside the drive. What matters is where the host path ends up.
        if (ResolvePath(dos, out) == kDosOk) {
            // weakly_canonical follows links in the part that exists and accepts a last part that
            // does not, which plain canonical would reject.
            const fs::path reached = fs::weakly_canonical(out.host);
            EXPECT_EQ(reached.string().rfind(root.string(), 0), 0u) << reached;
        }
        // Whatever succeeds must have stayed inside the drive.
        std::vector<uint8_t> bytes;
        if (ReadWholeFile(dos, bytes) == kDosOk) {
            const std::string text(bytes.begin(), bytes.end());
            EXPECT_NE(text, "secret");
            EXPECT_NE(text, "other");
        }
        int handle = 0;
        if (OpenFile(dos, OpenMode::Output, handle) == kDosOk) CloseFile(handle);
        // Results are ignored because a path may be refused or may work inside the drive; the host
        // files are compared after the loop instead.
        ReplaceFile(dos, Bytes("changed"));
        DeleteFile(dos);
        ChangeDirectory(dos);
        // The call above may have moved into another folder, and the relative paths need the same
        // starting point each time.
        ASSERT_EQ(ChangeDirectory("C:\\ZEMRO"), kDosOk);
    }
    EXPECT_EQ(Slurp(top_ / "secret.txt"), "secret");
    EXPECT_EQ(Slurp(top_ / "outside" / "OTHER.TXT"), "other");
    std::set<std::string> outside;
    for (const auto& entry : fs::directory_iterator(top_))
        outside.insert(entry.path().filename().string());
    // A file created beside the drive would be an extra name here, and a deleted one would be
    // missing.
    EXPECT_EQ(outside, (std::set<std::string>{"C", "outside", "secret.txt"}));
    EXPECT_EQ(fs::directory_iterator(top_ / "outside")->path().filename(), "OTHER.TXT");

    for (const char* link :
         {"\\LINK.TXT", "\\ZEMRO\\REL.TXT", "\\LINKDIR\\OTHER.TXT", "\\LINKDIR", "\\DANGLE.TXT"}) {
        SCOPED_TRACE(link);
        ResolvedPath out;
        // A plain missing last part would resolve with kDosOk, so this error also shows that the
        // links themselves survived the delete and replace calls above.
        EXPECT_EQ(ResolvePath(link, out), kPathNotFound);
    }

    std::vector<DirEntry> list;
    ASSERT_EQ(ListFiles("C:\\", list, true), kDosOk);
    std::vector<std::string> names;
    for (const DirEntry& e : list) names.push_back(e.name);
    // Links that lead out are left out of listings, while the one that stays inside appears like
    // an ordinary file.
    EXPECT_EQ(names, (std::vector<std::string>{"DATA", "INSIDE.INI", "ZEMRO"}));

    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile("\\INSIDE.INI", bytes), kDosOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ini");
    // Replacing through an inside link replaces the file it leads to.
    ASSERT_EQ(ReplaceFile("\\INSIDE.INI", Bytes("new")), kDosOk);
    EXPECT_EQ(Host("ZEMRO/ZEMRO2D.INI"), "new");
    // Moving a new file onto the link's own name would have turned it into a plain file and left
    // the target unchanged.
    EXPECT_TRUE(fs::is_symlink(drive_ / "INSIDE.INI"));
}

}  // namespace
