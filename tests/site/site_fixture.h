// zemro-site run in-process on a data folder the test fills: annual files from whole
// degrees, the sample's database under another code, and the site's files read back
// with their modification times.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../hostcmd/hostcmd_fixture.h"
#include "core/data_file_names.h"
#include "site/site_command.h"

namespace zemro::fixture {

// A file of the site: its bytes and its modification time in nanoseconds.
// The sample data the build makes: the locality MNOQ, 1964..1993, and its database.
inline std::filesystem::path SampleFolder() {
    return std::filesystem::path(ZEMRO_DIST_DIR).parent_path() / "sample";
}

struct SiteFileSeen {
    std::string bytes;
    int64_t modified = 0;
    bool operator==(const SiteFileSeen&) const = default;
};

class SiteTest : public HostToolTest {
protected:
    // A year whose every day has a low of `low` and a high 20 above, February 29 too.
    void PutYear(const std::string& code, int year, int low = 30) {
        PutDataFile(AnnualFileName(code, year), testing::AnnualYearBytes(year, [low](int) {
                        return std::pair{low, low + 20};
                    }));
    }
    // The sample locality's database, as a database of `code`.
    void PutSampleDatabase(const std::string& code, int number = 0) {
        PutDataFile(DatabaseFileName(code, number),
                    Bytes(SampleFolder() / DatabaseFileName("MNOQ", 0)));
    }
    ToolRun Site(std::vector<std::string> words = {}) {
        words.push_back(DataDir());
        words.push_back("-o");
        words.push_back(site_.string());
        return RunTool(site::SiteMain, words);
    }

    // Every file under the site's folder by its path from there.
    std::map<std::string, SiteFileSeen> SiteFiles() const { return FilesUnder(site_); }
    static std::map<std::string, SiteFileSeen> FilesUnder(const std::filesystem::path& folder) {
        std::map<std::string, SiteFileSeen> files;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            struct stat st {};
            stat(it->path().c_str(), &st);
            const auto bytes = Bytes(it->path());
            files[std::filesystem::relative(it->path(), folder).string()] = {
                std::string(bytes.begin(), bytes.end()),
                static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
        }
        return files;
    }
    std::string Page(const std::string& path) const {
        const auto bytes = Bytes(site_ / path);
        return std::string(bytes.begin(), bytes.end());
    }

    const std::filesystem::path site_ = folder_ / "site";
};

}  // namespace zemro::fixture
