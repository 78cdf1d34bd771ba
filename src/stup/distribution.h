// The distribution disk: every file on it, what each is made of, and which of them setup
// copies into the program directory or may delete from a full floppy.
#pragma once

#include <string_view>

namespace zemro {

// What a distribution file is made of at build time.
enum class DistributionSource {
    Program,        // a program file starting the built-in program `program`
    SampleData,     // copied from the sample data the build makes
    GlyphFile,      // the graphics character file, made by the program's own code
    Document,       // a bunched manuscript, written by the manuscript writer
    SampleArchive,  // the self-unpacking archive of the MNOQ sample data
};

struct DistributionFile {
    std::string_view name;
    DistributionSource source;
    std::string_view program;  // the built-in program of a Program file
    bool copied;               // copied into the program directory, in this order
    bool roomList;             // deleted from a floppy that holds program and data files
};

// The copied files come first, in the order setup copies them; the room-list files
// follow in the order they are deleted.
inline constexpr DistributionFile kDistribution[] = {
    {"ZM2D30.EXE", DistributionSource::Program, "ZM2D30", true, false},
    {"ZEMRO2D.AGI", DistributionSource::GlyphFile, "", true, false},
    {"USERPREF.ZMS", DistributionSource::SampleData, "", true, false},
    {"USER1992.ZMS", DistributionSource::SampleData, "", true, false},
    {"ZM2DFWD.MAN", DistributionSource::Document, "", true, false},
    {"ZM2DTUT.MAN", DistributionSource::Document, "", true, false},
    {"GLOBUS3D.EXE", DistributionSource::Program, "GLOBUS3D", true, true},
    {"ZM2TO3.EXE", DistributionSource::Program, "ZM2TO3", false, true},
    {"README.COM", DistributionSource::Program, "README", false, true},
    {"INTRO.COM", DistributionSource::Program, "INTRO", false, true},
    {"SETUP.COM", DistributionSource::Program, "SETUP", false, true},
    {"MNOQ---@.EXE", DistributionSource::SampleArchive, "", false, false},
};

// The sample archive is run by this name; its success shows in the last file it unpacks.
inline constexpr std::string_view kSampleArchive = "MNOQ---@";
inline constexpr std::string_view kSampleArchiveFile = "MNOQ---@.EXE";
inline constexpr std::string_view kSampleLastFile = "MNOQ1993.ZMS";

// The block size of setup's file copies.
inline constexpr int kCopyBlockBytes = 8192;

}  // namespace zemro
