// Draws a sample popup offscreen and checks a few pixels; the picture goes to
// /tmp/zandrel_ui_popup.png for a look.
#include <memory>

#include "UiFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

// Records what reaches the device, for checks on batching, clipping and alpha.
class RecordingDevice final : public RenderDevice {
  public:
    // The vertices are copied because the span handed to DrawTriangles need not outlive the call.
    // The texture is only pointed to.
    struct Call {
        const Texture* texture;
        std::vector<Vertex2D> vertices;
        std::optional<PixelRect> clip;
    };
    // Equal to the reference size, so one canvas unit is one pixel and the expected numbers need
    // no scaling.
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void Clear(const Color&) override {}
    void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int>) override {
        // Stores the clip in force at this moment, as a later SetClip must not change calls
        // already recorded. The indices are dropped.
        calls.push_back({texture, {vertices.begin(), vertices.end()}, clip_});
    }
    void SetClip(std::optional<PixelRect> clip) override { clip_ = clip; }
    void BeginTarget(Texture&) override {}
    void EndTarget() override {}
    std::vector<std::uint32_t> ReadPixels() override { return {}; }
    void Present() override {}

    std::vector<Call> calls;

  private:
    std::optional<PixelRect> clip_;
};

class PopupRenderTest : public UiFixture {
  protected:
    Text* Label(const char* text, const Vector2& centre, const Vector2& size, int fontSize,
                Transform* parent) {
        auto* label = Box("Text", centre, size, parent)->gameObject()->AddComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->alignment = TextAnchor::MiddleCenter;
        return label;
    }
    // A plain rectangle in one colour; despite the name it leaves the image type alone, and the
    // progress bar below sets Type::Filled itself.
    Image* Filled(const Vector2& centre, const Vector2& size, const Color& colour, Transform* parent) {
        Image* image = ImageBox("Shape", centre, size, parent);
        image->color = colour;
        return image;
    }
    // The scene must already hold a UiRenderer, since the pointer found is dereferenced directly.
    UiRenderer& renderer() { return *scene.FindSystem<UiRenderer>(); }
};

TEST_F(PopupRenderTest, GroupsFadeBatchesMergeAndScrollViewsClip) {
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Filled({200, 200}, {100, 100}, Color::White(), nullptr);
    Filled({400, 200}, {100, 100}, Color(1, 0, 0, 0.8f), nullptr);
    RectTransform* view = Box("Scroll", {540, 1000}, {400, 300});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The content is 600 high in a view of 300, so it needs the clip. The view has no image and
    // adds no draw call of its own.
    scroll->content =
        Filled({200, 150}, {400, 600}, Color::White(), view->transform())->GetComponent<RectTransform>();
    // The scroll view has to be started by a tick before it clips its content.
    scene.Tick(1.0f / 60.0f);

    RecordingDevice device;
    renderer().DrawCanvases(device);
    // The two squares share a call; the content needs its own because its clip differs.
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_FALSE(device.calls[0].clip.has_value());
    EXPECT_EQ(device.calls[0].vertices.size(), 8u);  // both plain squares in one call
    // Group alpha multiplies the colour's own: 1 * 0.5 here and 0.8 * 0.5 = 0.4 for the second
    // square, whose four vertices begin at index 4.
    EXPECT_FLOAT_EQ(device.calls[0].vertices[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(device.calls[0].vertices[4].color.a, 0.4f);
    // Canvas y up becomes output y down: the square at y 150..250 is at pixels 1670..1770.
    EXPECT_FLOAT_EQ(device.calls[0].vertices[0].position.y, 1770.0f);
    ASSERT_TRUE(device.calls[1].clip.has_value());
    // The view spans x 340 to 740 and y 850 to 1150. Output rows count from the top, so the clip
    // starts at the upper edge, row 770.
    EXPECT_EQ(device.calls[1].clip->x, 340);
    EXPECT_EQ(device.calls[1].clip->y, 1920 - 1150);
    EXPECT_EQ(device.calls[1].clip->w, 400);
    EXPECT_EQ(device.calls[1].clip->h, 300);
}

TEST_F(PopupRenderTest, SamplePopupLooksRight) {
    // Half the reference in both directions, so a canvas unit is half a pixel. Screen and device
    // must agree on it.
    Screen::SetSize(540, 960);
    auto device = std::make_unique<SoftwareRenderDevice>(540, 960);

    const Color panelColour = Color::FromHex("#2E3A59");
    // Siblings draw in the order they are made, so the dimmer comes first and everything after it
    // lies on top.
    Filled({540, 960}, {1080, 1920}, Color(0, 0, 0, 0.6f), nullptr);  // dimmer
    // Children of the panel are placed from its bottom-left corner, which is why the header at y
    // 1000 with height 200 ends at the panel's top, 1100.
    Image* panel = Filled({540, 960}, {900, 1100}, panelColour, nullptr);
    Transform* p = panel->transform();
    auto* header = Filled({450, 1000}, {900, 200}, Color::White(), p)->gameObject()->AddComponent<Gradient>();
    header->topColor = Color::FromHex("#FFB03A");
    header->bottomColor = Color::FromHex("#E8590C");
    Text* title =
        Label("LEVEL <color=#43FFD8><size=110>12</size></color> COMPLETE", {450, 1000}, {860, 200}, 70, p);
    title->bold = true;
    title->gameObject()->AddComponent<Outline>()->effectDistance = {3, -3};
    Label("Coins <color=#FFD43B>+12,345</color>\nDouble them with a video!", {450, 760}, {860, 200}, 48, p);

    Image* bar = Filled({450, 560}, {700, 60}, Color::FromHex("#4ADE80"), p);
    // Made after the bar but moved to the front of the sibling list, so the dark track is drawn
    // beneath the green fill.
    Filled({450, 560}, {700, 60}, Color::FromHex("#1F2937"), p)->transform()->SetAsFirstSibling();
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.6f;

    RectTransform* sliderBox = Box("Slider", {450, 420}, {700, 40}, p);
    sliderBox->gameObject()->AddComponent<Image>()->color = Color::FromHex("#1F2937");
    // Has no size of its own; the slider stretches it through fillRect.
    RectTransform* fill = Box("Fill", {0, 0}, {0, 0}, sliderBox->transform());
    fill->gameObject()->AddComponent<Image>()->color = Color::FromHex("#60A5FA");
    auto* slider = sliderBox->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    slider->transition = Selectable::Transition::None;  // shows progress only, without the disabled look
    // Set before the value, so that 35 stands for 35 % of the range.
    slider->maxValue = 100;
    slider->SetValue(35);

    // The label is centred at (190, 70), the middle of a 380 x 140 button, and is a child of the
    // image, so it draws over it.
    const auto button = [&](const char* label, const Vector2& centre, const Color& colour) {
        Image* image = Filled(centre, {380, 140}, colour, p);
        image->gameObject()->AddComponent<Button>();
        Label(label, {190, 70}, {380, 140}, 56, image->transform())->bold = true;
    };
    button("HOME", {235, 170}, Color::FromHex("#64748B"));
    button("NEXT", {665, 170}, Color::FromHex("#22C55E"));

    scene.Tick(1.0f / 60.0f);
    // Clearing comes before drawing because the dimmer is translucent and blends with what is
    // already there.
    device->Clear(Color::FromHex("#87A96B"));
    renderer().DrawCanvases(*device);
    // Written before the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(Screenshot::Write(*device, "/tmp/zandrel_ui_popup.png"));

    const std::vector<std::uint32_t> pixels = device->ReadPixels();
    // Halves the units and turns y round: (110, 710) reads pixel (55, 605). canvasY must be above
    // 0, as 0 would give row 960, one past the last.
    const auto at = [&](float canvasX, float canvasY) {  // canvas units of the 1080 × 1920 reference
        const int x = static_cast<int>(canvasX / 2), y = static_cast<int>((1920 - canvasY) / 2);
        return Texture::UnpackRGBA(pixels[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)]);
    };
    // Allows about 7 steps of 255 per channel and ignores alpha.
    const auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    };
    // Panel bottom-left is at (90, 410) in canvas units.
    EXPECT_TRUE(near(at(90 + 20, 410 + 300), panelColour));
    // The bar starts at panel x 100 and is 700 wide, so 60 % ends 420 along it: 300 is inside, 600
    // beyond.
    EXPECT_TRUE(near(at(90 + 100 + 300, 410 + 560), Color::FromHex("#4ADE80")));  // filled part of the bar
    EXPECT_TRUE(near(at(90 + 100 + 600, 410 + 560), Color::FromHex("#1F2937")));  // beyond the fill
    // 35 % of 700 is 245, so 100 along the slider is filled and 500 is not.
    EXPECT_TRUE(near(at(90 + 100 + 100, 410 + 420), Color::FromHex("#60A5FA")));  // slider fill (35 %)
    EXPECT_TRUE(near(at(90 + 100 + 500, 410 + 420), Color::FromHex("#1F2937")));
}

}  // namespace
}  // namespace engine
