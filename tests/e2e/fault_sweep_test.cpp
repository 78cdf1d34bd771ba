// Every save of the program under a full disk and under a kill at points through its
// write: the file is always the old or the new one, a full disk is said, and the next
// start leaves no temporary file behind.
#include "e2e_fixture.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "../converter/version2_fixture.h"

namespace zemro::e2e {
namespace {

// The program a save is made by.
enum class Tool {
    Zm2d30,  // keys from the main menu, in C:\ZEMRO
    Zm2to3,  // keys from the converter's first screen, in C:\OLD
    Import,  // zemro-import's options, with records of 1992 and 1993 for MNOQ into C:\ZEMRO
};

struct Save {
    const char* what;
    Tool tool;
    const char* target;   // on C:
    const char* prepare;  // a first run, so that the save is where the run's writing begins
    const char* run;      // make the save, then end
    size_t skip;          // bytes the run writes before the save
    const char* full;     // the same with a full disk from the save on, "failed" dumped after it
    const char* words;    // what the failed run says ("": nothing to read on a text screen)
};

constexpr size_t kYearBytes = 730;

class FaultSweep : public ZemroRun {
protected:
    fs::path old() const { return drive() / "OLD"; }

    // A fresh installation, with version-2 files in C:\OLD beside targets of an earlier
    // conversion, and the prepared run.
    void Start(const Save& save) {
        std::error_code ec;
        fs::remove_all(drive(), ec);
        fs::remove_all(dumps(), ec);
        fs::create_directories(drive());
        fs::create_directories(dumps());
        ZemroRun::InstallSample();
        // The installation brings the documents and the glyph file; without the glyph
        // file the first graph makes it.
        fs::remove(program() / "ZEMRO2D.AGI");
        fs::create_directories(old());
        const std::vector<uint8_t> year = testing::OldYear(365),
                                   base = testing::OldBase({1990, 1991});
        pc::testing::WriteWholeFile(old() / "JNCY1989.WEA", std::string(year.begin(), year.end()));
        pc::testing::WriteWholeFile(old() / "JNCYBASE.DAT", std::string(base.begin(), base.end()));
        pc::testing::WriteWholeFile(old() / "JNCY1989.ZMS", std::string(kYearBytes, 'y'));
        pc::testing::WriteWholeFile(old() / "JNCY00ZM.DBS", std::string(6000, 'd'));
        pc::testing::WriteWholeFile(home_.path() / "records.csv",
                                    "date,tmin,tmax\n1992-01-01,-7,101\n1993-01-01,-8,102\n");
        if (*save.prepare) {
            ASSERT_EQ(Go(save.tool, save.prepare), 0) << errors_;
        }
    }

    // One run of the save's program; `fault` is a --dos-fault value or empty.
    int Go(Tool tool, const std::string& input, const std::string& fault = "") {
        const std::string option = fault.empty() ? "" : "--dos-fault=" + fault + " ";
        switch (tool) {
            case Tool::Zm2d30: return Run(input, option + "ZM2D30");
            case Tool::Zm2to3: return Run(input, option + "ZM2TO3", 5, "C:\\OLD");
            case Tool::Import: break;
        }
        std::vector<std::string> args = {"--code=MNOQ", "--units=F",
                                         "--data-dir=" + program().string(),
                                         (home_.path() / "records.csv").string()};
        std::istringstream words(option + input);
        for (std::string word; words >> word;) args.push_back(word);
        // A killed --build leaves its scratch folder in the temporary folder: the test's own.
        auto environment = pc::testing::IsolatedEnvironment(home_.path());
        environment.emplace_back("TMPDIR", home_.path().string());
        pc::testing::ChildProcess child(ZEMRO_IMPORT_BINARY, args, environment,
                                        home_.path() / "errors.txt", home_.path() / "output.txt");
        const int status = child.Wait();
        errors_ = pc::testing::ReadWholeFile(home_.path() / "errors.txt");
        return status;
    }

    // The start after a killed run: the next ZM2D30 clears its folders; in C:\OLD the
    // next conversion replaces the same files.
    void StartAgain(Tool tool) {
        if (tool == Tool::Zm2to3) {
            ASSERT_EQ(Go(tool, "Y  "), 0) << errors_;
        } else {
            ASSERT_EQ(Go(Tool::Zm2d30, "q"), 0) << errors_;
        }
    }

    // What the failed run said: the dumped screen, or the import's output.
    std::string Said(Tool tool) const {
        if (tool == Tool::Import)
            return pc::testing::ReadWholeFile(home_.path() / "output.txt") + errors_;
        std::string text;
        for (const std::string& row : Rows("failed")) text += row + '\n';
        return text;
    }

    std::optional<std::string> Contents(const char* target) const {
        if (!fs::exists(drive() / target)) return std::nullopt;
        return pc::testing::ReadWholeFile(drive() / target);
    }
    // Names on C: that DOS cannot list: what an unfinished replacement leaves.
    std::vector<std::string> Hidden() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(drive()))
            if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().string());
        return names;
    }
};

TEST_F(FaultSweep, EverySaveIsWholeOrNotMadeAndLeavesNothingBehind) {
    const std::vector<Save> saves = {
        {"annual file", Tool::Zm2d30, "ZEMRO/MNOQ1993.ZMS", "", "r<Enter>5<Enter><F1>Yx<Esc>q", 0,
         "r<Enter>5<Enter><F1>Y<dump failed>x<Esc>Nq", "Revisions not saved: Disk full."},
        {"year as text", Tool::Zm2d30, "ZEMRO/MNOQ1993.ZMF", "", "r<Enter><F10>FY<wait 2><Esc>q", 0,
         "r<Enter><F10>FY<dump failed>x<Esc>q", "Unable to create C:\\ZEMRO\\MNOQ1993.ZMF."},
        {"database as text", Tool::Zm2d30, "ZEMRO/MNOQ00ZM.DBF", "", "dfy<wait 2><Esc>q", 0,
         "dfy<dump failed> <Esc>q", "Cannot write C:\\ZEMRO\\MNOQ00ZM.DBF: "},
        {"document as text", Tool::Zm2d30, "ZEMRO/LEARN.DOC", "", "u<Enter>fy<wait 2><Esc><Esc>q",
         0, "u<Enter>fy<dump failed>x<Esc><Esc>q", "Unable to create LEARN.DOC: Disk full."},
        {"glyph file", Tool::Zm2d30, "ZEMRO/ZEMRO2D.AGI", "", "b<Enter><Enter><wait 2><Esc>Nq", 0,
         "b<Enter><Enter><dump failed> q", "Unable to prepare C:\\ZEMRO\\ZEMRO2D.AGI: Disk full."},
        // Its failure is said on the graphics screen (graph_screen_test.cpp).
        {"database from the graph screen", Tool::Zm2d30, "ZEMRO/MNOQ01ZM.DBS",
         "b<Enter><Enter><Esc>Nq", "b<Enter><Enter>S<Esc>Yq", 0, "b<Enter><Enter>S x<Esc>Nq", ""},
        // The scratch year is made, then saved from the entry screen, before the database.
        {"database of normal temperatures", Tool::Zm2d30, "ZEMRO/ZZTP00ZM.DBS", "",
         "gcZZTP<Enter>1991<Enter>1933<Enter>y<Enter>y20<Enter>35<Enter>22<Enter>38<Enter><F1>"
         "y<Enter><Esc>"
         "<wait 3>mq",
         2 * kYearBytes,
         "gcZZTP<Enter>1991<Enter>1933<Enter>y<Enter>y20<Enter>35<Enter>22<Enter>38<Enter><F1>"
         "y<Enter><Esc>"
         "<wait 3><dump failed> mq",
         "ZZTP00ZM.DBS NOT SAVED:- Disk full"},
        // Written at every exit.
        {"settings file", Tool::Zm2d30, "ZEMRO/ZEMRO2D.INI", "", "r<Enter><Esc>q", 0,
         "r<Enter><Esc>q<dump failed> ",
         "ZEMRO2D.INI NOT SAVED:- Disk full (error #61).  Press any key."},
        {"converter's year", Tool::Zm2to3, "OLD/JNCY1989.ZMS", "", "Y  ", 0, "Y<dump failed>  ",
         "UNABLE TO WRITE JNCY1989.ZMS."},
        {"converter's database", Tool::Zm2to3, "OLD/JNCY00ZM.DBS", "", "Y  ", kYearBytes,
         "Y <dump failed> ", "UNABLE TO WRITE JNCY00ZM.DBS."},
        {"import", Tool::Import, "ZEMRO/MNOQ1992.ZMS", "", "--replace", 0, "--replace",
         "MNOQ1992.ZMS  not written: Disk full"},
        {"database of the import", Tool::Import, "ZEMRO/MNOQ01ZM.DBS", "--replace",
         "--replace --build", 0, "--replace --build", "--build: MNOQ01ZM.DBS: Disk full"},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        // The file before and after a save that works.
        Start(save);
        const std::optional<std::string> before = Contents(save.target);
        ASSERT_EQ(Go(save.tool, save.run), 0) << errors_;
        const std::optional<std::string> after = Contents(save.target);
        ASSERT_TRUE(after.has_value());
        ASSERT_NE(before, after);

        // Killed before the last byte the file is the old one; after it, the new one.
        const size_t length = after->size();
        for (size_t point : {size_t{0}, size_t{1}, length / 2, length - 1, length}) {
            SCOPED_TRACE("killed after " + std::to_string(point) + " bytes");
            Start(save);
            Go(save.tool, save.run, "kill:" + std::to_string(save.skip + point));
            const bool whole = point == length;
            EXPECT_TRUE(Contents(save.target) == (whole ? after : before))
                << (whole ? "not the new file" : "not the old file");
            if (!whole) {
                EXPECT_NE(Hidden(), std::vector<std::string>{})
                    << "the killed save left no temporary file";
            }
            StartAgain(save.tool);
            EXPECT_EQ(Hidden(), std::vector<std::string>{});
        }

        SCOPED_TRACE("disk full");
        Start(save);
        const int status = Go(save.tool, save.full, "full:" + std::to_string(save.skip));
        // The import says so in its exit status too.
        EXPECT_EQ(status, save.tool == Tool::Import ? 1 : 0) << errors_;
        EXPECT_TRUE(Contents(save.target) == before) << "not the old file";
        EXPECT_NE(Said(save.tool).find(save.words), std::string::npos)
            << "no \"" << save.words << "\" in:\n"
            << Said(save.tool);
        EXPECT_EQ(Hidden(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zemro::e2e
