// The vector histograph of the sample database with 1993 over it, against only reading
// the files it draws from (the database and the 30 annual files beside it).
//
// - BM_ReadPlotFiles: the 31 files read whole through DOS.
// - BM_HistographSvg: read, laid out and written as SVG text.
// - BM_HistographPdf: the same picture laid out and drawn as PDF by cairo (read once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_file_names.h"
#include "hostcmd/vector_plot.h"
#include "pc/dos/dos.h"

namespace {

namespace fs = std::filesystem;

// The build's sample/ beside this program as drive D: (mapped at each call: the other
// benchmarks of the process may reset the drives).
std::string SampleDatabase() {
    const fs::path sample = fs::read_symlink("/proc/self/exe").parent_path() / "sample";
    return pc::MapDrive('D', sample, true) == pc::kDosOk ? "D:\\MNOQ00ZM.DBS" : "";
}

zemro::hostcmd::VectorPlotRequest SampleRequest() {
    zemro::hostcmd::VectorPlotRequest request;
    request.databasePath = SampleDatabase();
    request.year = 1993;
    return request;
}

void BM_ReadPlotFiles(benchmark::State& state) {
    const std::string database = SampleDatabase();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        size_t total = 0;
        pc::ReadWholeFile(database, bytes);
        total += bytes.size();
        for (int year = 1964; year <= 1993; ++year) {
            pc::ReadWholeFile("D:\\" + zemro::AnnualFileName("MNOQ", year), bytes);
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadPlotFiles)->Unit(benchmark::kMillisecond);

void BM_HistographSvg(benchmark::State& state) {
    const zemro::hostcmd::VectorPlotRequest request = SampleRequest();
    std::string svg, error;
    for (auto _ : state) {
        if (!zemro::hostcmd::HistographSvg(request, svg, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_HistographSvg)->Unit(benchmark::kMillisecond);

void BM_HistographPdf(benchmark::State& state) {
    zemro::hostcmd::HistographData data;
    std::string pdf, error;
    if (!zemro::hostcmd::ReadHistographData(SampleRequest(), data, error))
        state.SkipWithError(error.c_str());
    for (auto _ : state) {
        const zemro::hostcmd::HistographPicture picture =
            zemro::hostcmd::LayOutHistograph(data, 842);
        if (!zemro::hostcmd::HistographPdf(picture, pdf, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_HistographPdf)->Unit(benchmark::kMillisecond);

}  // namespace
