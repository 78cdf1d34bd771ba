/*
 * Writes a tool's finished text either to the stream it is given or, as raw bytes, over a host
 * file, and turns a failure of either into a message.
 */
#include "hostcmd/output_file.h"

#include <cstdint>
#include <span>

#include "pc/dos/dos.h"
#include "pc/host/host_files.h"

namespace zemro::hostcmd {

bool WriteOutput(const std::string& path, const std::string& text, std::ostream& out,
                 std::string& error) {
    if (path.empty() || path == "-") {
        out << text << std::flush;
        // The flush comes first, so a write error held back by buffering shows in the stream state
        // here.
        if (!out) error = "cannot write to standard output";
        return static_cast<bool>(out);
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    const int failure = pc::ReplaceHostFile(path, bytes);
    if (failure != pc::kDosOk) error = path + ": " + pc::DosErrorText(failure);
    return failure == pc::kDosOk;
}

}  // namespace zemro::hostcmd
