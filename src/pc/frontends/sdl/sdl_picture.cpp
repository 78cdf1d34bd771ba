/*
 * Draws the monitor picture into the window's surface and sends SDL only the rectangles the scaler
 * reports as drawn. New pictures and refreshes share one drawing path; a refresh first invalidates
 * the scaler, so unchanged parts are drawn again too.
 */
#include "pc/frontends/sdl/sdl_picture.h"

namespace pc::sdl {

WindowPicture::WindowPicture(SDL_Window* window, WindowScale scale)
    : window_(window), scaler_(scale) {}

void WindowPicture::Show(const RgbImage& image) {
    scaler_.Take(image);
    Present();
}

void WindowPicture::Refresh() {
    scaler_.Invalidate();
    Present();
}

void WindowPicture::Present() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;  // a window being resized may have none for a moment
    if (surface != surface_) scaler_.Invalidate();  // a new surface holds nothing yet
    // Kept only to compare with the next call's pointer; drawing uses the surface just fetched, as
    // SDL may free the old one on a resize.
    surface_ = surface;
    const int w = surface->w, h = surface->h;
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;  // 0x00RRGGBB
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    std::vector<Rect> rects;
    if (direct) {
        // Pitch is in bytes, the scaler's row step in pixels: 2560 becomes 640.
        rects = scaler_.Draw(w, h, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    } else {
        shadow_.resize(static_cast<size_t>(w) * h);
        rects = scaler_.Draw(w, h, shadow_.data(), w);
        for (const Rect& r : rects) {
            // With 2-byte pixels and pitch 1280, x 10, y 3 starts at byte 3860.
            auto* out = static_cast<uint8_t*>(surface->pixels) +
                        static_cast<size_t>(r.y) * surface->pitch +
                        static_cast<size_t>(r.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888,
                              shadow_.data() + static_cast<size_t>(r.y) * w + r.x, w * 4,
                              surface->format->format, out, surface->pitch);
        }
    }
    // Comes before the early return, so the lock is released even when nothing changed.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (rects.empty()) return;
    std::vector<SDL_Rect> changed;
    changed.reserve(rects.size());
    for (const Rect& r : rects) changed.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

}  // namespace pc::sdl
