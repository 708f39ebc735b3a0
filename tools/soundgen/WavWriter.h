#pragma once
// 16-bit PCM RIFF/WAVE encoding, byte for byte the same on every machine.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "soundgen/Clip.h"

namespace soundgen {

// Rounds to the nearest step and clamps symmetrically to ±32767; NaN and infinities become 0.
std::int16_t toPcm16(float sample);

// The complete file: 44-byte header, then little-endian interleaved samples.
std::vector<std::uint8_t> encodeWav(const Clip& clip);

// False when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace soundgen
