#include "hostcmd/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zemro::hostcmd {

bool WriteOutput(const std::string& path, const std::string& text, std::ostream& out, std::string& error) {
    if (path.empty() || path == "-") {
        out << text << std::flush;
        if (!out) error = "cannot write to standard output";
        return static_cast<bool>(out);
    }
    namespace fs = std::filesystem;
    const fs::path target = fs::absolute(path);
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool whole = written == text.size() && fsync(fd) == 0;
    const int savedErrno = errno;
    fchmod(fd, 0644);
    close(fd);
    if (!whole || std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = path + ": " + std::strerror(whole ? errno : savedErrno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace zemro::hostcmd
