/*
 * Checks where interface elements end up and what shape they get, by numbers alone and without a
 * render device. The tests build elements with the helpers of the shared fixture, set their fields
 * directly and then read the resulting rects or the mesh. Anchored rects and the canvas size are
 * read straight after a change, but a grid has to be arranged first, since that places its cells
 * and sets its height. Rects have their origin at the bottom left with y up, so a top edge is y
 * plus height. Number formatting is checked at the end and needs no scene.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/NumberFormat.h"

namespace engine {
namespace {

class LayoutTest : public UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRect) {
    // Parent at (100, 100), 400 × 200.
    RectTransform* parent = Box("Parent", {300, 200}, {400, 200});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        float scale;
        Rect expected;
    };
    // Size is the span between the anchors plus sizeDelta, and the pivot sits at its share of that
    // span plus the position. For the top strip: width 400 - 20 = 380, height 0 + 30, pivot at
    // (300, 300 - 5). The pivot is at the top centre, so the rect starts at 300 - 190 = 110 and
    // 295 - 30 = 265.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {100, 100, 400, 200}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, 1, {120, 110, 360, 180}},
        {"centre point, top-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {10, -10},
         {50, 30},
         1,
         {310, 160, 50, 30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {80, 40}, 1, {420, 260, 80, 40}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 30}, 1, {110, 265, 380, 30}},
        {"scaled about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         0.5f,
         {275, 175, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The centre and size given here are placeholders; the fields set next replace them.
        RectTransform* child = Box(c.name, {0, 0}, {0, 0}, parent->transform());
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.position;
        child->sizeDelta = c.sizeDelta;
        // Scale works on the finished rect around the pivot: 100 x 100 at half scale about (300,
        // 200) starts at (275, 175).
        child->transform()->SetLocalScale(Vector3(c.scale));
        ExpectRect(child->canvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, TheCanvasShowsTheWholeReferenceAreaOnAnyOutput) {
    struct Case {
        int width, height;
        Vector2 size;
    };
    // The smaller of the two ratios of output to reference sets the scale, and the other direction
    // gains room. For 1920 x 1080 it is 1080 / 1920 = 0.5625, so the height stays 1920 and the
    // width grows to 1920 / 0.5625, about 3413.
    const Case cases[] = {{1080, 1920, {1080, 1920}},
                          {540, 960, {1080, 1920}},
                          {1080, 2400, {1080, 2400}},
                          {1920, 1080, {1920.0f * 1920.0f / 1080.0f, 1920}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndFitsItsHeight) {
    RectTransform* gridRect = Box("Grid", {540, 1000}, {500, 10});  // left edge at 290, top at 1005
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 10};
    grid->padding.left = 20;
    grid->padding.top = 30;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->fitHeightToContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(Box("Cell", {0, 0}, {1, 1}, gridRect->transform()));
    // Five cells remain, which makes two rows of three columns, the second with two cells.
    cells[2]->gameObject()->SetActive(false);  // takes no cell

    // Without this call the cells would still have the 1 x 1 boxes they were created with.
    LayoutGroup::ArrangeAll(*canvas->gameObject());
    EXPECT_FLOAT_EQ(gridRect->rect().height, 30 + 80 + 10 + 80);
    // The box grows about its centre at y 1000, so its top moves from 1005 to 1100.
    const float left = 290 + 20, top = 1000 + 100 - 30;  // grid top after fitting to 200 high
    ExpectRect(cells[0]->canvasRect(), {left, top - 80, 100, 80});
    // With the inactive cell skipped, this is the third in the row: two steps of 100 + 10 to the
    // right.
    ExpectRect(cells[3]->canvasRect(), {left + 220, top - 80, 100, 80});
    // First cell of the second row; its bottom is 80 + 10 + 80 below the top of the first.
    ExpectRect(cells[4]->canvasRect(), {left, top - 170, 100, 80});

    // Flexible: as many columns as fit in the inner width (480 → four of 100 with 10 between).
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    // Each column needs 110 except the last, which has no gap after it: (480 + 10) / 110 is 4.45,
    // rounded down to 4.
    EXPECT_EQ(grid->ColumnCount(5), 4);
}

// Sums half the cross product of each triangle. The absolute value makes the winding irrelevant,
// and overlapping triangles count twice, so a mesh that covers a spot two times fails the
// comparison.
float TriangleArea(const UiMeshPart& part) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const Vector2 a = part.vertices[part.indices[i]].position,
                      b = part.vertices[part.indices[i + 1]].position,
                      c = part.vertices[part.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(LayoutTest, FilledImagesCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect covered;  // bounds of what is drawn in the 200 × 100 rect centred on the pivot
    };
    // Radial fills turn as in a square that is then stretched to the rect. At 0.625 two quarters
    // of 5000 and half of the third, 2500, give 12500, and the sweep ends in the bottom-left
    // corner. A true angle of 225 degrees would meet the bottom edge at x -50 instead.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.25f, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, Image::Right, 0.5f, {0, -50, 100, 100}},
        {Image::FillMethod::Vertical, Image::Top, 0.5f, {-100, 0, 200, 50}},
        {Image::FillMethod::Vertical, Image::Bottom, 1.0f, {-100, -50, 200, 100}},
        {Image::FillMethod::Radial360,
         Image::RadialTop,
         0.25f,
         {0, 0, 100, 50}},  // clockwise from 12 o'clock
        {Image::FillMethod::Radial360, Image::RadialTop, 0.625f, {-100, -50, 200, 100}},
    };
    const Rect rect{-100, -50, 200, 100};
    for (const Case& c : cases) {
        Image* image = ImageBox("Bar", {0, 0}, {200, 100});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        UiMesh mesh;
        image->BuildMesh(mesh, rect, 1.0f);
        ASSERT_EQ(mesh.parts.size(), 1u);
        // Starts the bounds inside out, so the first vertex replaces both corners.
        Vector2 lo{1e9f}, hi{-1e9f};
        for (const UiVertex& v : mesh.parts[0].vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.origin << " " << c.amount);
        // The area proves the amount, the bounds below prove the side it is on.
        EXPECT_NEAR(TriangleArea(mesh.parts[0]), 200 * 100 * c.amount, 0.5f);
        ExpectRect(Rect::FromMinMax(lo, hi), c.covered);
    }
    Image* empty = ImageBox("Empty", {0, 0}, {200, 100});
    empty->type = Image::Type::Filled;
    empty->fillAmount = 0.0f;
    UiMesh mesh;
    empty->BuildMesh(mesh, rect, 1.0f);
    // An empty fill may give no part at all or a part without vertices; the order of the two
    // checks keeps parts[0] from being read when there is none.
    EXPECT_TRUE(mesh.parts.empty() || mesh.parts[0].vertices.empty());
}

TEST(NumberFormat, MatchesTheScreenFormats) {
    EXPECT_EQ(FormatThousands(0), "0");
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(12345), "12,345");
    EXPECT_EQ(FormatThousands(1234567), "1,234,567");
    // The sign takes no part in the grouping of digits.
    EXPECT_EQ(FormatThousands(-1000), "-1,000");
    EXPECT_EQ(FormatTwoDigits(5), "05");
    EXPECT_EQ(FormatTwoDigits(0), "00");
    // Two digits are the least width, not a limit.
    EXPECT_EQ(FormatTwoDigits(123), "123");
    EXPECT_EQ(FormatCountdown(23, 5, 9), "23 : 05 : 09");
}

}  // namespace
}  // namespace engine
