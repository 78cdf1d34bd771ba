// Every #include "folder/..." under src/ must follow an edge of the layer table in
// src/README.md: a file in folder A may include its own folder and the folders the
// table lists for A, nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layer_table.h"
#include "source_tree.h"

namespace zemro {
namespace {

TEST(IncludeLayers, TheTableIsReadable) {
    const LayerTable table = ReadLayerTable(ReadText(kSourceFolder / "README.md"));
    ASSERT_FALSE(table.empty()) << "no layer table found in src/README.md";
    // Every folder the table names as an edge has its own row, and every file of src/
    // lies in a row's folder.
    for (const auto& [folder, allowed] : table) {
        for (const std::string& to : allowed)
            EXPECT_TRUE(table.count(to)) << folder << " -> " << to;
    }
    for (const std::string& file : SourceFiles()) EXPECT_TRUE(TableFolder(file, table)) << file;
}

TEST(IncludeLayers, EveryIncludeFollowsTheTable) {
    const LayerTable table = ReadLayerTable(ReadText(kSourceFolder / "README.md"));
    std::vector<std::string> faults;
    for (const std::string& file : SourceFiles()) {
        for (const std::string& fault : IncludeFaults(file, ReadText(kSourceFolder / file), table))
            faults.push_back(fault);
    }
    std::string report;
    for (const std::string& fault : faults) report += "  " + fault + "\n";
    EXPECT_TRUE(faults.empty()) << "includes against the layer table in src/README.md:\n" << report;
}

TEST(IncludeLayers, AWrongIncludeIsFound) {
    const LayerTable table = {
        {"core", {"pc"}}, {"pc", {}}, {"util", {"core", "pc"}}, {"", {"core"}}};
    struct Case {
        const char* file;
        const char* text;
        std::size_t faults;
    };
    const Case cases[] = {
        {"core/a.cpp", "#include \"core/b.h\"\n#include \"pc/dos.h\"\n#include <string>\n", 0},
        {"core/a.cpp", "#include \"util/boxes.h\"\n", 1},
        {"core/a.cpp", "  #  include   \"util/boxes.h\"  // spaced\n", 1},
        {"pc/frontends/tty/x.cpp", "#include \"pc/machine.h\"\n#include \"core/settings.h\"\n", 1},
        {"util/a.h", "#include \"gph/graph_model.h\"\n#include \"elic/pickers.h\"\n", 2},
        {"main.cpp", "#include \"core/settings.h\"\n#include \"util/boxes.h\"\n", 1},
        {"core/a.cpp", "// #include \"util/boxes.h\" in a comment line is not an include\n", 0},
        {"core/a.cpp", "#include \"beside.h\"\n#include \"../util/boxes.h\"\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        EXPECT_EQ(IncludeFaults(c.file, c.text, table).size(), c.faults);
    }
}

// Rooms below a folder are rows of their own: an include between two of them follows
// their edges, not the folder they share.
TEST(IncludeLayers, ARoomFollowsItsOwnRow) {
    const LayerTable table = {{"pc/machine", {}}, {"pc/dos", {"pc/machine"}}, {"core", {"pc/dos"}}};
    struct Case {
        const char* file;
        const char* text;
        std::size_t faults;
    };
    const Case cases[] = {
        {"pc/dos/files.cpp", "#include \"pc/machine/clock.h\"\n#include \"pc/dos/dos.h\"\n", 0},
        {"pc/machine/clock.cpp", "#include \"pc/dos/dos.h\"\n", 1},
        {"core/a.cpp", "#include \"pc/dos/dos.h\"\n#include \"pc/machine/clock.h\"\n", 1},
        {"pc/a.cpp", "#include \"beside.h\"\n", 1},  // pc/ itself has no row
        {"core/a.cpp", "#include \"pc/other/x.h\"\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        EXPECT_EQ(IncludeFaults(c.file, c.text, table).size(), c.faults);
    }
}

}  // namespace
}  // namespace zemro
