// zemro-plot draws in a scratch folder of the host's temporary folder: a run removes what
// killed runs of the same tool left there, and leaves nothing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "hostcmd/plot_command.h"
#include "hostcmd_fixture.h"

namespace zemro {
namespace {

namespace fs = std::filesystem;

class ScratchFolderTest : public fixture::HostToolTest {
protected:
    void SetUp() override {
        if (const char* value = getenv("TMPDIR")) saved_ = value;
        fs::create_directory(temporary_);
        setenv("TMPDIR", temporary_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("TMPDIR", saved_->c_str(), 1);
        else unsetenv("TMPDIR");
    }
    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporary_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    const fs::path temporary_ = folder_ / "tmp";
    std::optional<std::string> saved_;
};

TEST_F(ScratchFolderTest, EachToolRemovesWhatItsKilledRunsLeft) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);

    const std::string database =
        (fs::path(ZEMRO_PC_BINARY).parent_path() / "sample" / "MNOQ00ZM.DBS").string();
    const struct {
        const char* name;
        fixture::HostFolder::ToolMain main;
        std::vector<std::string> words;
    } tools[] = {
        {"zemro-plot", hostcmd::PlotMain, {database, "-o", (folder_ / "plot.png").string()}},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        const fs::path killed =
            temporary_ / ("." + std::string(tool.name) + ".~" + std::to_string(gone) + "-1");
        fs::create_directory(killed);
        std::ofstream(killed / "ZEMRO2D.AGI") << "glyphs";
        const auto run = RunTool(tool.main, tool.words);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Left(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zemro
