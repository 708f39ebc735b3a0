/*
 * Checks the WAV encoder byte by byte, then the function that puts those bytes on disk. The small
 * readers below decode little-endian fields at fixed offsets, so the header and sample tests do
 * not depend on any WAV reader. They do no bounds checks, so the offsets must lie inside the
 * buffer.
 */
#include "soundgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace soundgen {
namespace {

std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // The bytes are promoted to int before shifting. The top byte is cast to unsigned first,
    // because a value of 0x80 or more shifted by 24 would reach the sign bit. For example, 44 AC
    // 00 00 in hex reads as 0xAC44, or 44100.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t u16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

TEST(WavWriter, HeaderDescribesChannelsRateAndLength) {
    struct Case {
        int rate;
        int channels;
        std::size_t frames;
    };
    for (const Case& c : {Case{44100, 1, 3}, Case{22050, 2, 5}}) {
        SCOPED_TRACE(c.channels);
        const Clip clip{c.rate, c.channels, std::vector<float>(c.frames * c.channels, 0.25f)};
        const std::vector<std::uint8_t> bytes = encodeWav(clip);
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(c.frames * c.channels * 2);
        // Fatal on mismatch, since the reads below index into these bytes. Three mono frames take
        // 3 * 1 * 2 = 6 data bytes, 50 in total.
        ASSERT_EQ(bytes.size(), 44u + dataBytes);
        EXPECT_EQ(tagAt(bytes, 0), "RIFF");
        // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the data.
        EXPECT_EQ(u32At(bytes, 4), 36u + dataBytes);
        EXPECT_EQ(tagAt(bytes, 8), "WAVE");
        EXPECT_EQ(tagAt(bytes, 12), "fmt ");
        EXPECT_EQ(u32At(bytes, 16), 16u);
        EXPECT_EQ(u16At(bytes, 20), 1u);  // integer PCM
        EXPECT_EQ(u16At(bytes, 22), c.channels);
        EXPECT_EQ(u32At(bytes, 24), static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(u32At(bytes, 28), static_cast<std::uint32_t>(c.rate * c.channels * 2));
        EXPECT_EQ(u16At(bytes, 32), c.channels * 2);
        EXPECT_EQ(u16At(bytes, 34), 16u);
        EXPECT_EQ(tagAt(bytes, 36), "data");
        EXPECT_EQ(u32At(bytes, 40), dataBytes);
    }
}

TEST(WavWriter, SamplesAreRoundedClampedAndLittleEndian) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> in{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -3.0f, nan};
    // Half scale is 0.5 * 32767 = 16383.5, which rounds away from zero to 16384. Input beyond full
    // scale stops at 32767 on either side, and NaN becomes silence.
    const std::vector<std::int16_t> expected{0, 16384, -16384, 32767, -32767, 32767, -32767, 0};
    const std::vector<std::uint8_t> bytes = encodeWav(Clip{22050, 1, in});
    for (std::size_t i = 0; i < in.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toPcm16(in[i]), expected[i]);
        // Samples start right after the 44-byte header, two bytes each in this mono clip.
        EXPECT_EQ(static_cast<std::int16_t>(u16At(bytes, 44 + 2 * i)), expected[i]);
    }
}

TEST(WavWriter, WritesTheEncodedBytesAndReportsFailure) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zandrel_soundgen_wav_test";
    std::filesystem::create_directories(dir);
    const Clip clip{44100, 1, {0.1f, -0.2f, 0.3f}};
    const std::filesystem::path path = dir / "clip.wav";
    ASSERT_TRUE(writeWav(path, clip));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, encodeWav(clip));
    // The parent folder is never created, so writeWav must return false here instead of making it.
    EXPECT_FALSE(writeWav(dir / "missing-folder" / "clip.wav", clip));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace soundgen
