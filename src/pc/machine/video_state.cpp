// The video state and its power-on values.
#include "pc/machine/video_state.h"

#include "pc/machine/video_internal.h"

namespace pc::detail {

// Attribute 0..15 -> EGA colour (bits r g b R G B): the CGA colours, brown as 20.
const std::array<uint8_t, 16> kStandardPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                  56, 57, 58, 59, 60, 61, 62, 63};

// Constant-initialized, so it is ready before any other static's constructor runs.
constinit VideoState g_videoState;

uint8_t CurrentAttribute() {
    const VideoState& v = Video();
    return static_cast<uint8_t>(v.background * 16 + (v.foreground & 15) +
                                ((v.foreground & 16) ? 0x80 : 0));
}

int GraphicsCharHeight() { return Video().mode == kModeEga640x350 && Video().rows == 25 ? 14 : 8; }

void ResetVideo() {
    const Adapter adapter = Video().adapter;
    Video() = VideoState{};
    VideoState& v = Video();
    v.adapter = adapter;
    v.palette = kStandardPalette;
}

}  // namespace pc::detail
