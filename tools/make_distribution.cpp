// Makes the distribution folder (drive A:) from the table of its files: the program
// files of the built-in programs, the preferences sample, the graphics character file,
// and the self-unpacking archive of the MNOQ sample data. The documents are written
// there by the manuscript writer. Files that are not in the table (left by earlier
// builds) are removed.
//
//   make_distribution SAMPLE_FOLDER DIST_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "gph/glyph_table.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/graphics.h"
#include "stup/distribution.h"

namespace {

namespace fs = std::filesystem;
using namespace zemro;

bool Fail(const std::string& what, int error) {
    std::fprintf(stderr, "make_distribution: %s: %s\n", what.c_str(),
                 pc::DosErrorText(error).c_str());
    return false;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    const int error = pc::ReplaceFile(
        path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return error == pc::kDosOk || Fail(path, error);
}

bool ReadBytes(const std::string& path, std::string& bytes) {
    std::vector<uint8_t> data;
    const int error = pc::ReadWholeFile(path, data);
    bytes.assign(data.begin(), data.end());
    return error == pc::kDosOk || Fail(path, error);
}

// Every MNOQ file of the sample data, by name, with the one whose appearance tells
// setup that the unpacking worked written last.
bool SampleArchive(std::string& archive) {
    std::vector<pc::DirEntry> entries;
    if (const int error = pc::ListFiles("S:\\MNOQ*.*", entries)) return Fail("S:\\MNOQ*.*", error);
    std::stable_partition(entries.begin(), entries.end(),
                          [](const pc::DirEntry& entry) { return entry.name != kSampleLastFile; });
    if (entries.empty() || entries.back().name != kSampleLastFile)
        return Fail(std::string(kSampleLastFile), pc::kFileNotFound);
    std::vector<pc::ArchiveEntry> files;
    for (const pc::DirEntry& entry : entries) {
        pc::ArchiveEntry file{entry.name, ""};
        if (!ReadBytes("S:\\" + entry.name, file.bytes)) return false;
        files.push_back(std::move(file));
    }
    archive = pc::MakeArchive(files);
    return true;
}

bool MakeFile(const DistributionFile& file) {
    const std::string target = "A:\\" + std::string(file.name);
    switch (file.source) {
        case DistributionSource::Program:
            return WriteBytes(target, pc::ProgramFileContents(file.program));
        case DistributionSource::SampleData: {
            std::string bytes;
            return ReadBytes("S:\\" + std::string(file.name), bytes) && WriteBytes(target, bytes);
        }
        case DistributionSource::GlyphFile: {
            const int error = CreateGlyphFile(target);
            return error == pc::kDosOk || Fail(target, error);
        }
        case DistributionSource::Document: return true;
        case DistributionSource::SampleArchive: {
            std::string archive;
            return SampleArchive(archive) && WriteBytes(target, archive);
        }
    }
    return false;
}

// Removes what earlier builds left that the table no longer names.
void RemoveStrayFiles() {
    std::vector<pc::DirEntry> entries;
    pc::ListFiles("A:\\*.*", entries);
    for (const pc::DirEntry& entry : entries) {
        const bool listed =
            std::any_of(std::begin(kDistribution), std::end(kDistribution),
                        [&](const DistributionFile& file) { return file.name == entry.name; });
        if (!listed) pc::DeleteFile("A:\\" + entry.name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_distribution SAMPLE_FOLDER DIST_FOLDER\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(argv[2], ec);
    if (pc::MapDrive('S', argv[1], true) != pc::kDosOk ||
        pc::MapDrive('A', argv[2]) != pc::kDosOk) {
        std::fprintf(stderr, "make_distribution: cannot use the folders %s and %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    pc::SetScreenMode(pc::kModeEga640x350);
    RemoveStrayFiles();
    for (const DistributionFile& file : kDistribution) {
        if (!MakeFile(file)) return 1;
    }
    return 0;
}
