// Every save of the program under a full disk and under a kill at points through its
// write: the file is always the old or the new one, a full disk is said on the screen,
// and the next start leaves no temporary file behind.
#include "e2e_fixture.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace zemro::e2e {
namespace {

struct Save {
    const char* what;
    const char* target;   // in C:\ZEMRO
    const char* prepare;  // keys of a first run, so that the save is the run's first write
    const char* keys;     // from the main menu: make the save, then quit
    const char* full;     // the same with a full disk, dumping "failed" after the save
    const char* words;    // what the failed dump says ("" where the screen is graphics)
};

const Save kSaves[] = {
    {"annual file", "MNOQ1993.ZMS", "", "r<Enter>5<Enter><F1>Yx<Esc>q",
     "r<Enter>5<Enter><F1>Y<dump failed>x<Esc>Nq", "Revisions not saved: Disk full."},
    {"year as text", "MNOQ1993.ZMF", "", "r<Enter><F10>FY<wait 2><Esc>q",
     "r<Enter><F10>FY<dump failed>x<Esc>q", "Unable to create C:\\ZEMRO\\MNOQ1993.ZMF."},
    {"database as text", "MNOQ00ZM.DBF", "", "dfy<wait 2><Esc>q", "dfy<dump failed> <Esc>q",
     "Cannot write C:\\ZEMRO\\MNOQ00ZM.DBF: "},
    {"document as text", "LEARN.DOC", "", "u<Enter>fy<wait 2><Esc><Esc>q",
     "u<Enter>fy<dump failed>x<Esc><Esc>q", "Unable to create LEARN.DOC: Disk full."},
    {"glyph file", "ZEMRO2D.AGI", "", "b<Enter><Enter><wait 2><Esc>Nq", "", ""},
    {"database", "MNOQ01ZM.DBS", "b<Enter><Enter><Esc>Nq", "b<Enter><Enter>S<Esc>Yq", "", ""},
    {"settings file", "ZEMRO2D.INI", "", "r<Enter><Esc>q", "", ""},
};

class FaultSweep : public ZemroRun {
protected:
    void InstallSample() {
        std::error_code ec;
        fs::remove_all(drive(), ec);
        fs::create_directories(drive());
        ZemroRun::InstallSample();
        // The installation brings the documents and the glyph file; without the glyph
        // file the first graph makes it.
        fs::remove(program() / "ZEMRO2D.AGI");
    }
    void Prepare(const Save& save) {
        if (*save.prepare) {
            ASSERT_EQ(Run(save.prepare, "ZM2D30"), 0) << errors_;
        }
    }
    std::optional<std::string> Contents(const char* name) const {
        if (!fs::exists(program() / name)) return std::nullopt;
        return pc::testing::ReadWholeFile(program() / name);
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
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        // The file before and after a save that works.
        InstallSample();
        Prepare(save);
        const std::optional<std::string> before = Contents(save.target);
        ASSERT_EQ(Run(save.keys, "ZM2D30"), 0) << errors_;
        const std::optional<std::string> after = Contents(save.target);
        ASSERT_TRUE(after.has_value());
        ASSERT_NE(before, after);

        const size_t length = after->size();
        for (size_t point : {size_t{0}, size_t{1}, length / 2, length - 1, length}) {
            SCOPED_TRACE("killed after " + std::to_string(point) + " bytes");
            InstallSample();
            Prepare(save);
            Run(save.keys, "--dos-fault=kill:" + std::to_string(point) + " ZM2D30");
            const std::optional<std::string> now = Contents(save.target);
            EXPECT_TRUE(now == before || now == after);
            if (point < length) {
                EXPECT_EQ(now, before);
            }
            // The next start clears what the killed save left.
            ASSERT_EQ(Run("q", "ZM2D30"), 0) << errors_;
            EXPECT_EQ(Hidden(), std::vector<std::string>{});
        }

        if (*save.full) {
            InstallSample();
            Prepare(save);
            ASSERT_EQ(Run(save.full, "--dos-fault=full:0 ZM2D30"), 0) << errors_;
            EXPECT_EQ(Contents(save.target), before);
            const std::vector<std::string> rows = Rows("failed");
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
                return row.find(save.words) != std::string::npos;
            })) << "no \"" << save.words << "\" on the screen";
            EXPECT_EQ(Hidden(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace zemro::e2e
