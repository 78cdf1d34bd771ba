// What the launcher builds, on a copy of the working copy with a stand-in cmake: the
// set-up is the real one, and the build lists the real build system's commands for the
// target asked for (all of which a first run would run), so no test target can hide in
// a first run. Then the staleness check: an
// up-to-date build starts the tool without asking the build system, and an edited
// source file (but not a test's) builds again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../pc/child_process.h"

namespace {

namespace fs = std::filesystem;
using pc::testing::ReadWholeFile;

class LauncherBuild : public ::testing::Test {
protected:
    LauncherBuild() : scratch_("zemro-first-run") {
        fs::create_directories(tree());
        for (const auto& entry : fs::directory_iterator(ZEMRO_SOURCE_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("build", 0) == 0 || name == ".git" || name == "docs") continue;
            fs::copy(entry.path(), tree() / name,
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        }
        fs::create_directories(scratch_.path() / "bin");
        // The stand-in: cmake's set-up runs; a build lists the build system's commands
        // for its target as numbered steps and leaves stand-ins of the host tools and
        // the real checker.
        pc::testing::WriteWholeFile(
            scratch_.path() / "bin" / "cmake",
            "#!/bin/bash\n"
            "echo \"$*\" >> \"$CALLS\"\n"
            "if [[ $1 != --build ]]; then exec \"$REAL_CMAKE\" \"$@\"; fi\n"
            "\"$REAL_NINJA\" -C \"$2\" -t commands \"${@: -1}\" > \"$LISTING\"\n"
            "awk -v n=\"$(wc -l < \"$LISTING\")\" '{print \"[\" NR \"/\" n \"] \" $0}' \"$LISTING\"\n"
            "for tool in import export plot lpt2pdf site; do\n"
            "  printf '#!/bin/sh\\necho stand-in zemro-%s \"$@\"\\n' $tool > \"$2/zemro-$tool\"\n"
            "  chmod +x \"$2/zemro-$tool\"\n"
            "done\n"
            "cp \"$UPTODATE\" \"$2/zemro-uptodate\"\n");
        fs::permissions(scratch_.path() / "bin" / "cmake", fs::perms::owner_all);
    }

    fs::path tree() const { return scratch_.path() / "tree"; }
    std::string Calls() const { return ReadWholeFile(scratch_.path() / "calls.txt"); }
    std::string Listing() const { return ReadWholeFile(scratch_.path() / "listing.txt"); }

    // ./zemro import --help in the copy; its exit status, standard output in out_ and
    // standard error in errors_.
    int Launch(const std::string& tool = "import") {
        auto env = pc::testing::IsolatedEnvironment(scratch_.path() / "home");
        env.emplace_back("PATH", (scratch_.path() / "bin").string() + ":" + std::getenv("PATH"));
        env.emplace_back("CALLS", (scratch_.path() / "calls.txt").string());
        env.emplace_back("LISTING", (scratch_.path() / "listing.txt").string());
        env.emplace_back("UPTODATE", ZEMRO_UPTODATE_BINARY);
        env.emplace_back("REAL_CMAKE", ZEMRO_CMAKE_COMMAND);
        env.emplace_back("REAL_NINJA", ZEMRO_NINJA_COMMAND);
        pc::testing::ChildProcess child("bash", {(tree() / "zemro").string(), tool, "--help"}, env,
                                        scratch_.path() / "errors.txt",
                                        scratch_.path() / "out.txt");
        const int status = child.Wait();
        errors_ = ReadWholeFile(scratch_.path() / "errors.txt");
        out_ = ReadWholeFile(scratch_.path() / "out.txt");
        return status;
    }

    // Gives a file a time after the build's stamp.
    void Edit(const fs::path& file) const {
        fs::last_write_time(file, fs::last_write_time(tree() / "build" / "zemro-built.stamp") +
                                      std::chrono::seconds(2));
    }

    pc::testing::ScratchFolder scratch_;
    std::string out_, errors_;
};

TEST_F(LauncherBuild, AFirstRunBuildsTheProgramAndToolsOnlyAndSaysSo) {
    ASSERT_EQ(Launch(), 0) << errors_;
    EXPECT_EQ(out_, "stand-in zemro-import --help\n");
    const std::string listing = Listing();
    for (const char* built :
         {" -o zemro-pc ", " -o zemro-import ", " -o zemro-export ", " -o zemro-plot ",
          " -o zemro-lpt2pdf ", " -o zemro-uptodate ", "/zemro-distribution ", "ZM2DTUT.MAN"})
        EXPECT_NE(listing.find(built), std::string::npos) << built;
    for (const char* test : {"tests/", "zemro_tests", "pc_tests", "zemro-bench", "gtest", "bench/"})
        EXPECT_EQ(listing.find(test), std::string::npos) << test;
    // A line per stage, and the steps as they go.
    EXPECT_NE(errors_.find("zemro: setting up the build in build/"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("zemro: building the program and its tools in build/\n"),
              std::string::npos)
        << errors_;
    EXPECT_NE(errors_.find("zemro: step 1 of "), std::string::npos) << errors_;
    EXPECT_TRUE(fs::exists(tree() / "build" / "zemro-built.stamp"));
}

TEST_F(LauncherBuild, AnUpToDateBuildStartsTheToolWithoutTheBuildSystem) {
    ASSERT_EQ(Launch(), 0) << errors_;
    const std::string firstCalls = Calls();
    ASSERT_NE(firstCalls.find("--build"), std::string::npos) << firstCalls;

    for (const char* tool : {"import", "export", "plot", "lpt2pdf", "site"}) {
        SCOPED_TRACE(tool);
        ASSERT_EQ(Launch(tool), 0) << errors_;
        EXPECT_EQ(out_, std::string("stand-in zemro-") + tool + " --help\n");
        EXPECT_EQ(errors_, "");
        EXPECT_EQ(Calls(), firstCalls);  // cmake was not asked at all
    }

    Edit(tree() / "tests" / "hostcmd" / "import_test.cpp");  // the program is not built from it
    ASSERT_EQ(Launch(), 0) << errors_;
    EXPECT_EQ(Calls(), firstCalls);

    Edit(tree() / "src" / "hostcmd" / "import_command.cpp");
    ASSERT_EQ(Launch(), 0) << errors_;
    EXPECT_EQ(out_, "stand-in zemro-import --help\n");
    EXPECT_NE(Calls().find("--build", firstCalls.size()), std::string::npos) << Calls();

    // A file added to a source folder is a change too.
    ASSERT_EQ(Launch(), 0) << errors_;
    const std::string builtAgain = Calls();
    pc::testing::WriteWholeFile(tree() / "src" / "core" / "new_file.cpp", "");
    Edit(tree() / "src" / "core");
    ASSERT_EQ(Launch(), 0) << errors_;
    EXPECT_NE(Calls().find("--build", builtAgain.size()), std::string::npos) << Calls();
}

}  // namespace
