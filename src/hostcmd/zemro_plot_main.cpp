// zemro-plot: the histograph of a database as a PNG, SVG or PDF.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "hostcmd/plot_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return zemro::hostcmd::PlotMain(words, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
