// Toasts on the real scene: a long message stays inside the screen, and a toast never lies
// over a button the player could press next.
#include <optional>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/core/GameManager.h"
#include "game/services/MoreGameAdManager.h"
#include "game/ui/ToastController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

class ToastTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        Build();
        Seconds(8.0f);
        ASSERT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
    }
    // The toast after it has started and placed itself.
    engine::GameObject* Toast(const std::string& message) {
        GameManager::Inst()->MakeToast(message);
        runner.Frames(2);
        auto* toast = engine::FindObjectOfType<ToastController>();
        return toast ? toast->gameObject() : nullptr;
    }
    static engine::Rect RectOf(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->canvasRect();
    }
};

TEST_F(ToastTest, ALongMessageWrapsInsideTheScreen) {
    engine::GameObject* toast = Toast(MoreGameAdManager::kOfflineToast);
    ASSERT_NE(toast, nullptr);
    const engine::Rect canvas = RectOf(*GameManager::Inst()->canvas);
    const engine::Rect frame = RectOf(*toast);
    EXPECT_GE(frame.xMin(), canvas.xMin());
    EXPECT_LE(frame.xMax(), canvas.xMax());
    // Laid out as the label draws itself, every line fits the label's box.
    engine::Text* label = toast->GetComponentInChildren<engine::Text>(true);
    const engine::Rect box = RectOf(*label->gameObject());
    engine::TextLayoutSettings settings;
    settings.family = label->font;
    if (label->horizontalOverflow == engine::Text::HorizontalOverflow::Wrap) settings.wrapWidth = box.width;
    const engine::TextBlock block = engine::TextLayout::Lay(
        engine::RichText::Parse(label->text, {label->fontSize, label->color, label->bold}), settings);
    EXPECT_GT(block.lines.size(), 1u);
    EXPECT_LE(static_cast<float>(block.width), box.width);
    EXPECT_LE(static_cast<float>(block.height), box.height);
    EXPECT_GE(box.xMin(), frame.xMin());
    EXPECT_LE(box.xMax(), frame.xMax());
    EXPECT_GE(box.yMin(), frame.yMin());
    EXPECT_LE(box.yMax(), frame.yMax());
}

// Every button of `layer` a player could press, with the toast's frame over none of them.
void ExpectClear(const engine::Rect& frame, const engine::GameObject& layer, const char* name) {
    std::size_t buttons = 0;
    for (const engine::Button* button : layer.GetComponentsInChildren<engine::Button>(false)) {
        // The daily reward's countdown, say, is a time shown, not a button.
        if (!button->IsInteractable()) continue;
        ++buttons;
        const engine::Rect pressed = button->GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_EQ(frame.Intersect(pressed).width * frame.Intersect(pressed).height, 0.0f)
            << name << ": " << button->gameObject()->name;
    }
    EXPECT_GT(buttons, 0u) << name;
}

TEST_F(ToastTest, AToastLeavesEveryButtonOfWhatIsOnTopFree) {
    // The home screen itself, then popups whose buttons lie where a toast usually goes.
    const std::vector<std::pair<const char*, std::optional<GDM::Popup>>> layers = {
        {"Home", std::nullopt},
        {"Shop", GDM::Popup::Shop},
        {"Gift", GDM::Popup::Gift},
        {"DailyReward", GDM::Popup::DailyReward},
        {"Settings", GDM::Popup::Settings},
        {"FreeCoin", GDM::Popup::FreeCoin},
    };
    for (const auto& [name, popup] : layers) {
        if (popup) {
            GameManager::Inst()->Show_Popup(*popup, true);
            runner.Frames(3);
        }
        engine::GameObject* layer = popup ? GDM::ActivePopUpObj.Get() : GDM::ActiveScreenObj.Get();
        ASSERT_NE(layer, nullptr) << name;
        engine::GameObject* toast = Toast("Not Enough Coins!");
        ASSERT_NE(toast, nullptr) << name;
        ExpectClear(RectOf(*toast), *layer, name);
    }
}

TEST_F(ToastTest, APopupOpeningUnderAToastGetsItsButtonsClearedToo) {
    // A paid gift's toast stays up while the level-complete popup takes over.
    GameManager::Inst()->Show_Popup(GDM::Popup::Gift, true);
    runner.Frames(3);
    engine::GameObject* toast = Toast("+50 Coins Added!");
    ASSERT_NE(toast, nullptr);
    GameManager::Inst()->Show_Popup(GDM::Popup::LevelComplete, true);
    runner.Frames(3);
    ASSERT_EQ(GDM::CurrentOpenedPopupList.back(), GDM::Popup::LevelComplete);
    ExpectClear(RectOf(*toast), *GDM::ActivePopUpObj, "LevelComplete");
}

}  // namespace
}  // namespace game
