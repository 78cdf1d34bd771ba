/*
 * Scales the picture on the CPU and redraws only what changed. Take compares each new picture with
 * the stored copy and widens a span of changed columns per source row. Draw turns those spans into
 * bands of output rows through the tap tables Layout built, has DrawRows blend each band, then
 * empties the spans. A new picture size or window size, or Invalidate, makes the next Draw rebuild
 * the tables and repaint everything.
 */
#include "pc/frontends/sdl/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pc::sdl {
namespace {

// `weight`/256 of b and the rest of a, per channel of 0x00RRGGBB.
uint32_t Mix(uint32_t a, uint32_t b, int weight) {
    if (weight == 0 || a == b) return a;
    const uint32_t w = static_cast<uint32_t>(weight), v = 256 - w;
    // Red and blue share one multiplication: a channel's weighted sum is at most 255 * 256 =
    // 65280, which fits the 16 bits between them, so blue never carries into red. Black and 255 at
    // weight 128 give 127.
    const uint32_t redBlue = (((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t green = (((a & 0x00FF00) * v + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
    return redBlue | green;
}

}  // namespace

std::vector<Tap> AxisTaps(int length, int sourceLength, int factor) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(0, length)));
    const int middle = factor * sourceLength;
    // With no middle image the taps stay at their defaults, all naming source pixel 0.
    if (middle <= 0) return taps;
    for (int d = 0; d < length; ++d) {
        if (middle == length) {
            taps[d] = {d / factor, d / factor, 0};
            continue;
        }
        // Length 3 from 2 source pixels at factor 2 has a middle of 4: u is 0.17, 1.5 and 2.83,
        // giving taps {0,0,0}, {0,1,128} and {1,1,0}. Only the output pixel straddling two source
        // pixels is blended.
        const double u = std::max(0.0, (d + 0.5) * middle / length - 0.5);
        const int i0 = std::min(static_cast<int>(u), middle - 1);
        const int i1 = std::min(i0 + 1, middle - 1);
        const int first = i0 / factor, second = i1 / factor;
        // A fraction just under 1 can round to 256, which is the second pixel alone, so stored
        // weights stay within 0..255.
        const int weight = static_cast<int>(std::lround((u - i0) * 256));
        if (first == second || weight == 0) taps[d] = {first, first, 0};
        else if (weight >= 256) taps[d] = {second, second, 0};
        else taps[d] = {first, second, weight};
    }
    // Both indices never decrease along the axis; Draw's column search depends on that.
    return taps;
}

void FrameScaler::Take(const RgbImage& image) {
    if (image.width != image_.width || image.height != image_.height) {
        image_ = image;
        changed_.assign(static_cast<size_t>(std::max(0, image.height)), Span{0, image.width - 1});
        valid_ = false;  // the layout follows the picture's size
        return;
    }
    const size_t w = static_cast<size_t>(image.width);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* now = image.pixels.data() + y * w;
        uint32_t* was = image_.pixels.data() + y * w;
        // An equal row keeps the span it has, so changes from several Takes add up until a Draw. A
        // differing row also guarantees that both scans below stop inside it.
        if (std::memcmp(now, was, w * sizeof(uint32_t)) == 0) continue;
        int first = 0, last = image.width - 1;
        while (now[first] == was[first]) ++first;
        while (now[last] == was[last]) --last;
        Span& span = changed_[y];
        if (span.last < span.first) span = {first, last};
        else span = {std::min(span.first, first), std::max(span.last, last)};
        std::memcpy(was + first, now + first,
                    static_cast<size_t>(last - first + 1) * sizeof(uint32_t));
    }
}

void FrameScaler::Layout(int width, int height) {
    const ScaleLayout layout =
        ComputeScaleLayout(width, height, image_.width, image_.height, scale_);
    destination_ = layout.destination;
    // Taps count from the picture's own corner, so drawing adds destination_.x and destination_.y.
    columns_ = AxisTaps(destination_.w, image_.width, layout.factorX);
    rows_ = AxisTaps(destination_.h, image_.height, layout.factorY);
    width_ = width;
    height_ = height;
    valid_ = true;
}

std::vector<Rect> FrameScaler::Draw(int width, int height, uint32_t* target, int pitch) {
    std::vector<Rect> drawn;
    if (width <= 0 || height <= 0) return drawn;
    const bool whole = !valid_ || width != width_ || height != height_;
    if (whole) {
        for (int y = 0; y < height; ++y)
            std::fill_n(target + static_cast<size_t>(y) * pitch, width, 0u);
        // valid_ stays false here, so the window is cleared again until there is a picture to lay
        // out.
        if (image_.width <= 0 || image_.height <= 0) return {Rect{0, 0, width, height}};
        Layout(width, height);
        // The clearing above erased the old picture, so every source row must count as changed.
        std::fill(changed_.begin(), changed_.end(), Span{0, image_.width - 1});
    }
    if (image_.width <= 0 || image_.height <= 0) return drawn;

    // Output rows whose source rows changed, in bands of consecutive rows.
    int top = -1, left = 0, right = -1;
    const auto closeBand = [&](int bottom) {
        if (top < 0) return;
        // The output columns that take from source columns left..right.
        int x0 = 0, x1 = destination_.w - 1;
        while (x0 < destination_.w && columns_[x0].second < left) ++x0;
        while (x1 >= 0 && columns_[x1].first > right) --x1;
        // A shrunk picture can skip source columns. If no output column samples the changed ones,
        // x0 passes x1 and nothing is drawn.
        if (x0 <= x1) {
            DrawRows(top, bottom, x0, x1, target, pitch);
            drawn.push_back(
                {destination_.x + x0, destination_.y + top, x1 - x0 + 1, bottom - top + 1});
        }
        top = -1;
    };
    for (int y = 0; y < destination_.h; ++y) {
        const Tap& tap = rows_[y];
        const Span& a = changed_[tap.first];
        const Span& b = changed_[tap.second];
        // An empty span counts as image_.width here and as -1 below, so it never widens the other:
        // empty and 10..20 give 10..20, while two empty ones give last < first.
        const int first = std::min(a.last >= a.first ? a.first : image_.width,
                                   b.last >= b.first ? b.first : image_.width);
        const int last = std::max(a.last >= a.first ? a.last : -1, b.last >= b.first ? b.last : -1);
        if (last < first) {
            closeBand(y - 1);
            continue;
        }
        if (top < 0) {
            top = y;
            left = first;
            right = last;
        } else {
            // One band is one rectangle, so its columns cover the changes of all its rows.
            left = std::min(left, first);
            right = std::max(right, last);
        }
    }
    // A band reaching the last row has no unchanged row after it to close it.
    closeBand(destination_.h - 1);
    std::fill(changed_.begin(), changed_.end(), Span{});
    if (whole) return {Rect{0, 0, width, height}};
    return drawn;
}

// Returns the source row scaled across, with index 0 at column `left`, from a cache of two rows.
// `keep` is a row whose slot must survive because the caller still reads it.
const uint32_t* FrameScaler::ScaledRow(int sourceRow, int left, int right, int keep) {
    for (int slot = 0; slot < 2; ++slot) {
        if (scaledRow_[slot] == sourceRow) return scaled_[slot].data();
    }
    // Going down the picture, the lower row of one blend is often the upper row of a later one and
    // is found again. Rows 5 and 6 are followed by 6 and 7: 6 is reused and 7 replaces 5.
    const int slot = scaledRow_[0] == keep ? 1 : 0;
    std::vector<uint32_t>& out = scaled_[slot];
    out.resize(static_cast<size_t>(right - left + 1));
    const uint32_t* source = image_.pixels.data() + static_cast<size_t>(sourceRow) * image_.width;
    for (int x = left; x <= right; ++x) {
        const Tap& tap = columns_[x];
        out[x - left] = Mix(source[tap.first], source[tap.second], tap.weight);
    }
    scaledRow_[slot] = sourceRow;
    return out.data();
}

void FrameScaler::DrawRows(int top, int bottom, int left, int right, uint32_t* target, int pitch) {
    // The picture may also have changed since, so rows cached by an earlier call would show old
    // pixels.
    scaledRow_[0] = scaledRow_[1] = -1;  // scaled over other columns before
    for (int y = top; y <= bottom; ++y) {
        const Tap& tap = rows_[y];
        const uint32_t* upper = ScaledRow(tap.first, left, right, -1);
        uint32_t* out =
            target + static_cast<size_t>(destination_.y + y) * pitch + destination_.x + left;
        // An unblended row needs no second source row, so none is scaled for it.
        if (tap.weight == 0) {
            std::copy_n(upper, right - left + 1, out);
            continue;
        }
        const uint32_t* lower = ScaledRow(tap.second, left, right, tap.first);
        for (int x = 0; x <= right - left; ++x) out[x] = Mix(upper[x], lower[x], tap.weight);
    }
}

}  // namespace pc::sdl
