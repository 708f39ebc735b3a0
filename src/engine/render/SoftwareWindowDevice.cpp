#include "engine/render/SoftwareWindowDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoftwareWindowDevice> SoftwareWindowDevice::ForWindow(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        Log::Error("the window has no surface to draw on: ", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SoftwareWindowDevice>(new SoftwareWindowDevice(window, surface->w, surface->h));
}

SoftwareWindowDevice::SoftwareWindowDevice(SDL_Window* window, int width, int height)
    : window_(window), frame_(std::make_unique<SoftwareRenderDevice>(width, height)) {}

void SoftwareWindowDevice::Present() {
    // The surface is fetched anew each frame: SDL replaces it when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const std::vector<std::uint32_t>& pixels = frame_->frame();
    if (surface->w == frame_->width() && surface->h == frame_->height()) {
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        SDL_ConvertPixels(frame_->width(), frame_->height(), SDL_PIXELFORMAT_RGBA32, pixels.data(),
                          frame_->width() * 4, surface->format->format, surface->pixels, surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window_);
    }
    if (surface->w != frame_->width() || surface->h != frame_->height())
        frame_ = std::make_unique<SoftwareRenderDevice>(surface->w, surface->h);
}

}  // namespace engine
