// What every fuzz target shares: drive C: on a scratch folder of its own, mapped once,
// and the input written there as a file for the reader under test to open through DOS.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pc/dos/dos.h"

namespace zemro::fuzz {

class FuzzDrive {
public:
    FuzzDrive() {
        // In memory where there is such a folder: a file rewritten at every run would
        // otherwise wait on the disk each time.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zemro-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        if (pc::MapDrive('C', folder_) != pc::kDosOk) std::abort();
        pc::SetCurrentDrive('C');
    }
    ~FuzzDrive() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Writes the input as C:\<name> and gives its DOS path.
    std::string Put(const char* name, const uint8_t* data, size_t size) const {
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return std::string("C:\\") + name;
    }

    // The host path of a file written there, for readers that open host files.
    std::string HostPath(const char* name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

// The one drive of the process.
inline const FuzzDrive& Drive() {
    static const FuzzDrive drive;
    return drive;
}

}  // namespace zemro::fuzz
