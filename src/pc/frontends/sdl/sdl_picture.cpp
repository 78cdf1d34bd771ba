#include "sdl_picture.h"

#include "sdl_scaling.h"

namespace pc::sdl {

ScaledPicture::ScaledPicture(SDL_Renderer* renderer, WindowScale scale)
    : renderer_(renderer), scale_(scale) {}

ScaledPicture::~ScaledPicture() {
    if (middle_) SDL_DestroyTexture(middle_);
    if (source_) SDL_DestroyTexture(source_);
}

void ScaledPicture::Update(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return;
    if (!source_ || image.width != sourceWidth_ || image.height != sourceHeight_) {
        if (source_) SDL_DestroyTexture(source_);
        // 0x00RRGGBB in a 32-bit word, as Render gives it.
        source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                    SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
        if (source_) SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
        sourceWidth_ = image.width;
        sourceHeight_ = image.height;
    }
    if (source_) {
        SDL_UpdateTexture(source_, nullptr, image.pixels.data(),
                          image.width * static_cast<int>(sizeof(uint32_t)));
    }
}

void ScaledPicture::Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!source_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const ScaleLayout layout = ComputeScaleLayout(w, h, sourceWidth_, sourceHeight_, scale_);
    const SDL_Rect destination = {layout.destination.x, layout.destination.y,
                                  layout.destination.w, layout.destination.h};
    const bool exact = layout.middleWidth == destination.w && layout.middleHeight == destination.h;
    if (exact || !SDL_RenderTargetSupported(renderer_)) {
        // Whole multiples only (or no render targets): nearest scaling straight there.
        SDL_RenderCopy(renderer_, source_, nullptr, &destination);
        return;
    }
    if (!middle_ || layout.middleWidth != middleWidth_ || layout.middleHeight != middleHeight_) {
        if (middle_) SDL_DestroyTexture(middle_);
        middle_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                    layout.middleWidth, layout.middleHeight);
        if (middle_) SDL_SetTextureScaleMode(middle_, SDL_ScaleModeLinear);
        middleWidth_ = layout.middleWidth;
        middleHeight_ = layout.middleHeight;
    }
    // Render targets lose their contents on a device reset: fill it on every draw.
    if (!middle_ || SDL_SetRenderTarget(renderer_, middle_) != 0) {
        SDL_RenderCopy(renderer_, source_, nullptr, &destination);
        return;
    }
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, middle_, nullptr, &destination);
}

}  // namespace pc::sdl
