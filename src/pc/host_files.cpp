#include "pc/host_files.h"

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

}  // namespace pc
