/*
 * Tests how pictures are arranged on a sprite sheet and how the finished sheet is described in
 * JSON. The first test gives packSheet bare sizes and checks the rectangles it returns; the second
 * sends real pictures through composeSheet and passes the resulting entries on to
 * describePictures. Both rely on result i belonging to input i.
 */
#include <gtest/gtest.h>

#include "SheetPacker.h"
#include "SpriteWriter.h"

namespace artgen {
namespace {

// Blending an opaque colour at full coverage replaces whatever the pixel held, so any pixel inside
// the picture identifies it on the sheet.
Picture solidPicture(const std::string& name, int w, int h, Color c) {
    Picture p{name, Canvas(w, h), {0.5f, 0.5f}, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.image.blend(x, y, c, 1.0f);
    return p;
}

TEST(SheetPacker, PicturesKeepTheirPaddingAndStayInside) {
    const std::vector<PictureSize> sizes{{160, 160}, {30, 90},  {300, 20}, {5, 5},
                                         {160, 160}, {64, 200}, {1, 1}};
    const SheetLayout layout = packSheet(sizes, kSheetPadding);
    ASSERT_EQ(layout.rects.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PixelRect& a = layout.rects[i];
        EXPECT_EQ(a.w, sizes[i].w);
        EXPECT_EQ(a.h, sizes[i].h);
        EXPECT_GE(a.x, kSheetPadding);
        EXPECT_GE(a.y, kSheetPadding);
        EXPECT_LE(a.x + a.w + kSheetPadding, layout.width);
        EXPECT_LE(a.y + a.h + kSheetPadding, layout.height);
        // Starting at i + 1 visits each pair once. Since both rectangles are grown, the gap on at
        // least one axis must reach twice kSheetPadding.
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const PixelRect& b = layout.rects[j];
            // Grown by the padding on every side, two pictures still do not meet.
            const bool apart = a.x + a.w + kSheetPadding <= b.x - kSheetPadding ||
                               b.x + b.w + kSheetPadding <= a.x - kSheetPadding ||
                               a.y + a.h + kSheetPadding <= b.y - kSheetPadding ||
                               b.y + b.h + kSheetPadding <= a.y - kSheetPadding;
            EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " are too close";
        }
    }
}

TEST(SheetDescription, ComposedSheetMatchesItsSidecar) {
    const Color red = hex(0xff0000), blue = hex(0x0000ff);
    std::vector<Picture> pictures{solidPicture("SG_Idle", 12, 8, red), solidPicture("SG_Aim", 6, 10, blue)};
    pictures[1].pivot = {0.3f, 0.25f};
    pictures[1].border = std::array<int, 4>{1, 2, 3, 4};
    const auto [sheet, entries] = composeSheet(pictures);
    ASSERT_EQ(entries.size(), 2u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PixelRect& r = entries[i].rect;
        const Color want = i == 0 ? red : blue;
        EXPECT_FLOAT_EQ(sheet.at(r.x, r.y).r, want.r);
        EXPECT_FLOAT_EQ(sheet.at(r.x + r.w - 1, r.y + r.h - 1).b, want.b);
        EXPECT_FLOAT_EQ(sheet.at(r.x - 1, r.y).a, 0.0f) << "padding left of " << entries[i].name;
        EXPECT_FLOAT_EQ(sheet.at(r.x, r.y + r.h).a, 0.0f) << "padding below " << entries[i].name;
    }

    const nlohmann::ordered_json doc = describePictures(entries, 32.0f);
    // The expected text takes its positions from the entries, so the test holds wherever the
    // packer puts the pictures. Comparing ordered_json values also compares key order, and the
    // first picture, which has no border set, must have no border key at all.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(
        R"({"pixelsPerUnit": 32.0, "pictures": [
        {"name": "SG_Idle", "rect": [)" +
        std::to_string(entries[0].rect.x) + "," + std::to_string(entries[0].rect.y) +
        R"(, 12, 8], "pivot": [0.5, 0.5]},
        {"name": "SG_Aim", "rect": [)" +
        std::to_string(entries[1].rect.x) + "," + std::to_string(entries[1].rect.y) +
        R"(, 6, 10], "pivot": [0.3, 0.25], "border": [1, 2, 3, 4]}]})");
    EXPECT_EQ(doc, expected);
    // Widening 0.3f to double would print 0.30000001192092896, which contains the searched text,
    // whereas 0.3 does not.
    EXPECT_EQ(doc.dump().find("0.300000"), std::string::npos) << "pivots are written as authored";
}

}  // namespace
}  // namespace artgen
