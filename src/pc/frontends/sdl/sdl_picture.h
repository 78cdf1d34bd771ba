// The monitor picture as textures of one renderer, drawn scaled into its output.
#pragma once

#include <SDL.h>

#include "pc/host/host_options.h"
#include "pc/machine/render.h"

namespace pc::sdl {

class ScaledPicture {
public:
    ScaledPicture(SDL_Renderer* renderer, WindowScale scale);
    ~ScaledPicture();
    ScaledPicture(const ScaledPicture&) = delete;
    ScaledPicture& operator=(const ScaledPicture&) = delete;

    // Takes a new picture; the next Draw shows it.
    void Update(const RgbImage& image);

    // Clears the output to black and draws the picture into it (when there is one).
    void Draw();

private:
    SDL_Renderer* renderer_;
    WindowScale scale_;
    SDL_Texture* source_ = nullptr;  // the picture at its own size
    int sourceWidth_ = 0, sourceHeight_ = 0;
    SDL_Texture* middle_ = nullptr;  // the picture at whole multiples, a render target
    int middleWidth_ = 0, middleHeight_ = 0;
};

}  // namespace pc::sdl
