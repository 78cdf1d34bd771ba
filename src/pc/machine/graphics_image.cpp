// Get and put of rectangular screen images in the planar layout:
//   bytes 0-1  width in pixels, little-endian
//   bytes 2-3  height in pixels, little-endian
//   then for each pixel row, planes 0..3 in turn, ceil(width / 8) bytes each; plane p holds
//   bit p of every pixel's attribute, the leftmost pixel in bit 7 of the first byte.
#include <algorithm>

#include "pc/machine/graphics.h"
#include "pc/machine/video_state.h"

namespace pc {
namespace {

constexpr int kPlanes = 4;
constexpr size_t kHeaderBytes = 4;

int RowBytes(int width) { return (width + 7) / 8; }

struct Rect {
    int left, top, width, height;
};

// The rectangle between two corners given in any order, limited to what the 16-bit
// header can describe.
Rect Normalise(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::min(std::max(x1, x2) - left + 1, 0xFFFF);
    const int height = std::min(std::max(y1, y2) - top + 1, 0xFFFF);
    return {left, top, width, height};
}

}  // namespace

size_t ImageSize(int x1, int y1, int x2, int y2) {
    const Rect r = Normalise(x1, y1, x2, y2);
    return kHeaderBytes + static_cast<size_t>(RowBytes(r.width)) * kPlanes * r.height;
}

// Pixels outside the screen read as attribute 0.
std::vector<uint8_t> GetImage(int x1, int y1, int x2, int y2) {
    const Rect r = Normalise(x1, y1, x2, y2);
    std::vector<uint8_t> image(ImageSize(x1, y1, x2, y2), 0);
    image[0] = r.width & 0xFF;
    image[1] = r.width >> 8;
    image[2] = r.height & 0xFF;
    image[3] = r.height >> 8;
    const int rowBytes = RowBytes(r.width);
    uint8_t* out = image.data() + kHeaderBytes;
    for (int y = 0; y < r.height; ++y, out += rowBytes * kPlanes) {
        for (int x = 0; x < r.width; ++x) {
            const int attribute = Point(r.left + x, r.top + y);
            if (attribute <= 0) continue;
            for (int p = 0; p < kPlanes; ++p)
                if (attribute & (1 << p)) out[p * rowBytes + x / 8] |= 0x80 >> (x % 8);
        }
    }
    return image;
}

// An image whose data is shorter than its header promises is ignored.
void PutImage(int x, int y, std::span<const uint8_t> image, PutMode mode) {
    if (image.size() < kHeaderBytes) return;
    const int width = image[0] | image[1] << 8;
    const int height = image[2] | image[3] << 8;
    const int rowBytes = RowBytes(width);
    if (image.size() < kHeaderBytes + static_cast<size_t>(rowBytes) * kPlanes * height) return;
    auto& v = detail::Video();
    const uint8_t* in = image.data() + kHeaderBytes;
    for (int row = 0; row < height; ++row, in += rowBytes * kPlanes) {
        const int sy = y + row;
        if (sy < 0 || sy >= v.height) continue;
        for (int col = 0; col < width; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= v.width) continue;
            int attribute = 0;
            for (int p = 0; p < kPlanes; ++p)
                if (in[p * rowBytes + col / 8] & (0x80 >> (col % 8))) attribute |= 1 << p;
            uint8_t& pixel = v.frame[sy * v.width + sx];
            const int value = mode == PutMode::Xor ? pixel ^ attribute : attribute;
            pixel = static_cast<uint8_t>(v.mode == kModeCga640x200 ? (value != 0) : value);
        }
    }
    // A character's cell put whole, as programs write text at any pixel.
    if (mode == PutMode::Replace && width == 8 && height == 8 && x >= 0 && y >= 0 &&
        x + 8 <= v.width && y + 8 <= v.height) {
        detail::NoteGlyphImage(x, y, &v.frame[static_cast<size_t>(y) * v.width + x], v.width);
    }
    detail::MarkFullRedraw();
}

}  // namespace pc
