/*
 * Checks the steps text goes through on its way to the screen. Parsing turns a tagged string and a
 * base style into styled runs, the layout breaks runs into lines, and a Text component wraps both
 * up as a mesh part with a rendered texture. Parsing is tested without a scene; the component
 * tests put a Text on a box from the shared fixture.
 */
#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

const Color kWhite = Color::White();
const TextStyle kBase{40, kWhite, false};

TEST(RichText, SplitsTaggedTextIntoStyledRuns) {
    struct Expected {
        std::string text;
        int size;
        Color color;
    };
    struct Case {
        const char* input;
        std::vector<Expected> runs;
    };
    const Color teal = Color::FromHex("#43FFD8");
    // Sizes nest, so a closing tag returns to the enclosing size, 20 back to 30 and then 40. A tag
    // left open holds to the end. Unknown tags, bad values and closing tags without an opening
    // stay in the text as written.
    const Case cases[] = {
        {"<color=#43FFD8><size=48>7</size></color>/20", {{"7", 48, teal}, {"/20", 40, kWhite}}},
        {"HEROES\n<size=50>VIKTOR</size>", {{"HEROES\n", 40, kWhite}, {"VIKTOR", 50, kWhite}}},
        {"<size=30>a<size=20>b</size>c</size>d",
         {{"a", 30, kWhite}, {"b", 20, kWhite}, {"c", 30, kWhite}, {"d", 40, kWhite}}},
        {"<color=#FF000080>half</color>", {{"half", 40, Color::FromHex("#FF000080")}}},
        {"a <bogus>b</bogus> <size=x>c", {{"a <bogus>b</bogus> <size=x>c", 40, kWhite}}},
        {"<size=30>open", {{"open", 30, kWhite}}},
        {"x</size>y", {{"x</size>y", 40, kWhite}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", 40, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::vector<TextRun> runs = RichText::Parse(c.input, kBase);
        // Must stop the test on a mismatch, since the loop indexes both lists by the same count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].style.size, c.runs[i].size);
            EXPECT_EQ(runs[i].style.color, c.runs[i].color);
        }
    }
}

class TextTest : public UiFixture {
  protected:
    Text* MakeText(const std::string& content) {
        auto* text = Box("Label", {540, 960}, {400, 100})->gameObject()->AddComponent<Text>();
        text->text = content;
        return text;
    }
};

// Compares widths with each other instead of fixed numbers, so the exact shapes of the font do not
// matter.
TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    Text* text = MakeText("12");
    const float two = text->preferredWidth();
    text->text = "12,345";
    const float six = text->preferredWidth();
    text->text = "<size=80>12,345</size>";
    const float large = text->preferredWidth();
    EXPECT_GT(two, 0.0f);
    EXPECT_GT(six, two * 2.0f);
    EXPECT_GT(large, six * 1.8f);
    EXPECT_GT(text->preferredHeight(), 80.0f);
}

TEST_F(TextTest, LongTextWrapsAtSpacesWithinTheWidth) {
    TextLayoutSettings settings;
    settings.wrapWidth = 300.0f;
    const TextBlock block =
        TextLayout::Lay(RichText::Parse("Not Enough Coins! Watch a video to get more", kBase), settings);
    ASSERT_GE(block.lines.size(), 3u);
    for (const LaidOutLine& line : block.lines) {
        EXPECT_LE(line.width, 300);
        // The space at which a line breaks must not open the next one.
        EXPECT_NE(line.pieces.front().text.front(), ' ');
    }
    // Line positions count down from the top of the block, so the last line's lower edge is the
    // full height.
    EXPECT_EQ(block.height, block.lines.back().y + block.lines.back().height);
}

TEST_F(TextTest, TheRenderedTextureIsKeptUntilTheTextChanges) {
    Text* text = MakeText("LEVEL 5");
    UiMesh mesh;
    const Rect rect{-200, -50, 400, 100};
    text->BuildMesh(mesh, rect, 1.0f);
    ASSERT_EQ(mesh.parts.size(), 1u);
    const Texture* first = mesh.parts[0].texture;
    ASSERT_NE(first, nullptr);
    // Kept as a number because a new texture could reuse the address of a freed one.
    const std::uint64_t firstId = first->id();

    // The alpha travels in the vertex colours, so a fade needs no new texture.
    text->color.a = 0.3f;  // a fade: same pixels
    mesh.Clear();
    text->BuildMesh(mesh, rect, 1.0f);
    EXPECT_EQ(mesh.parts[0].texture->id(), firstId);
    EXPECT_FLOAT_EQ(mesh.parts[0].vertices[0].color.a, 0.3f);

    text->text = "LEVEL 6";
    // Cleared before building again, so parts[0] is the result of the new build.
    mesh.Clear();
    text->BuildMesh(mesh, rect, 1.0f);
    EXPECT_NE(mesh.parts[0].texture->id(), firstId);
}

}  // namespace
}  // namespace engine
