// The build's libraries link what the layer table of src/README.md allows, no more and
// no less: each folder's library the libraries of the folders in its row, and the
// programs directly in src/ together those of the src/ row. CMake writes what each
// target links to folder_links.txt ("core: zemro_pc_machine;zemro_pc_dos", the src/ row
// as ": ...").
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "layer_table.h"
#include "source_tree.h"

namespace zemro {
namespace {

std::string LibraryOf(std::string folder) {
    std::replace(folder.begin(), folder.end(), '/', '_');
    return "zemro_" + folder;
}

TEST(FolderLinks, TheLibrariesLinkWhatTheTableAllows) {
    const LayerTable table = ReadLayerTable(ReadText(kSourceFolder / "README.md"));
    ASSERT_FALSE(table.empty());
    std::map<std::string, std::string> folderOf;  // library -> folder
    for (const auto& [folder, allowed] : table) {
        if (!folder.empty()) folderOf[LibraryOf(folder)] = folder;
    }
    const std::string links =
        ReadText(std::filesystem::path(ZEMRO_BINARY_DIR) / "folder_links.txt");
    ASSERT_FALSE(links.empty()) << "folder_links.txt was not written";
    std::set<std::string> seen;
    std::istringstream lines(links);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        const std::string folder = line.substr(0, colon);
        seen.insert(folder);
        std::set<std::string> linked;
        std::istringstream items(line.substr(colon + 2));
        for (std::string item; std::getline(items, item, ';');) {
            if (item.rfind("zemro_", 0) != 0) continue;  // system libraries
            const auto known = folderOf.find(item);
            EXPECT_NE(known, folderOf.end())
                << folder << " links " << item << ", a folder without a row";
            if (known != folderOf.end()) linked.insert(known->second);
        }
        ASSERT_TRUE(table.count(folder)) << "a library for " << folder << "/, which has no row";
        EXPECT_EQ(linked, table.at(folder))
            << "the links of " << (folder.empty() ? "src" : folder) << "/";
    }
    for (const auto& [folder, allowed] : table)
        EXPECT_TRUE(seen.count(folder)) << folder << "/ has no library";
}

}  // namespace
}  // namespace zemro
