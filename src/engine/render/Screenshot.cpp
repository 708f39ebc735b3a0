/*
 * Takes pixels from a device or from the caller, wraps them in an SDL surface and saves that as a
 * PNG. Failures are logged and come back as false.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::Write(RenderDevice& device, const std::string& pngFile) {
    return WritePixels(device.ReadPixels(), device.width(), device.height(), pngFile);
}

bool Screenshot::WritePixels(const std::vector<std::uint32_t>& rgba, int width, int height,
                             const std::string& pngFile) {
    // Surplus pixels are accepted, but too few would let SDL read past the end of the buffer: 640
    // × 480 needs 307200.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Error("screenshot ", pngFile, ": no picture to write");
        return false;
    }
    // SDL only reads the pixels here; the surface never outlives this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("screenshot ", pngFile, ": ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, pngFile.c_str()) == 0;
    // Frees only the surface: one made from existing pixels does not own them, so they stay with
    // `rgba`.
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("cannot write screenshot ", pngFile, ": ", IMG_GetError());
    return ok;
}

}  // namespace engine
