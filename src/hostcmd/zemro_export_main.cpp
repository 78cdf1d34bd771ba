// zemro-export: an annual file or a database as CSV or JSON.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "hostcmd/export_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return zemro::hostcmd::ExportMain(words, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
