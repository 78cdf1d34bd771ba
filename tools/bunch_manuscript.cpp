// Bunches a document's readable source into the manuscript the program reads.
//
//   bunch_manuscript SOURCE.txt OUTPUT.MAN
//
// The source format is described in manuscript_writer.h. On an error the tool names the
// source line and writes nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "manuscript_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bunch_manuscript SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "bunch_manuscript: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const zemro::WrittenManuscript written = zemro::WriteManuscript(source);
    if (written.bytes.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], written.error.c_str());
        return 1;
    }
    // Written beside the output and renamed, so a failed build leaves no half file.
    const std::filesystem::path output = argv[2];
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(written.bytes.data()),
                  static_cast<std::streamsize>(written.bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "bunch_manuscript: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "bunch_manuscript: cannot write %s: %s\n", argv[2],
                     ec.message().c_str());
        return 1;
    }
    return 0;
}
