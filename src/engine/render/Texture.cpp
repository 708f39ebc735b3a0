/*
 * Builds textures from pixels in memory or from image files, and converts between colours and
 * packed 32-bit pixels. For a PNG with a plausible header, Load reads only the size and keeps the
 * file name; Decode fills in the pixels later. Other files are decoded at once. Each texture takes
 * a fresh id at construction, and its destructor reports that id to RenderDevice.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Counts up from 1, so 0 is not handed out; the atomic keeps ids distinct when textures are made
// on several threads.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(NextTextureId()) {
    // Makes the pixel count match width times height: missing pixels become transparent black,
    // surplus ones are dropped.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

Texture::~Texture() {
    RenderDevice::TextureDestroyed(id_);
}

std::uint32_t Texture::PackRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t pixel;
    // Copying bytes instead of shifting keeps r, g, b, a in that memory order on any endianness,
    // the same layout SDL_PIXELFORMAT_RGBA32 gives in DecodeFile.
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

std::uint32_t Texture::PackRGBA(const Color& c) {
    return PackRGBA(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

Color Texture::UnpackRGBA(std::uint32_t pixel) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, sizeof pixel);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

namespace {

// Decodes a whole image file into RGBA8 rows; false (and one log line) when it cannot.
bool DecodeFile(const std::string& file, int& width, int& height, std::vector<std::uint32_t>& pixels) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Warning("cannot load image ", file, ": ", IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("cannot convert image ", file, ": ", SDL_GetError());
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.assign(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h), 0);
    // Rows are copied one by one because pitch is the source row length in bytes and may exceed
    // width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

// A PNG's size from its header (signature, then the IHDR chunk); nothing for another kind of file.
std::optional<std::pair<int, int>> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4); a shorter file fails the read.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    // Both are stored most significant byte first: 00 00 01 00 reads as 256.
    const std::uint32_t w = be32(16), h = be32(20);
    constexpr std::uint32_t kLargest = 1u << 14;
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

Texture::Texture(Pending, int width, int height, std::string file)
    : width_(width), height_(height), pendingFile_(std::move(file)), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& pngFile) {
    // A PNG with damaged pixel data still loads here, and the failure shows only in Decode. Null
    // comes only from the full decode below.
    if (const auto size = PngSize(pngFile))
        return std::shared_ptr<Texture>(new Texture(Pending{}, size->first, size->second, pngFile));
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    if (!DecodeFile(pngFile, width, height, pixels)) return nullptr;
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Texture::Decode() const {
    // Taking the name out first means a failed decode is not tried again with it.
    const std::string file = std::move(pendingFile_);
    pendingFile_.clear();
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    if (DecodeFile(file, width, height, pixels) && width == width_ && height == height_) {
        pixels_ = std::move(pixels);
        return;
    }
    // Width is still 0 when DecodeFile failed and logged, so this warns only about a size
    // mismatch. Either way the pixels become transparent at the promised size.
    if (width != 0) Log::Warning("image ", file, " is not the size its header gave");
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

std::shared_ptr<Texture> Texture::White() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<std::uint32_t>{PackRGBA(255, 255, 255, 255)});
    return white;
}

}  // namespace engine
