// A year printed through a real print queue: a cupsd of the test's own (its own
// configuration folder, spool and socket in the test's folder) with a raw queue whose
// device writes each job to a file there, and the facility printing through
// --lpt1=cups:QUEUE with the system's real lp. The PDF that arrives has the pages of the
// same year printed to a pdf: file. Skipped, saying why, only where cupsd cannot start.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "../support/pdf_text.h"
#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

constexpr const char* kQueue = "zemro";
constexpr int kWaitMs = 30000;  // for cupsd to start and for a job to arrive

// Waits until `folder` holds a file `name`, by inotify (no polling); false at the deadline.
bool WaitForFile(const fs::path& folder, const std::string& name, int timeoutMs) {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0) return false;
    inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool found = fs::exists(folder / name);
    while (!found) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{watch, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char events[4096];
        if (read(watch, events, sizeof events) <= 0) break;
        found = fs::exists(folder / name);
    }
    close(watch);
    return found;
}

// A cupsd of the test's own in `root`: cupsd.conf and cups-files.conf there, its spool,
// cache, state and logs below it, its socket root/cups.sock, and a ServerBin whose
// backends are one of the test's: "zemrofile:PATH" writes the job to PATH (whole: under
// another name first) and its title beside it as PATH.title. The daemon ends with the
// test (and with the test's process, should that die first).
class PrivateCups {
public:
    explicit PrivateCups(const fs::path& root) : root_(root) {}
    ~PrivateCups() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    fs::path socket() const { return root_ / "cups.sock"; }
    std::string Log() const { return pc::testing::ReadWholeFile(root_ / "log" / "error_log"); }

    // Starts cupsd; false with `why` when it cannot start.
    bool Start(std::string& why) {
        const fs::path cupsd = "/usr/sbin/cupsd";
        if (!fs::exists(cupsd)) {
            why = "cupsd is not installed (Debian package cups)";
            return false;
        }
        for (const char* folder :
             {"spool", "cache", "state", "log", "tmp", "ppd", "serverbin/backend"})
            fs::create_directories(root_ / folder);
        // The system's filters and helper programs; the backends are the test's own.
        for (const auto& entry : fs::directory_iterator("/usr/lib/cups"))
            if (entry.path().filename() != "backend")
                fs::create_directory_symlink(entry.path(),
                                             root_ / "serverbin" / entry.path().filename());
        const fs::path backend = root_ / "serverbin" / "backend" / "zemrofile";
        pc::testing::WriteWholeFile(
            backend,
            "#!/bin/sh\n"
            "# Without arguments cupsd asks which devices there are: none to list.\n"
            "[ $# -ge 5 ] || exit 0\n"
            "out=\"${DEVICE_URI#zemrofile:}\"\n"
            "printf '%s\\n' \"$3\" > \"$out.title\"\n"
            "cat ${6:+\"$6\"} > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        // Owner-only: cupsd runs such a backend as the daemon's own user.
        fs::permissions(backend, fs::perms::owner_read | fs::perms::owner_exec);
        pc::testing::WriteWholeFile(
            root_ / "cupsd.conf",
            "Listen " + socket().string() +
                "\n"
                "Browsing No\nWebInterface No\nLogLevel info\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
        pc::testing::WriteWholeFile(
            root_ / "cups-files.conf",
            "ServerRoot " + root_.string() + "\nServerBin " + (root_ / "serverbin").string() +
                "\nRequestRoot " + (root_ / "spool").string() + "\nCacheDir " +
                (root_ / "cache").string() + "\nStateDir " + (root_ / "state").string() +
                "\nTempDir " + (root_ / "tmp").string() + "\nAccessLog " +
                (root_ / "log" / "access_log").string() + "\nErrorLog " +
                (root_ / "log" / "error_log").string() + "\nPageLog " +
                (root_ / "log" / "page_log").string() + "\n");
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execl(cupsd.c_str(), "cupsd", "-f", "-c", (root_ / "cupsd.conf").c_str(), "-s",
                  (root_ / "cups-files.conf").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0 || !WaitForFile(root_, "cups.sock", kWaitMs) ||
            waitpid(pid_, nullptr, WNOHANG) != 0) {
            why = "cupsd did not start: " + Log();
            return false;
        }
        return true;
    }

private:
    fs::path root_;
    pid_t pid_ = -1;
};

class PrintQueueRun : public ZemroRun {
protected:
    PrintQueueRun() : cups_(home_.path() / "cups") {
        fs::create_directories(home_.path() / "cups");
        fs::create_directories(jobs());
    }
    ~PrintQueueRun() override {
        if (server_) setenv("CUPS_SERVER", server_->c_str(), 1);
        else unsetenv("CUPS_SERVER");
    }

    fs::path jobs() const { return home_.path() / "jobs"; }

    // Runs a cups command line against the test's cupsd; its exit status.
    int Cups(const std::string& command) const {
        return std::system(
            ("CUPS_SERVER='" + cups_.socket().string() + "' " + command + " >/dev/null 2>&1")
                .c_str());
    }

    PrivateCups cups_;
    std::optional<std::string> server_ =
        getenv("CUPS_SERVER") ? std::optional<std::string>(getenv("CUPS_SERVER")) : std::nullopt;
};

TEST_F(PrintQueueRun, AYearPrintedThroughARealQueueArrivesAsItsPdf) {
    std::string why;
    if (!cups_.Start(why)) GTEST_SKIP() << why;
    const fs::path arrived = jobs() / "job.pdf";
    ASSERT_EQ(
        Cups(std::string("lpadmin -p ") + kQueue + " -E -m raw -v zemrofile:" + arrived.string()),
        0)
        << cups_.Log();

    InstallSample();
    // The year picker's year, F10, P to print, Y that the printer is ready.
    const std::string keys = "r<Enter><F10>PY<wait 2><Esc>q";
    const fs::path direct = home_.path() / "direct.pdf";
    ASSERT_EQ(Run(keys, "--lpt1=pdf:" + direct.string() + " ZM2D30"), 0) << errors_;
    setenv("CUPS_SERVER", cups_.socket().c_str(), 1);
    ASSERT_EQ(Run(keys, std::string("--lpt1=cups:") + kQueue + " ZM2D30"), 0) << errors_;

    ASSERT_TRUE(WaitForFile(jobs(), "job.pdf", kWaitMs)) << cups_.Log();
    EXPECT_EQ(pc::testing::ReadWholeFile(jobs() / "job.pdf.title"), "ZEMRO LPT1\n");
    EXPECT_EQ(pc::testing::ReadWholeFile(arrived).rfind("%PDF-", 0), 0u);
    const int pages = testing::PdfPageCount(direct);
    ASSERT_GT(pages, 0);
    ASSERT_EQ(testing::PdfPageCount(arrived), pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(testing::PdfPageText(arrived, page), testing::PdfPageText(direct, page));
    }
    const auto first = testing::PdfPageText(arrived, 1);
    bool year = false;
    for (const std::string& line : first) year |= line.find("1993") != std::string::npos;
    EXPECT_TRUE(year) << "the first page names the year printed";
}

}  // namespace
}  // namespace zemro::e2e
