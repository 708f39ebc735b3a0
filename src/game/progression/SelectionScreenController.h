#pragma once
// The selection popup: two tabs, heroes and guns, each a scrolling list of item cards, and
// the coin balance the cards spend.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class SelectionScreenController : public engine::SingletonComponent<SelectionScreenController> {
  public:
    enum class InventoryType { Player = 0, Gun = 1 };

    // Gap under the shown list, so its last card clears the bottom edge.
    static constexpr float kContentBottomGap = 60.0f;
    static constexpr float kSelectedTabScale = 1.1f;

    InventoryType _currentInventory = InventoryType::Player;
    engine::Color selectedColor1;
    engine::Color selectedColor2;
    engine::Color deselectedColor1;
    engine::Color deselectedColor2;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> playerContent;
    engine::Ref<engine::RectTransform> gunContent;
    engine::Ref<engine::RectTransform> coinRect;
    engine::Ref<engine::Image> playerBtnImg;
    engine::Ref<engine::Image> gunBtnImage;
    engine::Ref<engine::Transform> buttonContainer;
    engine::SpriteRef selectedTabSprite;
    engine::SpriteRef deSelectedTabSprite;
    engine::Color deselectColor;
    engine::Ref<engine::Outline> gunButtonTextOutLine;
    engine::Ref<engine::Outline> playerButtonTextOutLine;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Button> backButton;

    void Player_Button_Click();
    void Gun_Button_Click();
    void Back_Button();
    void Set_Coin_Text();
    engine::RectTransform* Get_Player_Content() const { return playerContent.Get(); }
    engine::RectTransform* Get_Gun_Content() const { return gunContent.Get(); }
    // Re-shows every card under `list`.
    static void Set_item(engine::RectTransform* list);

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Set_ContentHeight();
    void ShowTab(InventoryType inventory);
};

}  // namespace game
