// Full screen and back for the window (Alt+Enter).
#pragma once

#include <SDL.h>

namespace pc::sdl {

// Where a window manager takes full-screen requests, SDL's desktop full screen. On an X
// display where none does (a bare X server), SDL would take the display's size for a
// window that never changed and the picture would be drawn for a size the window does not
// have; there the window itself is moved and sized over the display, and put back where
// and as large as it was.
class FullScreen {
public:
    explicit FullScreen(SDL_Window* window) : window_(window) {}

    void Toggle();
    bool Active() const;

private:
    SDL_Window* window_;
    bool byHand_ = false;  // full screen by the window's own size and place
    SDL_Rect windowed_{};  // where the window was before that
};

}  // namespace pc::sdl
