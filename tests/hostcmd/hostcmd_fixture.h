// Host tools run in-process on files made by the test: a temporary folder with the
// input files and an empty data folder, the tool's output and status captured.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../support/annual_bytes.h"
#include "../support/temp_drive.h"
#include "pc/dos/dos.h"

namespace zemro::fixture {

struct ToolRun {
    int status = -1;
    std::string out, err;
};

// A temporary folder with an empty data folder in it, removed afterwards.
struct HostFolder {
    HostFolder() { std::filesystem::create_directory(data_); }
    ~HostFolder() { pc::ResetDos(); }

    // Writes a file of the test folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }
    std::string WriteGzip(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        gzFile file = gzopen(path.c_str(), "wb");
        gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
        gzclose(file);
        return path;
    }
    static std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<uint8_t> DataFile(const std::string& name) const { return Bytes(data_ / name); }
    void PutDataFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(data_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> DataNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    using ToolMain = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&, bool);
    static ToolRun RunTool(ToolMain main, const std::vector<std::string>& words) {
        std::ostringstream out, err;
        ToolRun run;
        run.status = main(words, out, err, false);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    std::string DataDir() const { return "--data-dir=" + data_.string(); }

    zemro::testing::TempFolder temp_{"zemro-host"};
    const std::filesystem::path folder_ = temp_.path();
    const std::filesystem::path data_ = folder_ / "data";
};

class HostToolTest : public ::testing::Test, public HostFolder {};

using testing::AnnualBytes;

}  // namespace zemro::fixture
