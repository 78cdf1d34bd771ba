// Writes the program files of built-in programs into a folder: NAME.EXE holding the
// signature that names the built-in program it starts.
//
//   make_program_files FOLDER NAME...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "pc/command.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_program_files FOLDER NAME...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        const std::filesystem::path path = folder / (name + ".EXE");
        const std::filesystem::path temporary = folder / (name + ".EXE.tmp~");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << pc::ProgramFileContents(name);
            if (!out.flush()) {
                std::fprintf(stderr, "make_program_files: cannot write %s\n", temporary.c_str());
                return 1;
            }
        }
        std::filesystem::rename(temporary, path, error);
        if (error) {
            std::fprintf(stderr, "make_program_files: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
