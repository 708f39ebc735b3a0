// The CPU rasterizer through the software device: which pixels a triangle covers, the clip,
// the blend arithmetic and where textures are sampled.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/PixelBlend.h"
#include "engine/render/SoftwareRenderDevice.h"

using namespace engine;

namespace {

constexpr int kSize = 32;

Vertex2D At(float x, float y, const Color& color = Color::White(), Vector2 uv = {0, 0}) {
    return {{x, y}, color, uv};
}

std::uint8_t Red(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel & 0xFFu);
}

// A convex polygon cut into triangles that share edges, the way vision cones are built: every
// pixel centre strictly inside must be blended exactly once, none outside.
struct Shape {
    const char* name;
    std::vector<Vector2> outline;    // convex, in order
    std::vector<Vector2> triangles;  // three corners each
};

Shape FanShape(const char* name, Vector2 centre, const std::vector<Vector2>& ring, bool closed) {
    Shape shape{name, ring, {}};
    if (!closed) shape.outline.insert(shape.outline.begin(), centre);
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i + (closed ? 0 : 1) < n; ++i)
        shape.triangles.insert(shape.triangles.end(), {centre, ring[i], ring[(i + 1) % n]});
    return shape;
}

// Whether `p` is inside, and its distance to the nearest outline edge.
bool Inside(const std::vector<Vector2>& outline, Vector2 p, float& nearestEdge) {
    float sign = 0.0f;
    nearestEdge = 1e9f;
    bool inside = true;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], d = outline[(i + 1) % outline.size()] - a;
        const float cross = d.x * (p.y - a.y) - d.y * (p.x - a.x);
        nearestEdge = std::min(nearestEdge, std::abs(cross) / glm::length(d));
        if (sign == 0.0f) sign = cross > 0 ? 1.0f : -1.0f;
        inside = inside && cross * sign > 0.0f;
    }
    return inside;
}

TEST(SoftwareRasterizer, SharedEdgesCoverEveryPixelOnce) {
    std::vector<Shape> shapes;
    std::vector<Vector2> rays;  // a wedge of thin rays like a cone
    const Vector2 apex(3.3f, 29.1f);
    for (int ray = 0; ray <= 20; ++ray) {
        const float a = (20.0f + 2.5f * static_cast<float>(ray)) * 3.14159265f / 180.0f;
        rays.push_back(apex + 27.7f * Vector2(std::cos(a), -std::sin(a)));
    }
    shapes.push_back(FanShape("cone", apex, rays, false));
    std::vector<Vector2> ring;  // an off-centre polygon with odd angles
    for (int k = 0; k < 7; ++k) {
        const float a = static_cast<float>(k) * 0.8976f + 0.3f;
        ring.push_back(Vector2(15.2f, 16.7f) + Vector2(13.1f * std::cos(a), 12.3f * std::sin(a)));
    }
    shapes.push_back(FanShape("polygon", {14.1f, 17.3f}, ring, true));
    // A square split along a diagonal that runs through pixel centres.
    const Vector2 a(4.5f, 4.5f), b(28.5f, 4.5f), c(28.5f, 28.5f), d(4.5f, 28.5f);
    shapes.push_back({"diagonal", {a, b, c, d}, {a, b, c, a, c, d}});

    const Color half(1, 1, 1, 0.5f);
    auto white =
        std::make_shared<Texture>(2, 2, std::vector<std::uint32_t>(4, Texture::PackRGBA(255, 255, 255, 255)));
    for (const Shape& shape : shapes) {
        std::vector<Vertex2D> triangles;
        for (const Vector2& p : shape.triangles)
            triangles.push_back(At(p.x, p.y, half));
        // One call (spans gathered and joined), one call per triangle (each on its own), and
        // through a white texture (never gathered).
        for (int way = 0; way < 3; ++way) {
            SoftwareRenderDevice device(kSize, kSize);
            device.Clear(Color::Black());
            if (way == 1) {
                for (std::size_t t = 0; t < triangles.size(); t += 3)
                    device.DrawTriangles(nullptr, std::span<const Vertex2D>(triangles).subspan(t, 3));
            } else {
                device.DrawTriangles(way == 2 ? white.get() : nullptr, triangles);
            }
            const auto pixels = device.ReadPixels();
            int blendedOnce = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    float edge = 0.0f;
                    const bool inside = Inside(shape.outline, {x + 0.5f, y + 0.5f}, edge);
                    const std::uint8_t r = Red(pixels[static_cast<std::size_t>(y * kSize + x)]);
                    ASSERT_TRUE(r == 0 || r == 128) << shape.name << " way " << way << ": pixel " << x << ","
                                                    << y << " blended more than once (" << int(r) << ")";
                    if (edge < 1e-3f) continue;  // centre on the outline: either way is right
                    EXPECT_EQ(r, inside ? 128 : 0) << shape.name << " way " << way << " at " << x << "," << y;
                    blendedOnce += r == 128;
                }
            EXPECT_GT(blendedOnce, 50) << shape.name;
        }
    }
}

TEST(SoftwareRasterizer, ClipRectangleLimitsEveryKindOfShape) {
    struct Case {
        PixelRect clip;
        PixelRect expected;  // the clip within the buffer
    };
    const std::vector<Case> cases = {
        {{5, 6, 10, 7}, {5, 6, 10, 7}},
        {{-4, -4, 10, 10}, {0, 0, 6, 6}},
        {{28, 20, 30, 30}, {28, 20, 4, 12}},
        {{10, 10, 0, 5}, {10, 10, 0, 0}},
    };
    const Color red(1, 0, 0, 1);
    auto texture = std::make_shared<Texture>(1, 2, std::vector<std::uint32_t>(2, Texture::PackRGBA(red)));
    for (const Case& c : cases) {
        for (int shape = 0; shape < 3; ++shape) {
            SoftwareRenderDevice device(kSize, kSize);
            device.Clear(Color::Black());
            device.SetClip(c.clip);
            std::vector<Vertex2D> v;
            if (shape == 0)  // an axis-aligned quad: the rectangle fill
                v = {At(-1, -1, red), At(40, -1, red), At(40, 40, red),
                     At(-1, -1, red), At(40, 40, red), At(-1, 40, red)};
            else if (shape == 1)  // one triangle covering the buffer
                v = {At(-2, -2, red), At(90, -2, red), At(-2, 90, red)};
            else  // textured, turned a little so it stays triangles
                v = {At(-3, -1, Color::White(), {0, 0}), At(70, -3, Color::White(), {1, 0}),
                     At(-1, 70, Color::White(), {0, 1})};
            device.DrawTriangles(shape == 2 ? texture.get() : nullptr, v);
            const auto pixels = device.ReadPixels();
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const bool inClip = x >= c.expected.x && x < c.expected.x + c.expected.w &&
                                        y >= c.expected.y && y < c.expected.y + c.expected.h;
                    ASSERT_EQ(Red(pixels[static_cast<std::size_t>(y * kSize + x)]), inClip ? 255 : 0)
                        << "shape " << shape << " clip " << c.clip.x << "," << c.clip.y << " at " << x << ","
                        << y;
                }
        }
    }
}

TEST(SoftwareRasterizer, BlendsStraightAlphaInIntegers) {
    struct Case {
        Color src, dst;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 0.5f}, {0, 0, 1, 1}},  // half red over blue
        {{0.2f, 0.9f, 0.4f, 0.25f}, {0.8f, 0.1f, 0.5f, 1}},
        {{1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 1}},  // opaque replaces
        {{1, 1, 1, 0}, {0.3f, 0.6f, 0.9f, 1}},  // clear leaves alone
        {{0, 1, 0, 0.6f}, {0, 0, 0, 0}},        // over transparent: alpha adds up
        {{0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        const std::uint32_t src = Texture::PackRGBA(c.src), dst = Texture::PackRGBA(c.dst);
        const Color s = Texture::UnpackRGBA(src), d = Texture::UnpackRGBA(dst);
        const float a = s.a;
        const Color expected(s.r * a + d.r * (1 - a), s.g * a + d.g * (1 - a), s.b * a + d.b * (1 - a),
                             a + d.a * (1 - a));
        // A solid triangle pair, a plain quad and a tinted texture all blend alike.
        auto white = std::make_shared<Texture>(
            2, 2, std::vector<std::uint32_t>(4, Texture::PackRGBA(255, 255, 255, 255)));
        for (int way = 0; way < 3; ++way) {
            SoftwareRenderDevice device(8, 8);
            device.Clear(c.dst);
            const Color k = c.src;
            std::vector<Vertex2D> v = {At(0, 0, k, {0, 0}), At(8, 0, k, {1, 0}), At(8, 8, k, {1, 1}),
                                       At(0, 0, k, {0, 0}), At(8, 8, k, {1, 1}), At(0, 8, k, {0, 1})};
            if (way == 0) v[5].position.x = 0.01f;  // no longer a rectangle: triangles
            device.DrawTriangles(way == 2 ? white.get() : nullptr, v);
            const Color got = Texture::UnpackRGBA(device.ReadPixels()[4 * 8 + 2]);
            EXPECT_NEAR(got.r, expected.r, 1.01f / 255) << "way " << way;
            EXPECT_NEAR(got.g, expected.g, 1.01f / 255) << "way " << way;
            EXPECT_NEAR(got.b, expected.b, 1.01f / 255) << "way " << way;
            EXPECT_NEAR(got.a, expected.a, 1.01f / 255) << "way " << way;
        }
    }
    // The rounded division by 255 is exact over the whole range it is used on, and the
    // four-at-a-time span agrees with the one-pixel blend bit for bit.
    for (std::uint32_t x = 0; x <= 255u * 255u; ++x)
        ASSERT_EQ(pixel::Div255(x), (x + 127u) / 255u) << x;
    std::vector<std::uint32_t> row(23), single(23);
    std::uint32_t seed = 99;
    for (int trial = 0; trial < 200; ++trial) {
        for (std::uint32_t& p : row) {
            seed = seed * 1664525u + 1013904223u;
            p = seed;
        }
        seed = seed * 1664525u + 1013904223u;
        const pixel::ConstantSource source = pixel::Prepare(seed);
        for (std::size_t i = 0; i < row.size(); ++i)
            single[i] = pixel::BlendPrepared(source, row[i]);
        pixel::BlendSpan(row.data(), static_cast<int>(row.size()), source);
        ASSERT_EQ(row, single) << "source " << std::hex << seed;
    }
}

TEST(SoftwareRasterizer, SamplesTexturesAtTexelCentres) {
    // 4 x 4 texels, each with its own red value 16 * (row * 4 + column).
    std::vector<std::uint32_t> texels;
    for (int i = 0; i < 16; ++i)
        texels.push_back(Texture::PackRGBA(static_cast<std::uint8_t>(16 * i), 0, 0, 255));
    auto texture = std::make_shared<Texture>(4, 4, texels);
    auto texel = [](int column, int row) { return 16 * (row * 4 + column); };

    struct Case {
        const char* name;
        float scale;            // pixels per texel
        bool mirrored, turned;  // u reversed; picture turned a quarter (triangles, not a copy)
    };
    const std::vector<Case> cases = {
        {"one to one", 1, false, false}, {"doubled", 2, false, false},   {"mirrored", 3, true, false},
        {"turned", 2, false, true},      {"shrunk", 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SoftwareRenderDevice device(kSize, kSize);
        device.Clear(Color::Black());
        const float x0 = 5, y0 = 7, s = 4 * c.scale;
        const Color w = Color::White();
        Vector2 uv[4] = {
            {0, 0}, {1, 0}, {1, 1}, {0, 1}};  // at top-left, top-right, bottom-right, bottom-left
        if (c.mirrored)
            for (Vector2& k : uv)
                k.x = 1 - k.x;
        if (c.turned) {  // the picture's top runs down the left side
            const Vector2 turned[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            std::copy(turned, turned + 4, uv);
        }
        const std::vector<Vertex2D> v = {At(x0, y0, w, uv[0]),         At(x0 + s, y0, w, uv[1]),
                                         At(x0 + s, y0 + s, w, uv[2]), At(x0 + s, y0 + s, w, uv[2]),
                                         At(x0, y0 + s, w, uv[3]),     At(x0, y0, w, uv[0])};
        device.DrawTriangles(texture.get(), v);
        const auto pixels = device.ReadPixels();
        const int size = static_cast<int>(s);
        for (int py = 0; py < size; ++py)
            for (int px = 0; px < size; ++px) {
                // The texel under the pixel centre.
                int column = static_cast<int>((px + 0.5f) / c.scale),
                    row = static_cast<int>((py + 0.5f) / c.scale);
                if (c.mirrored) column = 3 - column;
                if (c.turned) std::swap(column, row), row = 3 - row;
                const std::uint8_t got = Red(pixels[static_cast<std::size_t>((y0 + py) * kSize + x0 + px)]);
                ASSERT_EQ(got, texel(column, row)) << c.name << " at " << px << "," << py;
            }
        // Nothing beyond the picture.
        EXPECT_EQ(pixels[static_cast<std::size_t>((y0 + size) * kSize + x0)], Texture::PackRGBA(0, 0, 0, 255))
            << c.name;
        EXPECT_EQ(pixels[static_cast<std::size_t>(y0 * kSize + x0 + size)], Texture::PackRGBA(0, 0, 0, 255))
            << c.name;
    }
}

}  // namespace

namespace {

// Every pixel of a rectangle done the slow way: the texel under its centre, tinted, blended.
struct PictureCase {
    const char* name;
    float x, y, w, h;  // where the picture lands, in pixels
    Color tint;
    bool mirrored = false, turned = false;  // turned: the picture's top runs down its left side
    PixelRect clip = {0, 0, 1000, 1000};
};

}  // namespace

TEST(SoftwareRasterizer, PicturesMatchTexelByTexelBlending) {
    // 10 x 6 texels, clear, translucent and opaque mixed along the rows, one row all clear and
    // one all opaque; colour bytes under clear texels are not zero, as in real pictures.
    constexpr int kTw = 10, kTh = 6;
    const std::uint8_t alphas[7] = {0, 255, 128, 255, 0, 37, 255};
    std::vector<std::uint32_t> texels;
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(seed >> 24);
    };
    for (int y = 0; y < kTh; ++y)
        for (int x = 0; x < kTw; ++x) {
            const std::uint8_t a = y == 1 ? 0 : y == 3 ? 255 : alphas[(x + 2 * y) % 7];
            texels.push_back(Texture::PackRGBA(next(), next(), next(), a));
        }
    auto texture = std::make_shared<Texture>(kTw, kTh, texels);

    constexpr int kWidth = 150, kHeight = 24;
    const Color white = Color::White(), half(1, 128 / 255.0f, 64 / 255.0f, 128 / 255.0f),
                orange(1, 160 / 255.0f, 0, 1);
    const std::vector<PictureCase> cases = {
        {"one to one", 3, 4, 10, 6, white},
        {"one to one, half tint", 3, 4, 10, 6, half},
        {"one to one, opaque tint", 4, 5, 10, 6, orange},
        {"one to one, off the top left", -4, -2, 10, 6, white},
        {"one to one, off the bottom right", kWidth - 5, kHeight - 3, 10, 6, half},
        {"odd widths through a clip", 2, 2, 10, 6, white, false, false, {5, 0, 3, 100}},
        {"one column through a clip", 2, 2, 10, 6, orange, false, false, {7, 0, 1, 100}},
        {"enlarged, tinted, off the right", 120, 1, 40, 18, half},
        {"enlarged wider than a piece", 1, 2, 140, 18, white},
        {"shrunk", 9, 9, 5, 3, white},
        {"mirrored", 20, 3, 30, 12, orange, true},
        {"turned, wider than a piece", 2, 2, 140, 20, half, false, true},
        {"clear tint draws nothing", 3, 4, 10, 6, Color(1, 1, 1, 0)},
    };
    // Over a background of every kind of pixel, itself partly transparent, and right after a
    // clear (which the device lays down only where the picture leaves it showing).
    const Color clearColor(0.2f, 0.4f, 0.6f, 1);
    for (const bool cleared : {false, true})
    for (const PictureCase& c : cases) {
        std::vector<std::uint32_t> background;
        for (int i = 0; i < kWidth * kHeight; ++i)
            background.push_back(Texture::PackRGBA(next(), next(), next(), i % 5 == 0 ? 255 : next()));
        std::vector<std::uint32_t> expected = background;
        if (cleared) std::fill(expected.begin(), expected.end(), Texture::PackRGBA(clearColor));
        const std::uint32_t tint = Texture::PackRGBA(c.tint);
        for (int py = std::max(0, c.clip.y); py < std::min(kHeight, c.clip.y + c.clip.h); ++py)
            for (int px = std::max(0, c.clip.x); px < std::min(kWidth, c.clip.x + c.clip.w); ++px) {
                const float fx = (px + 0.5f - c.x) / c.w, fy = (py + 0.5f - c.y) / c.h;
                if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) continue;
                int column = static_cast<int>(fx * kTw), row = static_cast<int>(fy * kTh);
                if (c.mirrored) column = kTw - 1 - column;
                if (c.turned) column = static_cast<int>(fy * kTw), row = kTh - 1 - static_cast<int>(fx * kTh);
                pixel::BlendInto(expected[static_cast<std::size_t>(py * kWidth + px)],
                                 pixel::Modulate(texels[static_cast<std::size_t>(row * kTw + column)], tint));
            }

        // Drawn into a render target, whose pixels the background can be.
        SoftwareRenderDevice device(4, 4);
        Texture layer(kWidth, kHeight, background);
        device.BeginTarget(layer);
        if (cleared) device.Clear(clearColor);
        device.SetClip(c.clip);
        Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // top-left, top-right, bottom-right, bottom-left
        if (c.mirrored)
            for (Vector2& k : uv)
                k.x = 1 - k.x;
        if (c.turned) {
            const Vector2 turned[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            std::copy(turned, turned + 4, uv);
        }
        const Vector2 corner[4] = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
        std::vector<Vertex2D> v;
        for (int k : {0, 1, 2, 0, 2, 3})
            v.push_back({corner[k], c.tint, uv[k]});
        device.DrawTriangles(texture.get(), v);
        const std::vector<std::uint32_t> got = device.ReadPixels();
        device.EndTarget();
        for (int i = 0; i < kWidth * kHeight; ++i)
            ASSERT_EQ(got[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)])
                << c.name << (cleared ? " after a clear" : "") << " at " << i % kWidth << "," << i / kWidth;
    }
}

TEST(SoftwareRasterizer, AClearNothingDrewOverIsThereWhenThePixelsAreRead) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    const std::uint32_t redPixel = Texture::PackRGBA(red), bluePixel = Texture::PackRGBA(blue);
    SoftwareRenderDevice device(6, 4);
    device.Clear(red);
    EXPECT_EQ(device.ReadPixels(), std::vector<std::uint32_t>(24, redPixel));
    device.Clear(blue);
    // Drawing into a target leaves the frame's clear behind it, and the target's own clear
    // is in its pixels when drawing into it ends (and in what is copied from it).
    Texture target(3, 2, std::vector<std::uint32_t>(6, 0));
    device.BeginTarget(target);
    device.Clear(red);
    device.EndTarget();
    EXPECT_EQ(target.pixels(), std::vector<std::uint32_t>(6, redPixel));
    EXPECT_EQ(device.frame(), std::vector<std::uint32_t>(24, bluePixel));
}
