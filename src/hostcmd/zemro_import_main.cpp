// zemro-import: daily station records into annual files.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "hostcmd/import_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return zemro::hostcmd::ImportMain(words, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
