#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

class RoutingTest : public UiFixture {
  protected:
    Button* MakeButton(const char* name, const Vector2& centre, Transform* parent = nullptr) {
        Image* image = ImageBox(name, centre, {200.0f, 100.0f}, parent);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(RoutingTest, TheTopMostTargetTakesTheClick) {
    MakeButton("Under", {500, 500});
    MakeButton("Over", {550, 500});  // later sibling: drawn on top
    Click({520, 500});
    Click({420, 500});  // only the lower one is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

    // A canvas with a higher sorting order wins even over a later sibling of the first canvas.
    auto* popupCanvas = GameObject::Create("Popup")->AddComponent<Canvas>();
    popupCanvas->sortingOrder = 5;
    MakeButton("Popup", {520, 500}, popupCanvas->transform());
    canvas->sortingOrder = 1;
    Click({520, 500});
    EXPECT_EQ(clicks.back(), "Popup");
    EXPECT_EQ(events().Raycast({540, 500}), popupCanvas->transform()->Find("Popup")->gameObject());
}

TEST_F(RoutingTest, GroupsInactiveObjectsAndDisabledButtonsAreRespected) {
    MakeButton("Under", {500, 500});
    Button* over = MakeButton("Over", {500, 500});
    auto* group = over->gameObject()->AddComponent<CanvasGroup>();

    group->blocksRaycasts = false;  // lets the pointer through to what is below
    Click({500, 500});
    group->blocksRaycasts = true;
    group->interactable = false;  // still catches the pointer, but does not react
    Click({500, 500});
    group->interactable = true;
    over->interactable = false;
    Click({500, 500});
    over->interactable = true;
    over->gameObject()->SetActive(false);
    Click({500, 500});
    over->gameObject()->SetActive(true);
    over->GetComponent<Image>()->raycastTarget = false;
    Click({500, 500});

    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Under", "Under"}));
    EXPECT_EQ(events().Raycast({500, 500})->name, "Under");
    EXPECT_EQ(events().Raycast({900, 900}), nullptr);
}

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOnTheSameElement) {
    MakeButton("Left", {200, 500});
    Button* right = MakeButton("Right", {800, 500});
    events().PointerDown({200, 500});
    events().PointerUp({800, 500});
    EXPECT_TRUE(clicks.empty());
    events().PointerDown({800, 500});
    EXPECT_TRUE(right->isPressed());
    events().PointerUp({790, 510});
    EXPECT_FALSE(right->isPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

TEST_F(RoutingTest, PointerAreasHearPressAndReleaseFromTheirChildren) {
    RectTransform* area = Box("Pad", {540, 400}, {1080, 800});
    auto* pad = area->gameObject()->AddComponent<PointerArea>();
    std::vector<std::string> heard;
    pad->onPointerDown.AddListener([&](const PointerEvent& e) { heard.push_back("down " + e.hit->name); });
    pad->onPointerUp.AddListener([&](const PointerEvent&) { heard.push_back("up"); });
    ImageBox("Knob", {100, 100}, {100, 100}, area->transform())->color = Color::Clear();
    events().PointerDown({100, 100});
    events().PointerUp({1000, 1500});  // released elsewhere: still goes to the pressed area
    EXPECT_EQ(heard, (std::vector<std::string>{"down Knob", "up"}));
}

TEST_F(RoutingTest, DraggingAScrollViewCancelsTheClickAndMovesTheContent) {
    RectTransform* view = Box("Scroll", {540, 960}, {600, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", {0, 0}, {600, 0}, view->transform());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0, 0};
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->fitHeightToContent = true;
    list->controlChildWidth = true;
    for (int i = 0; i < 6; ++i)
        MakeButton(i == 0 ? "Row0" : "Row", {0, 0}, content->transform());
    scroll->content = content;
    scroll->inertia = false;
    scene.Tick(1.0f / 60.0f);  // starts the scroll view, which masks its viewport

    // The first row sits at the top of the viewport (top edge at 1160).
    EXPECT_EQ(events().Raycast({540, 1110})->name, "Row0");
    events().PointerDown({540, 1110});
    events().PointerMove({540, 1130});
    events().PointerMove({540, 1210});
    events().PointerUp({540, 1210});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100.0f);

    // Clamped at the bottom: 600 of content in 400 of viewport leaves 200 to scroll.
    events().PointerDown({540, 1000});
    events().PointerMove({540, 1500});
    events().PointerUp({540, 1500});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // Rows scrolled out of the viewport are clipped for the pointer too.
    EXPECT_EQ(events().Raycast({540, 1170}), nullptr);
    Click({540, 1100});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(RoutingTest, InputFeedsTheRoutingInOutputPixels) {
    Screen::SetSize(540, 960);  // half the reference: one pixel is two canvas units
    MakeButton("Play", {540, 300});
    const auto frame = [&](auto feed) {
        Input::BeginFrame();
        feed();
        scene.Tick(1.0f / 60.0f);
    };
    frame([] { Input::PointerPressed({270, 150}); });
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    frame([] { Input::PointerReleased({270, 150}); });
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    frame([] { Input::PointerMoved({270, 600}); });
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Input::Reset();
}

}  // namespace
}  // namespace engine
