// The state file zemro-site keeps in a site's folder, read back as the next run reads
// it: every path it yields names a file directly in its locality's folder, and what it
// writes reads back the same.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "site/site_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const zemro::site::SiteState state = zemro::site::ParseSiteState(text);
    for (const auto& [code, locality] : state.localities)
        for (const std::string& file : locality.files) {
            const std::filesystem::path path(file);
            const auto parts = std::distance(path.begin(), path.end());
            if (parts != 2 || *path.begin() != code || path.lexically_normal() != path ||
                path.filename().string()[0] == '.')
                std::abort();
        }
    const std::string written = zemro::site::SiteStateText(state);
    if (zemro::site::SiteStateText(zemro::site::ParseSiteState(written)) != written) std::abort();
    return 0;
}
