/*
 * Builds a whole WAV file in memory from a clip, then writes it in one go. The header is appended
 * field by field through helpers that split integers with shifts, so the byte order does not
 * depend on the machine; the samples follow in their stored order. The header's sizes are worked
 * out from the frame count before any sample is converted, so the sample loop must use the same
 * count.
 */
#include "soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace soundgen {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
// The 4 bytes of WAVE, 8 + 16 for the format chunk and 8 for the data chunk's tag and size make
// 36.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag)
        out.push_back(static_cast<std::uint8_t>(c));
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
}

}  // namespace

std::int16_t toPcm16(float sample) {
    const double scaled = std::round(static_cast<double>(sample) * 32767.0);
    // A broken sample becomes silence rather than undefined bits; the clip check reports it.
    if (!std::isfinite(scaled)) return 0;
    // Clamping has to come before the cast, since converting an out-of-range double to an integer
    // is undefined: 1.5 scales and rounds to 49151 and is stored as 32767.
    return static_cast<std::int16_t>(std::clamp(scaled, -32767.0, 32767.0));
}

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.channels);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    // Stereo has a blockAlign of 2 * 16 / 8 = 4, so 100 frames make 400 bytes. With two bytes per
    // sample the size is even and needs no RIFF pad byte.
    const auto dataBytes = static_cast<std::uint32_t>(clip.frameCount() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytesAfterRiffSize + 8 + dataBytes);
    putTag(out, "RIFF");
    putU32(out, kHeaderBytesAfterRiffSize + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, kFormatChunkSize);
    putU16(out, kPcmFormat);
    putU16(out, channels);
    putU32(out, rate);
    putU32(out, rate * blockAlign);
    putU16(out, blockAlign);
    putU16(out, kBitsPerSample);
    putTag(out, "data");
    putU32(out, dataBytes);
    const std::size_t sampleCount = clip.frameCount() * channels;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        putU16(out, static_cast<std::uint16_t>(toPcm16(clip.samples[i])));
    }
    return out;
}

bool writeWav(const std::filesystem::path& path, const Clip& clip) {
    const std::vector<std::uint8_t> bytes = encodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace soundgen
