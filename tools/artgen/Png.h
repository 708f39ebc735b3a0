#pragma once

#include <string>

#include "Canvas.h"

namespace artgen {

// Writes the canvas as 8-bit RGBA with straight alpha; fully transparent pixels are stored as zero
// so that the bytes depend on the visible image only. Creates missing folders. False on failure.
bool savePng(const Canvas& canvas, const std::string& path);

// Reads a PNG back into a canvas (empty when it cannot be read).
Canvas loadPng(const std::string& path);

}  // namespace artgen
