// The monitor picture scaled into a window's pixels by the layout of sdl_scaling.h, done on
// the CPU and only where the picture changed: a window without a GPU pays for the changed
// part of a frame, not for the whole window.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/frontends/sdl/sdl_scaling.h"
#include "pc/host/host_options.h"
#include "pc/machine/render.h"

namespace pc::sdl {

// Where one output pixel along an axis takes its colour: source pixel `first`, blended with
// `second` by weight/256 (0 when it is `first` alone).
struct Tap {
    int first = 0, second = 0, weight = 0;
    bool operator==(const Tap&) const = default;
};

// The taps of `length` output pixels showing `sourceLength` source pixels through a middle
// image of `factor` times the source (nearest), scaled linearly to `length` the way a GPU
// samples a texture: at pixel centres, clamped at the edges. A middle image as long as the
// output is shown as it is.
std::vector<Tap> AxisTaps(int length, int sourceLength, int factor);

// Keeps the picture last taken and the window's pixels it was drawn into.
class FrameScaler {
public:
    explicit FrameScaler(WindowScale scale) : scale_(scale) {}

    // Takes the next picture, noting which of its pixels differ from the last one.
    void Take(const RgbImage& image);

    // The window's pixels are no longer known (a new size, a lost surface): the next Draw
    // redraws all of them, black around the picture.
    void Invalidate() { valid_ = false; }

    // Draws what changed since the last Draw into `target`, the pixels of a `width` x
    // `height` window at `pitch` pixels a row (0x00RRGGBB), and returns the rectangles
    // of the window it wrote. A window of another size than before is drawn whole.
    std::vector<Rect> Draw(int width, int height, uint32_t* target, int pitch);

private:
    struct Span {  // changed source columns first..last of one row; last < first: none
        int first = 0, last = -1;
    };

    void Layout(int width, int height);
    void DrawRows(int top, int bottom, int left, int right, uint32_t* target, int pitch);
    const uint32_t* ScaledRow(int sourceRow, int left, int right, int slot);

    WindowScale scale_;
    RgbImage image_;
    std::vector<Span> changed_;  // per source row, since the last Draw
    bool valid_ = false;
    int width_ = 0, height_ = 0;
    Rect destination_;
    std::vector<Tap> columns_, rows_;
    std::vector<uint32_t> scaled_[2];  // two source rows scaled across, for the blend down
    int scaledRow_[2] = {-1, -1};
};

}  // namespace pc::sdl
