// What each host output does with the path it is given: a FIFO (with a reader) and a
// character device are written in place and stay what they are, a socket and a directory
// are refused with a one-line error and left alone, a link to a file has that file
// replaced, and "-" is standard output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e_fixture.h"

namespace zemro::e2e {
namespace {

using OutputTargets = ZemroRun;

enum class Target { Fifo, Device, Socket, Directory, Link, StandardOutput };

struct Output {
    const char* tool;
    std::string magic;  // how its bytes begin
    // Runs the tool with its output at `path`; the exit status.
    std::function<int(const std::string& path)> run;
};

// A socket bound at `path`, closed at the end.
class BoundSocket {
public:
    explicit BoundSocket(const fs::path& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() {
        if (fd_ >= 0) close(fd_);
    }
    bool bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

TEST_F(OutputTargets, EachHostOutputWritesInPlaceRefusesOrReplacesAsTheTargetAsks) {
    InstallSample();
    const std::string spool = (home_.path() / "spool.prn").string();
    pc::testing::WriteWholeFile(spool, "A PRINTED LINE\r\n\f");
    const std::vector<Output> outputs = {
        {"zemro-export", "date,",
         [this](const std::string& path) {
             return RunBinary(ZEMRO_EXPORT_BINARY,
                              {"--data-dir=" + program().string(), "MNOQ1993.ZMS", "-o", path});
         }},
        {"zemro-plot", "\x89PNG",
         [this](const std::string& path) {
             return RunBinary(ZEMRO_PLOT_BINARY,
                              {"--data-dir=" + program().string(), "MNOQ00ZM.DBS", "-o", path});
         }},
        {"zemro-lpt2pdf", "%PDF",
         [this, spool](const std::string& path) {
             return RunBinary(ZEMRO_LPT2PDF_BINARY, {spool, "-o", path});
         }},
        {"the pdf: sink", "%PDF",
         [this](const std::string& path) {
             pc::testing::WriteWholeFile(drive() / "LINE.TXT", "A PRINTED LINE\r\n\f");
             return Run("", "--lpt1=pdf:" + path + " COPY C:\\LINE.TXT PRN", 1, "C:\\");
         }},
    };
    const fs::path place = home_.path() / "out";
    for (const Output& output : outputs) {
        for (const Target target : {Target::Fifo, Target::Device, Target::Socket, Target::Directory,
                                    Target::Link, Target::StandardOutput}) {
            SCOPED_TRACE(std::string(output.tool) + ", target " +
                         std::to_string(static_cast<int>(target)));
            fs::remove_all(place);
            fs::create_directories(place);
            const fs::path path = place / "target";
            const fs::path file = place / "file";
            std::optional<BoundSocket> socket;
            int reader = -1;
            switch (target) {
                case Target::Fifo:
                    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                    // The test is its reader, from before the output opens it: the pipe is made
                    // large enough to hold all of an output, which is taken out afterwards.
                    reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
                    ASSERT_GE(reader, 0);
                    ASSERT_GE(fcntl(reader, F_SETPIPE_SZ, 1 << 20), 1 << 20);
                    break;
                case Target::Device:
                    // A character device of the kind of /dev/null, made here.
                    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                        GTEST_SKIP() << "no character device can be made here";
                    }
                    break;
                case Target::Socket:
                    socket.emplace(path);
                    ASSERT_TRUE(socket->bound());
                    break;
                case Target::Directory: fs::create_directory(path); break;
                case Target::Link:
                    pc::testing::WriteWholeFile(file, "old");
                    fs::create_symlink(file, path);
                    break;
                case Target::StandardOutput: break;
            }
            const bool standardOutput = target == Target::StandardOutput;
            const bool pdfSink = std::string(output.tool) == "the pdf: sink";
            if (standardOutput && pdfSink) continue;  // the PC's own standard output is its screen
            const int status = output.run(standardOutput ? "-" : path.string());
            const bool refused = target == Target::Socket || target == Target::Directory;
            // The pdf: sink says a job it could not write on the PC's screen; the PC goes on.
            if (!pdfSink) {
                EXPECT_EQ(status, refused ? 1 : 0) << errors_;
            }
            if (refused && !pdfSink) {
                EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 1) << errors_;
                EXPECT_NE(errors_.find(path.string() + ": "), std::string::npos) << errors_;
            }
            const auto kind = fs::symlink_status(path).type();
            std::string piped;
            if (reader >= 0) {
                char chunk[4096];
                for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;)
                    piped.append(chunk, static_cast<size_t>(n));
                close(reader);
            }

            switch (target) {
                case Target::Fifo:
                    EXPECT_EQ(kind, fs::file_type::fifo);
                    EXPECT_EQ(piped.rfind(output.magic, 0), 0u);
                    break;
                case Target::Device: EXPECT_EQ(kind, fs::file_type::character); break;
                case Target::Socket: EXPECT_EQ(kind, fs::file_type::socket); break;
                case Target::Directory:
                    EXPECT_EQ(kind, fs::file_type::directory);
                    EXPECT_TRUE(fs::is_empty(path));
                    break;
                case Target::Link:
                    EXPECT_EQ(kind, fs::file_type::symlink);
                    EXPECT_EQ(pc::testing::ReadWholeFile(file).rfind(output.magic, 0), 0u);
                    break;
                case Target::StandardOutput:
                    EXPECT_EQ(output_.rfind(output.magic, 0), 0u);
                    EXPECT_FALSE(fs::exists(place / "-"));
                    break;
            }
            // Nothing was made beside the target: no temporary file, no second job's file.
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(place))
                names.push_back(entry.path().filename().string());
            for (const std::string& name : names)
                EXPECT_TRUE(name == "target" || name == "file") << name;
        }
    }
}

}  // namespace
}  // namespace zemro::e2e
