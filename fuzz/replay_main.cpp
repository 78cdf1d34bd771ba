// Runs a fuzz target without libFuzzer, for compilers that have none: every input file
// named (or found in the folders named) once as it stands, then fixed variants of each:
// cut short at 64 lengths, and 512 copies with one byte changed at a pseudo-random place
// (to a random value, to 255, to 0). The same inputs every run.
//
//   replay-TARGET FILE|FOLDER...
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint64_t Next(uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

std::size_t Run(const std::vector<uint8_t>& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return 1;
}

std::size_t RunWithVariants(const std::vector<uint8_t>& input) {
    std::size_t runs = Run(input);
    const std::size_t step = input.size() / 64 + 1;
    for (std::size_t length = 0; length < input.size(); length += step)
        runs += Run(std::vector<uint8_t>(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length)));
    if (input.empty()) return runs;
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int k = 0; k < 512; ++k) {
        std::vector<uint8_t> changed = input;
        const std::size_t at = Next(state) % changed.size();
        const uint8_t values[] = {static_cast<uint8_t>(Next(state)), 255, 0};
        changed[at] = values[k % 3];
        runs += Run(changed);
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t files = 0, runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::vector<std::filesystem::path> inputs;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(path);
        }
        for (const auto& input : inputs) {
            runs += RunWithVariants(ReadFile(input));
            ++files;
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "replay: no input files\n");
        return 1;
    }
    std::printf("replayed %zu inputs from %zu files\n", runs, files);
    return 0;
}
