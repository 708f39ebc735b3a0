#include "engine/render/SoftwareWindowDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The desktop's output: the frame is converted onto the window's surface, whatever its format.
class WindowSurfaceOutput final : public FrameOutput {
  public:
    explicit WindowSurfaceOutput(SDL_Window* window) : window_(window) {}

    void Size(int& width, int& height) const override {
        // The surface is fetched anew each time: SDL replaces it when the window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        width = surface ? surface->w : 0;
        height = surface ? surface->h : 0;
    }

    void Show(const std::uint32_t* pixels, int width, int height) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || surface->w != width || surface->h != height) return;
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, width * 4, surface->format->format,
                          surface->pixels, surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window_);
    }

  private:
    SDL_Window* window_;
};

}  // namespace

std::unique_ptr<SoftwareWindowDevice> SoftwareWindowDevice::ForWindow(SDL_Window* window) {
    if (!SDL_GetWindowSurface(window)) {
        Log::Error("the window has no surface to draw on: ", SDL_GetError());
        return nullptr;
    }
    return ForOutput(std::make_unique<WindowSurfaceOutput>(window));
}

std::unique_ptr<SoftwareWindowDevice> SoftwareWindowDevice::ForOutput(std::unique_ptr<FrameOutput> output) {
    int width = 0;
    int height = 0;
    output->Size(width, height);
    return std::unique_ptr<SoftwareWindowDevice>(new SoftwareWindowDevice(std::move(output), width, height));
}

SoftwareWindowDevice::SoftwareWindowDevice(std::unique_ptr<FrameOutput> output, int width, int height)
    : output_(std::move(output)), frame_(std::make_unique<SoftwareRenderDevice>(width, height)) {}

void SoftwareWindowDevice::Clear(const Color& color) {
    frame_->Clear(frame_->drawingToTarget() ? color : Color{color.r, color.g, color.b, 1.0f});
}

// Resized before drawing: a frame drawn at the old size could not be shown, and the page's
// canvas (cleared by the resize) would show black for that frame.
void SoftwareWindowDevice::BeginFrame() {
    int width = 0;
    int height = 0;
    output_->Size(width, height);
    if (width > 0 && height > 0 && (width != frame_->width() || height != frame_->height()))
        frame_ = std::make_unique<SoftwareRenderDevice>(width, height);
}

void SoftwareWindowDevice::Present() {
    int width = 0;
    int height = 0;
    output_->Size(width, height);
    if (width == frame_->width() && height == frame_->height())
        output_->Show(frame_->frame().data(), width, height);
}

}  // namespace engine
