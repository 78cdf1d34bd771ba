// A fresh DOS state per test: drive C: mapped to an empty temporary folder.
#pragma once

#include "pc/dos/dos.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

class DosTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        std::string pattern = (fs::temp_directory_path() / "dos-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top_ = pattern;
        drive_ = top_ / "C";
        fs::create_directory(drive_);
        ASSERT_EQ(pc::MapDrive('C', drive_), pc::kDosOk);
    }
    void TearDown() override {
        pc::ResetDos();
        std::error_code ec;
        fs::permissions(top_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(top_, ec);
    }

    // Host-side helpers, relative to the C: folder.
    void Put(const fs::path& relative, std::string_view bytes) {
        const fs::path path = drive_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Host(const fs::path& relative) const { return Slurp(drive_ / relative); }
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every host name in a folder, hidden ones included.
    std::set<std::string> HostNames(const fs::path& relative = {}) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(drive_ / relative))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    fs::path top_;    // the temporary folder; C: is its subfolder "C"
    fs::path drive_;  // host folder of C:
};
