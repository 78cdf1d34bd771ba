// zemro-site: the data directory as a static web site.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "site/site_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return zemro::site::SiteMain(words, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
