// Files on a drive are opened, made, renamed and removed from the drive's folder in steps
// that cannot leave it, even while another process swaps a folder on the way for a link
// to an outside folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "dos_fixture.h"
#include "pc/dos/dos_internal.h"

namespace pc {
namespace {

class DosBeneath : public DosTest {
protected:
    void TearDown() override {
        dosimpl::UseOpenat2(true);
        DosTest::TearDown();
    }
};

TEST_F(DosBeneath, PathsThatLeaveTheFolderAreRefusedBothWays) {
    fs::create_directory(top_ / "outside");
    std::ofstream(top_ / "outside" / "F.TXT") << "outside";
    std::ofstream(top_ / "secret.txt") << "secret";
    Put("SUB/DEEP/F.TXT", "inside");
    fs::create_directory_symlink(top_ / "outside", drive_ / "OUT");  // a folder outside
    fs::create_symlink(top_ / "secret.txt", drive_ / "END.TXT");     // a file outside
    fs::create_directory_symlink("SUB/DEEP", drive_ / "DEEPLINK");   // inside
    const fs::path root = fs::canonical(drive_);
    const struct {
        const char* what;
        const char* path;
    } refused[] = {
        {"a link to an outside folder in the middle", "OUT/F.TXT"},
        {"a link to an outside file at the end", "END.TXT"},
        {"\"..\" after a link, above the folder", "DEEPLINK/../../../secret.txt"},
        {"\"..\" above the folder", "SUB/../../secret.txt"},
        {"an absolute path", "/etc/passwd"},
    };
    for (const bool openat2 : {true, false}) {
        dosimpl::UseOpenat2(openat2);
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(c.what) +
                         (openat2 ? " (openat2)" : " (one component at a time)"));
            for (const int flags : {O_RDONLY, O_WRONLY | O_CREAT}) {
                const int fd = dosimpl::OpenBeneath(root, root / c.path, flags, 0666);
                EXPECT_LT(fd, 0);
                if (fd >= 0) ::close(fd);
            }
            std::string name;
            const int folder = dosimpl::OpenParentBeneath(root, root / c.path / "NEW.TXT", name);
            EXPECT_LT(folder, 0);
            if (folder >= 0) ::close(folder);
        }
        const int fd = dosimpl::OpenBeneath(root, root / "SUB/DEEP/F.TXT", O_RDONLY, 0);
        EXPECT_GE(fd, 0) << "a plain path inside";
        if (fd >= 0) ::close(fd);
    }
    EXPECT_EQ(Slurp(top_ / "secret.txt"), "secret");
    EXPECT_EQ(Slurp(top_ / "outside" / "F.TXT"), "outside");
    EXPECT_EQ(HostNames("../outside"), (std::set<std::string>{"F.TXT"}));
}

// The race: a child swaps C:\SUB between a folder and a link to an outside folder as fast
// as it can while the PC creates, writes, renames and deletes files in it. Not one file
// may appear outside.
TEST_F(DosBeneath, AFolderSwappedForALinkNeverLeadsOutside) {
    fs::create_directory(top_ / "outside");
    fs::create_directory(drive_ / "SUB");
    fs::create_directory_symlink(top_ / "outside", drive_ / "SWAP");
    const pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        const std::string a = (drive_ / "SUB").string(), b = (drive_ / "SWAP").string();
        for (;;) ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    }
    int made = 0;
    for (int round = 0; round < 8000; ++round) {
        ReplaceFile("C:\\SUB\\F.TXT", Bytes("replaced"));
        int handle = 0;
        if (OpenFile("C:\\SUB\\G.TXT", OpenMode::Output, handle) == kDosOk) {
            WriteFile(handle, "g", 1);
            CloseFile(handle);
            ++made;
        }
        RenameFile("C:\\SUB\\G.TXT", "C:\\SUB\\H.TXT");
        DeleteFile("C:\\SUB\\H.TXT");
        MakeDirectory("C:\\SUB\\D");
        RemoveDirectory("C:\\SUB\\D");
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    EXPECT_GT(made, 0) << "the PC never got to write";
    EXPECT_EQ(HostNames("../outside"), std::set<std::string>{});
}

}  // namespace
}  // namespace pc
