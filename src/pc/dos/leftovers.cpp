// The hidden names of files and folders that stand in for a while (a replacement's new
// file, a host tool's scratch folder), and the removal of those a killed process left.
#include "pc/dos/dos_internal.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace pc::dosimpl {
namespace fs = std::filesystem;

namespace {

std::string TemporaryPrefix(std::string_view name) { return "." + std::string(name) + ".~"; }

// The process id in a name of the pattern (with any target name), or 0.
pid_t OwnerOfTemporary(std::string_view name) {
    if (name.size() < 5 || name[0] != '.') return 0;
    const size_t mark = name.rfind(".~");
    if (mark == std::string_view::npos || mark < 2) return 0;
    std::string_view rest = name.substr(mark + 2);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return 0;
    unsigned counter = 0;
    auto [end2, ec2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
    if (ec2 != std::errc() || end2 != rest.data() + rest.size()) return 0;
    return pid;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// The name a temporary file of the pattern stands in for: ".NAME.~PID-N" gives NAME.
std::string TargetOfTemporary(std::string_view entry) {
    return std::string(entry.substr(1, entry.rfind(".~") - 1));
}

// Folders this process has looked through for leftover files, by their host path, with
// the leftovers found there by the name they stand in for. A folder is looked through
// once: replacing many files in a folder of many does not list it again for each.
std::map<std::string, std::map<std::string, std::vector<std::string>>>& ScannedFolders() {
    static std::map<std::string, std::map<std::string, std::vector<std::string>>> folders;
    return folders;
}

// Whether a leftover of that kind is ours to remove: a plain file, or a folder (never a
// link) of this user, which may sit in a folder shared with others.
bool OfKind(const fs::path& path, Leftover kind) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (kind == Leftover::File) return S_ISREG(st.st_mode);
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

}  // namespace

std::string TemporaryName(std::string_view name) {
    static unsigned counter = 0;
    return TemporaryPrefix(name) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

int RemoveLeftovers(const fs::path& folder, std::string_view name, Leftover kind) {
    // The files of one name in a folder already looked through: only those it had.
    std::map<std::string, std::vector<std::string>>* known = nullptr;
    if (kind == Leftover::File && !name.empty()) {
        auto scanned = ScannedFolders().find(folder.string());
        if (scanned != ScannedFolders().end()) known = &scanned->second;
    }
    if (known != nullptr) {
        const auto own = known->find(std::string(name));
        if (own == known->end()) return 0;
        int removed = 0;
        for (const std::string& entry : own->second) {
            const fs::path path = folder / entry;
            if (OfKind(path, kind) && ProcessIsGone(OwnerOfTemporary(entry)) &&
                ::unlink(path.c_str()) == 0)
                ++removed;
        }
        known->erase(own);
        return removed;
    }

    // The folder is looked through once; the leftover files of other names in it are
    // remembered for their own replacements.
    std::map<std::string, std::vector<std::string>> others;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const pid_t owner = OwnerOfTemporary(entry);
        if (owner == 0) continue;
        if (!name.empty() && entry.rfind(TemporaryPrefix(name), 0) != 0) {
            if (kind == Leftover::File) others[TargetOfTemporary(entry)].push_back(entry);
            continue;
        }
        if (!OfKind(it->path(), kind) || !ProcessIsGone(owner)) continue;
        std::error_code removal;
        if (kind == Leftover::File ? ::unlink(it->path().c_str()) == 0
                                   : fs::remove_all(it->path(), removal) > 0)
            ++removed;
    }
    if (kind == Leftover::File && !ec) ScannedFolders()[folder.string()] = std::move(others);
    return removed;
}

void ForgetScannedFolders() { ScannedFolders().clear(); }

}  // namespace pc::dosimpl
