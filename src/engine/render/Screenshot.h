#pragma once
// Writes what a render device shows now (before presenting) to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class Screenshot {
  public:
    // False and a log line when the file cannot be written.
    static bool Write(RenderDevice& device, const std::string& pngFile);
    static bool WritePixels(const std::vector<std::uint32_t>& rgba, int width, int height,
                            const std::string& pngFile);
};

}  // namespace engine
