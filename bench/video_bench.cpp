// The video paths every present runs: taking the picture (with the cell diff) and
// rendering it to RGB for the window and dumps.
#include <benchmark/benchmark.h>

#include "pc/machine/graphics.h"
#include "pc/machine/machine.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/video_internal.h"

namespace {

void FillText(int variant) {
    for (int row = 1; row <= pc::TextRows(); ++row)
        for (int column = 1; column <= pc::kTextColumns; ++column)
            pc::PokeCell(row, column, static_cast<uint8_t>('A' + (row + column + variant) % 26),
                         static_cast<uint8_t>(0x1E + (column % 2)));
}

// A whole screen of changed cells each time: the worst case of the diff.
void BM_TakePictureAllCellsChanged(benchmark::State& state) {
    pc::detail::ResetVideo();
    int variant = 0;
    for (auto _ : state) {
        FillText(++variant);
        benchmark::DoNotOptimize(pc::TakePicture());
    }
}
BENCHMARK(BM_TakePictureAllCellsChanged);

void BM_RenderText25(benchmark::State& state) {
    pc::detail::ResetVideo();
    FillText(0);
    const pc::Picture picture = pc::CurrentPicture();
    for (auto _ : state) benchmark::DoNotOptimize(pc::Render(picture));
}
BENCHMARK(BM_RenderText25);

void BM_RenderEgaGraphics(benchmark::State& state) {
    pc::detail::ResetVideo();
    pc::SetScreenMode(pc::kModeEga640x350);
    for (int y = 0; y < 350; y += 7) pc::Line(0, y, 639, 349 - y, y % 16);
    const pc::Picture picture = pc::CurrentPicture();
    for (auto _ : state) benchmark::DoNotOptimize(pc::Render(picture));
}
BENCHMARK(BM_RenderEgaGraphics);

}  // namespace
