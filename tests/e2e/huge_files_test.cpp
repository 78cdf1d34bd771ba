// Files far longer than their format, met by every reader of a bounded format: each
// says what it says of any damaged file of its kind and the run goes on, held to a 1 GiB
// address space and never holding more than a few megabytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

constexpr uint64_t kHugeBytes = uint64_t{4} << 30;
constexpr long kMostKiB = 64 * 1024;

using HugeFiles = ZemroRun;

// The first bytes of a file, as many as a year has.
std::string Head(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(730, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Makes `file` 4 GiB long without taking room: its first bytes `head` (or what the file
// held, when `keep`), the rest a hole.
void MakeHuge(const fs::path& file, const std::string& head, bool keep = false) {
    if (!keep) pc::testing::WriteWholeFile(file, head);
    fs::resize_file(file, kHugeBytes);
}

TEST_F(HugeFiles, EveryReaderSaysItsWordsAndGoesOn) {
    if (!LimitMemory(1024)) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    enum class Tool { Pc, Export, Plot, Site };
    // What becomes of the huge file: left as it was, saved over its start, or written anew.
    enum class Effect { None, SavedInPlace, Replaced };
    struct Case {
        const char* reader;
        const char* file;  // on C:, made huge
        std::string head;  // its first bytes; empty: what the installation put there
        Tool tool;
        std::string keys;     // for zemro-pc; the tool's arguments otherwise
        std::string command;  // zemro-pc's DOS command line
        int status;
        std::string dump;  // the dump (or "" for the tool's standard error) that says it
        std::string says;  // empty with a dump: it shows the graph
        Effect effect = Effect::None;
    };
    const std::string big = "C:\\BIG.DAT";
    const Case cases[] = {
        // Read as far as its fields go, as any damaged one; the exit writes it anew.
        {"initialization file", "ZEMRO/ZEMRO2D.INI", "", Tool::Pc, "<dump menu>q", "ZM2D30", 0,
         "menu", "MAIN MENU", Effect::Replaced},
        // The reading of the thirty years looks at the keyboard after each: the waits pass
        // there and the dump is taken on the screen that follows.
        {"monthly comparison", "ZEMRO/MNOQ1993.ZMS", "", Tool::Pc,
         "c<Enter>" + Repeated("<wait 1>", 40) + "<dump left> <Esc><Esc>q", "ZM2D30", 0, "left",
         "MNOQ1993.ZMS (4294967296 bytes)"},
        {"graph's year overlay", "ZEMRO/MNOQ1993.ZMS", "", Tool::Pc,
         "g<Enter><Enter>" + Repeated("<wait 1>", 10) + "<dump graph><Esc>Nq", "ZM2D30", 0, "graph",
         ""},
        {"Build a database.", "ZEMRO/MNOQ1992.ZMS", "", Tool::Pc,
         "b<Enter><Enter><dump graph><Esc>Nq", "ZM2D30", 0, "graph", ""},
        // Saved over the file's start in place; the file keeps its length (below).
        {"data-entry save", "ZEMRO/MNOQ1993.ZMS", "", Tool::Pc,
         "r<Enter>" + Repeated("<wait 1>", 10) + "<dump notice>x5<Enter><F1>Yx<Esc>q", "ZM2D30", 0,
         "notice", "NOTICE:- MNOQ1993.ZMS is 4294967296 bytes; 1993 has 365 days.  Press any key.",
         Effect::SavedInPlace},
        {"ZM2TO3's BASE.DAT", "OLD/JNCYBASE.DAT", "x", Tool::Pc,
         "ZM2TO3<Enter>Y <dump bases> EXIT<Enter>", "", 0, "bases", "FOUND NO ()BASE.DAT FILES."},
        {"TYPE", "BIG.DAT", "hello\x1a", Tool::Pc, "", "TYPE " + big, 0, "final", "hello"},
        {"COPY to NUL", "BIG.DAT", "x", Tool::Pc, "", "COPY " + big + " NUL", 0, "final",
         "1 File(s) copied"},
        {"COPY to PRN", "BIG.DAT", "x", Tool::Pc, "", "--lpt1=none COPY " + big + " PRN", 1,
         "final", "Write fault error writing device PRN"},
        {"zemro-export of a year", "ZEMRO/MNOQ1993.ZMS", "", Tool::Export, "MNOQ1993.ZMS", "", 1,
         "",
         "zemro-export: MNOQ1993.ZMS: damaged: 4294967296 bytes where a year of 365 days has 730"},
        {"zemro-export of a database", "ZEMRO/MNOQ00ZM.DBS", "", Tool::Export, "MNOQ00ZM.DBS", "",
         1, "",
         "zemro-export: MNOQ00ZM.DBS: damaged: the file is longer than a database of this program"},
        {"zemro-plot --year", "ZEMRO/MNOQ1993.ZMS", "", Tool::Plot, "MNOQ00ZM.DBS --year=1993", "",
         0, "", ""},
        {"zemro-site", "ZEMRO/MNOQ1993.ZMS", "", Tool::Site, "", "", 1, "",
         "zemro-site: MNOQ1993.ZMS: damaged: 4294967296 bytes where a year of 365 days has 730 "
         "(left out)"},
        // Too large for a state: the whole site is built again and the state written anew.
        {"zemro-site's state file", "SITE/.zemro-site", "x", Tool::Site, "", "", 0, "", "",
         Effect::Replaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        InstallSample();
        fs::create_directories((drive() / c.file).parent_path());
        MakeHuge(drive() / c.file, c.head, c.head.empty());
        const std::string before = Head(drive() / c.file);
        int status = 0;
        if (c.tool == Tool::Pc) {
            status = c.command.empty() ? Run(c.keys, "", 5, "C:\\OLD") : Run(c.keys, c.command);
        } else {
            std::vector<std::string> args = {"--data-dir=" + program().string()};
            std::istringstream words(c.keys);
            for (std::string word; words >> word;) args.push_back(word);
            if (c.tool == Tool::Plot)
                args.insert(args.end(), {"-o", (home_.path() / "plot.png").string()});
            if (c.tool == Tool::Site) args.insert(args.end(), {"-o", (drive() / "SITE").string()});
            const char* binary = c.tool == Tool::Export ? ZEMRO_EXPORT_BINARY
                                 : c.tool == Tool::Plot ? ZEMRO_PLOT_BINARY
                                                        : ZEMRO_SITE_BINARY;
            status = RunBinary(binary, args);
        }
        EXPECT_EQ(status, c.status) << errors_;
        EXPECT_LT(peakKiB_, kMostKiB);
        std::string said = errors_;
        if (!c.dump.empty()) {
            said.clear();
            for (const std::string& row : Rows(c.dump)) said += row + '\n';
        }
        if (c.says.empty() && !c.dump.empty()) EXPECT_TRUE(Graphics(c.dump)) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(fs::file_size(drive() / c.file) == kHugeBytes, c.effect != Effect::Replaced);
        EXPECT_EQ(Head(drive() / c.file) == before, c.effect == Effect::None);
        fs::remove_all(drive());
        fs::create_directories(drive());
    }
}

}  // namespace
}  // namespace zemro::e2e
