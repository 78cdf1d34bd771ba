/*
 * Replaces a host file through a ReplaceWriter, whose first error code ends the work and is
 * returned, and makes scratch folders that are deleted with their contents when their
 * ScratchFolder is destroyed.
 */
#include "pc/host_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "pc/dos_internal.h"

namespace pc {

namespace fs = std::filesystem;

int ReplaceHostFile(const fs::path& target, std::span<const uint8_t> bytes) {
    std::error_code ec;
    const fs::path whole = fs::absolute(target, ec);
    if (ec) return dosimpl::ErrnoToDos(ec.value());
    dosimpl::ReplaceWriter writer;
    if (const int error = writer.Begin(whole, dosimpl::ReplaceWriter::Place::Host)) return error;
    if (const int error = writer.Write(bytes.data(), bytes.size())) return error;
    return writer.Commit();
}

fs::path HostTemporaryFolder() {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : folder;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool ScratchFolder::Make(const fs::path& parent, std::string_view name) {
    dosimpl::RemoveLeftovers(parent, name, dosimpl::Leftover::Folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = parent / dosimpl::TemporaryName(name);
        // mkdir tests and claims the name in one step, so a name already taken gives EEXIST and
        // another try; any other error ends the search.
        if (::mkdir(folder.c_str(), 0700) == 0) {
            path_ = std::move(folder);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace pc
