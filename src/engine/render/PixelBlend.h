#pragma once
// Integer arithmetic on RGBA8 pixels (bytes R, G, B, A in memory: R in the low byte of the
// 32-bit word, A in the high one) with straight alpha, as the software device blends them:
//   colour = src × a + dst × (1 − a),  alpha = a + dst alpha × (1 − a)
// Two channels travel in one word (R with B, G with A) so a pixel costs two multiplies a side.
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::pixel {

constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Divides both 16-bit lanes of `x` by 255, rounded to nearest; exact for lane values up to
// 255 × 255, and no lane carries into the other.
constexpr std::uint32_t Div255Lanes(std::uint32_t x) {
    const std::uint32_t t = x + 0x00800080u;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

constexpr std::uint32_t Div255(std::uint32_t x) {
    const std::uint32_t t = x + 0x80u;
    return (t + (t >> 8)) >> 8;
}

constexpr std::uint32_t Alpha(std::uint32_t p) {
    return p >> 24;
}

// A source colour premultiplied once, for blending the same colour over many pixels.
struct ConstantSource {
    std::uint32_t rb;     // R × a and B × a
    std::uint32_t ga;     // G × a and 255 × a
    std::uint32_t keep;   // 255 − a
    std::uint32_t plain;  // the colour itself, for opaque fills
};

constexpr ConstantSource Prepare(std::uint32_t src) {
    const std::uint32_t a = Alpha(src);
    return {(src & kLanes) * a, (((src >> 8) & 0xFFu) | 0x00FF0000u) * a, 255u - a, src};
}

constexpr std::uint32_t BlendPrepared(const ConstantSource& s, std::uint32_t dst) {
    const std::uint32_t rb = Div255Lanes(s.rb + (dst & kLanes) * s.keep);
    const std::uint32_t ga = Div255Lanes(s.ga + ((dst >> 8) & kLanes) * s.keep);
    return rb | (ga << 8);
}

// One colour over a run of pixels, four at a time with each channel in a 16-bit lane (GCC
// and Clang vectors: SSE2 on desktops, NEON on phones). Same arithmetic as BlendPrepared, so
// the result does not depend on where a run starts.
inline void BlendSpan(std::uint32_t* out, int count, const ConstantSource& s) {
    typedef std::uint8_t Bytes __attribute__((vector_size(16)));
    typedef std::uint16_t Wide __attribute__((vector_size(32)));
    const std::uint32_t a = 255u - s.keep;
    Wide source, keep;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t channel = i % 4 == 3 ? 255u : (s.plain >> (8 * (i % 4))) & 0xFFu;
        source[i] = static_cast<std::uint16_t>(channel * a + 0x80u);
        keep[i] = static_cast<std::uint16_t>(s.keep);
    }
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes bytes;
        std::memcpy(&bytes, out + i, sizeof bytes);
        Wide t = __builtin_convertvector(bytes, Wide) * keep + source;
        t = (t + (t >> 8)) >> 8;
        bytes = __builtin_convertvector(t, Bytes);
        std::memcpy(out + i, &bytes, sizeof bytes);
    }
    for (; i < count; ++i)
        out[i] = BlendPrepared(s, out[i]);
}

// Channel-wise product, as a vertex colour tints a texel.
constexpr std::uint32_t Modulate(std::uint32_t texel, std::uint32_t color) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Div255(((texel >> shift) & 0xFFu) * ((color >> shift) & 0xFFu)) << shift;
    return out;
}

// Blend into a pixel in place; the destination is read only when the source lets it show
// through, which spares the load for the common opaque texel.
inline void BlendInto(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = Alpha(src);
    if (a == 255u)
        dst = src;
    else if (a != 0u)
        dst = BlendPrepared(Prepare(src), dst);
}

// Four pixels at a time, each 32-bit pixel split into the same two 16-bit channel lanes as the
// one-pixel code (R with B, G with A): masks and shifts only, no unpacking, so SSE2, NEON and
// wasm SIMD all do it natively, and a target without vectors still gets plain integer code.
namespace lanes {
typedef std::uint32_t Pixels __attribute__((vector_size(16)));
typedef std::uint16_t Channels __attribute__((vector_size(16)));

inline Pixels Load(const std::uint32_t* p) {
    Pixels v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(std::uint32_t* p, Pixels v) {
    std::memcpy(p, &v, sizeof v);
}
inline Channels Div255(Channels x) {
    x += 0x80;
    return (x + (x >> 8)) >> 8;
}
inline Pixels Join(Channels rb, Channels ga) {
    return std::bit_cast<Pixels>(rb) | (std::bit_cast<Pixels>(ga) << 8);
}
inline Channels RedBlue(Pixels p) {
    return std::bit_cast<Channels>(p & kLanes);
}
inline Channels GreenAlpha(Pixels p) {
    return std::bit_cast<Channels>((p >> 8) & kLanes);
}

// BlendInto on four pixels, without branches: an opaque source gives back its own bytes and
// a clear one the destination's, exactly, so the result equals the one-pixel blend.
inline Pixels Blend(Pixels src, Pixels dst) {
    const Pixels alpha = src >> 24;
    const Channels a = std::bit_cast<Channels>(alpha | (alpha << 16));
    const Channels keep = 255 - a;
    const Channels srcGa = std::bit_cast<Channels>(((src >> 8) & 0xFFu) | 0x00FF0000u);
    return Join(Div255(RedBlue(src) * a + RedBlue(dst) * keep), Div255(srcGa * a + GreenAlpha(dst) * keep));
}

inline Pixels Modulate(Pixels texel, Channels tintRb, Channels tintGa) {
    return Join(Div255(RedBlue(texel) * tintRb), Div255(GreenAlpha(texel) * tintGa));
}
}  // namespace lanes

// src[i] blended over out[i] along a row, as BlendInto pixel by pixel.
inline void BlendRow(std::uint32_t* out, const std::uint32_t* src, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        lanes::Store(out + i, lanes::Blend(lanes::Load(src + i), lanes::Load(out + i)));
    for (; i < count; ++i)
        BlendInto(out[i], src[i]);
}

// out[i] = Modulate(src[i], tint) along a row; `out` may be `src`.
inline void ModulateRow(std::uint32_t* out, const std::uint32_t* src, int count, std::uint32_t tint) {
    const lanes::Pixels t = {tint, tint, tint, tint};
    const lanes::Channels rb = lanes::RedBlue(t), ga = lanes::GreenAlpha(t);
    int i = 0;
    for (; i + 4 <= count; i += 4)
        lanes::Store(out + i, lanes::Modulate(lanes::Load(src + i), rb, ga));
    for (; i < count; ++i)
        out[i] = Modulate(src[i], tint);
}

constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

}  // namespace engine::pixel
