#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Rasterizer.h"

namespace artgen {
namespace {

float totalCoverage(const Mask& m) {
    float sum = 0.0f;
    for (float c : m.coverage)
        sum += c;
    return sum;
}

// Exact overlap of the pixel square at (px, py) with the rectangle [x0, x1] x [y0, y1].
float overlap(int px, int py, float x0, float y0, float x1, float y1) {
    const float w = std::max(0.0f, std::min(x1, px + 1.0f) - std::max(x0, static_cast<float>(px)));
    const float h = std::max(0.0f, std::min(y1, py + 1.0f) - std::max(y0, static_cast<float>(py)));
    return w * h;
}

TEST(Rasterizer, RectangleCoverageIsTheExactAreaOfEachPixel) {
    struct Case {
        float x0, y0, x1, y1;
    };
    // Fractional edges, a sliver thinner than a pixel, and rectangles reaching past every canvas edge.
    const Case cases[] = {{2.25f, 3.5f, 9.75f, 7.125f},
                          {4.4f, 1.0f, 4.6f, 8.0f},
                          {-5.5f, -2.25f, 3.25f, 4.5f},
                          {10.5f, 12.25f, 30.0f, 40.0f}};
    for (const Case& c : cases) {
        const Mask m = rasterize(Path::rect(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0), 16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_NEAR(m.at(x, y), overlap(x, y, c.x0, c.y0, c.x1, c.y1), 1e-4f)
                    << "pixel " << x << "," << y << " of rect " << c.x0 << "," << c.y0;
    }
}

TEST(Rasterizer, CircleAreaAndHoles) {
    const Mask disc = rasterize(Path::circle({32, 32}, 20), 64, 64);
    EXPECT_NEAR(totalCoverage(disc), std::numbers::pi_v<float> * 400.0f, 4.0f);

    const Mask ring = rasterize(Path::ring({32, 32}, 20, 10), 64, 64);
    EXPECT_NEAR(totalCoverage(ring), std::numbers::pi_v<float> * 300.0f, 4.0f);
    EXPECT_NEAR(ring.at(32, 32), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ring.at(32, 17), 1.0f);

    // Overlapping shapes of one path unite instead of cancelling or doubling.
    Path both = Path::rect(0, 0, 10, 10);
    both.add(Path::rect(5, 0, 10, 10));
    const Mask united = rasterize(both, 20, 20);
    EXPECT_NEAR(totalCoverage(united), 150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(united.at(7, 5), 1.0f);
}

}  // namespace
}  // namespace artgen
