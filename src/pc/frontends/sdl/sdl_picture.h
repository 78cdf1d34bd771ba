// The monitor picture in a window's own surface, with no renderer: SDL's window surface is
// shared memory with the X server (or the platform's plain framebuffer), and only the
// rectangles that changed are scaled and sent.
#pragma once

#include <SDL.h>

#include <vector>

#include "pc/frontends/sdl/frame_scaler.h"
#include "pc/host/host_options.h"
#include "pc/machine/render.h"

namespace pc::sdl {

class WindowPicture {
public:
    WindowPicture(SDL_Window* window, WindowScale scale);

    // Takes a new picture and shows what changed. The window's size is read each time.
    void Show(const RgbImage& image);

    // Shows the whole window again (it was exposed, resized or moved to another display).
    void Refresh();

private:
    void Present();

    SDL_Window* window_;
    FrameScaler scaler_;
    SDL_Surface* surface_ = nullptr;  // the window surface drawn last (SDL owns it)
    std::vector<uint32_t> shadow_;    // the window's pixels where its surface has another format
};

}  // namespace pc::sdl
