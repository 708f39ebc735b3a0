#include "engine/render/SoftwareWindowDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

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
        device->Present();
        EXPECT_EQ(device->width(), 80);
        EXPECT_EQ(device->height(), 60);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
