// Numbered PNG screenshots of the monitor picture.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "pc/host/png.h"
#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr int kMaxNumber = 9999;

std::string& Folder() {
    static std::string folder = ".";
    return folder;
}

}  // namespace

// The first free number is claimed by creating the file exclusively, so two savers
// never pick the same name; the picture then replaces the empty file.
std::string SaveScreenshot(const std::string& folder) {
    const std::string base = folder.empty() ? "." : folder;
    for (int n = 1; n <= kMaxNumber; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/zemro-%04d.png", n);
        std::string path = base + name;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return "";
        }
        close(fd);
        std::string error;
        if (WritePng(path, Render(CurrentPicture()), error)) return path;
        unlink(path.c_str());
        return "";
    }
    return "";
}

void SetScreenshotFolder(const std::string& folder) { Folder() = folder.empty() ? "." : folder; }

const std::string& ScreenshotFolder() { return Folder(); }

}  // namespace pc
