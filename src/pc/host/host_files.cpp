#include "pc/host/host_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "pc/dos/dos_internal.h"

namespace pc {

namespace fs = std::filesystem;

HostFileWriter::HostFileWriter() : writer_(std::make_unique<dosimpl::ReplaceWriter>()) {}

HostFileWriter::~HostFileWriter() = default;

int HostFileWriter::Begin(const fs::path& target) {
    std::error_code ec;
    const fs::path whole = fs::absolute(target, ec);
    error_ = ec ? dosimpl::ErrnoToDos(ec.value()) : writer_->Begin(whole, dosimpl::ReplaceWriter::Place::Host);
    return error_;
}

int HostFileWriter::Write(std::string_view bytes) {
    if (error_ == 0) error_ = writer_->Write(bytes.data(), bytes.size());
    return error_;
}

int HostFileWriter::Commit() {
    if (error_ == 0) error_ = writer_->Commit();
    return error_;
}

int ReplaceHostFile(const fs::path& target, std::span<const uint8_t> bytes) {
    HostFileWriter writer;
    writer.Begin(target);
    writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return writer.Commit();
}

fs::path HostTemporaryFolder() {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : folder;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool ScratchFolder::Make(const fs::path& parent, std::string_view name) {
    dosimpl::RemoveLeftovers(parent, name, dosimpl::Leftover::Folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = parent / dosimpl::TemporaryName(name);
        if (::mkdir(folder.c_str(), 0700) == 0) {
            path_ = std::move(folder);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace pc
