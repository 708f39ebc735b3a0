#include "engine/render/SoftwareWindowDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/render/PixelBlend.h"

namespace engine {
namespace {

// Reads one pixel of the window's surface back as R, G, B.
std::array<Uint8, 3> SurfacePixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    std::array<Uint8, 3> rgb{};
    SDL_GetRGB(value, surface->format, &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

// Runs on SDL's dummy video driver (the test environment), whose windows have real surfaces.
TEST(SoftwareWindowDevice, FramesReachTheWindowAndFollowItsSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto device = SoftwareWindowDevice::ForWindow(window);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->width(), 64);
        EXPECT_EQ(device->height(), 48);

        device->Clear(Color{1.0f, 0.5f, 0.0f, 1.0f});
        device->Present();
        const auto rgb = SurfacePixel(window, 10, 10);
        EXPECT_EQ(rgb[0], 255);
        EXPECT_NEAR(rgb[1], 128, 1);
        EXPECT_EQ(rgb[2], 0);

        SDL_SetWindowSize(window, 80, 60);
        device->BeginFrame();
        EXPECT_EQ(device->width(), 80);
        EXPECT_EQ(device->height(), 60);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An output that keeps what it was shown, at a size the test sets.
struct RecordingOutput final : FrameOutput {
    int* width;
    int* height;
    std::vector<std::uint32_t>* shown;
    void Size(int& w, int& h) const override {
        w = *width;
        h = *height;
    }
    void Show(const std::uint32_t* pixels, int w, int h) override {
        shown->assign(pixels, pixels + static_cast<std::size_t>(w) * h);
    }
};

// The outputs show the bytes as they are, so a frame must reach them opaque even when the
// scene's clear colour is see-through; drawing into a texture keeps its clear alpha.
TEST(SoftwareWindowDevice, FramesAreOpaqueAndTakeTheOutputsSizeBeforeDrawing) {
    int width = 8, height = 4;
    std::vector<std::uint32_t> shown;
    auto output = std::make_unique<RecordingOutput>();
    output->width = &width;
    output->height = &height;
    output->shown = &shown;
    auto device = SoftwareWindowDevice::ForOutput(std::move(output));

    Texture target(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu));
    device->BeginTarget(target);
    device->Clear(Color::Clear());
    device->EndTarget();
    EXPECT_EQ(pixel::Alpha(target.pixels()[0]), 0u);

    device->Clear(Color{0.0f, 1.0f, 0.0f, 0.25f});
    device->Present();
    ASSERT_EQ(shown.size(), 32u);
    for (std::uint32_t p : shown) EXPECT_EQ(p, pixel::Pack(0, 255, 0, 255));

    // Resized after the frame began: that frame is not shown on the new size; the next one
    // is drawn at it.
    width = 5;
    height = 3;
    shown.clear();
    device->Present();
    EXPECT_TRUE(shown.empty());
    device->BeginFrame();
    EXPECT_EQ(device->width(), 5);
    EXPECT_EQ(device->height(), 3);
    device->Clear(Color::Black());
    device->Present();
    EXPECT_EQ(shown.size(), 15u);
}

}  // namespace
}  // namespace engine
