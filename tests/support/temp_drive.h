// A scratch host folder for one test, and the same folder mapped as a DOS drive; both
// are removed with everything in them when the test ends.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "pc/dos/dos.h"

namespace zemro::testing {

// A fresh folder under the system's temporary folder, named prefix-XXXXXX. Write
// permission is given back before it is removed, so a test may make it read-only.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Host-side file access, relative to the folder.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

// A temporary folder mapped as a drive of the machine (C: unless told). The machine's
// DOS layer is reset when the drive goes, so no handle outlives its folder.
class TempDrive : public TempFolder {
public:
    explicit TempDrive(const std::string& prefix, char letter = 'C') : TempFolder(prefix) {
        if (pc::MapDrive(letter, path()) != pc::kDosOk)
            throw std::runtime_error("cannot map the temporary drive");
    }
    ~TempDrive() { pc::ResetDos(); }
};

}  // namespace zemro::testing
