// The C++ files of src/ and their text, for the checks that read the source tree.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zemro {

inline const std::filesystem::path kSourceFolder = std::filesystem::path(ZEMRO_SOURCE_DIR) / "src";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The .cpp and .h files under src/ as paths relative to it ("gph/draw_frame.cpp"), sorted.
inline std::vector<std::string> SourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceFolder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        files.push_back(std::filesystem::relative(entry.path(), kSourceFolder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace zemro
