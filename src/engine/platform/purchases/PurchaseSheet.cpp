/*
 * Runs a simulated payment prompt drawn over the game. Open stores the content and the callback,
 * then Build lays out the veil, the labels and the two buttons. A tap, the back key and a preset
 * answer all lead to Buy or Cancel, and both pass through Answer, where answered_ lets just the
 * first decision count. Cancelling removes the sheet at once, while buying leaves it up with its
 * buttons hidden until Dismiss is called.
 */
#include "engine/platform/purchases/PurchaseSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/OverlayElements.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using overlay::Element;
using overlay::Open_On_Top;
using overlay::SlicedImage;

Text* Label(Transform* parent, const char* name, const Vector2& anchor, float y, float height,
            const std::string& text, int size, const Color& color) {
    RectTransform* rect = Element(name, parent, anchor, {0.0f, y}, {900.0f, height});
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // A caption lies over its button, so a label that took raycasts could catch the tap meant for
    // the button.
    label->raycastTarget = false;
    return label;
}

// A wide button centred at a height of the reference screen; `sheetBottom` is how far the
// sheet's bottom edge lies above the screen's.
Button* SheetButton(Transform* sheet, const char* name, float screenY, float sheetBottom, const char* sprite,
                    const char* caption) {
    // With the reference screen 1920 high, BUY gets 1920 - 1610 + 40 = 350 and CANCEL 1920 - 1775
    // + 40 = 185. Without the sheetBottom term both would sit 40 too low.
    const float aboveSheetBottom = Canvas::kReferenceHeight - screenY - sheetBottom;
    RectTransform* rect = Element(name, sheet, {0.5f, 0.0f}, {0.0f, aboveSheetBottom}, {760.0f, 150.0f});
    SlicedImage(rect, sprite);
    auto* button = rect->gameObject()->AddComponent<Button>();
    Text* label =
        Label(rect->transform(), "Caption", {0.5f, 0.5f}, 4.0f, 140.0f, caption, 60, Color::White());
    label->bold = true;
    return button;
}

}  // namespace

PurchaseSheet* PurchaseSheet::Open(Scene& scene, const Content& content, std::function<void(bool)> onAnswer) {
    auto* sheet = Open_On_Top<PurchaseSheet>(scene, "TestStoreSheet", kSortingOrder);
    // Build reads the title, price and kind from content_, so this has to come before it.
    sheet->content_ = content;
    sheet->onAnswer_ = std::move(onAnswer);
    sheet->Build();
    return sheet;
}

void PurchaseSheet::Build() {
    Transform* root = transform();
    auto* veil = GameObject::Create("Veil", root)->AddComponent<RectTransform>();
    veil->Stretch();
    veil->gameObject()->AddComponent<Image>()->color = Color(0.02f, 0.03f, 0.06f, 0.72f);

    // The sheet's rounded bottom edge hides just below the screen, as a phone's payment sheet.
    constexpr float kSheetHeight = 900.0f;
    constexpr float kSheetBottom = -40.0f;
    RectTransform* sheet = Element("Sheet", root, {0.5f, 0.0f}, {0.0f, kSheetBottom + kSheetHeight / 2.0f},
                                   {1040.0f, kSheetHeight});
    SlicedImage(sheet, "Sprites/UI/Panel/Popup")->raycastTarget = false;
    Transform* at = sheet->transform();

    const Color ink = Color::White();
    const Color muted = Color::FromHex("#B0BEC5");
    Label(at, "Store", {0.5f, 1.0f}, -85.0f, 70.0f, "TEST STORE", 52, Color::FromHex("#FFD54F"))->bold = true;
    Label(at, "Title", {0.5f, 1.0f}, -185.0f, 90.0f, content_.title, 64, ink)->bold = true;
    Label(at, "Kind", {0.5f, 1.0f}, -260.0f, 60.0f,
          content_.nonConsumable ? "One-time purchase, kept by your account" : "Can be bought again", 38,
          muted);
    Text* price = Label(at, "Price", {0.5f, 1.0f}, -350.0f, 110.0f, content_.price, 88, ink);
    price->bold = true;
    status_ = Label(at, "Status", {0.5f, 1.0f}, -438.0f, 60.0f, "Local test account", 36, muted);
    Label(at, "Notice", {0.5f, 0.0f}, 70.0f, 50.0f, "Simulated store: no money is charged", 30, muted);

    buyButton_ = SheetButton(at, "BuyButton", kBuyButtonY, kSheetBottom, "Sprites/UI/Button/Green", "BUY");
    cancelButton_ =
        SheetButton(at, "CancelButton", kCancelButtonY, kSheetBottom, "Sprites/UI/Button/Grey", "CANCEL");
    // The listeners test a Ref instead of capturing a bare pointer, so a click that outlives the
    // sheet does nothing.
    Ref<PurchaseSheet> self = this;
    buyButton_->onClick.AddListener([self] {
        if (self) self->Buy();
    });
    cancelButton_->onClick.AddListener([self] {
        if (self) self->Cancel();
    });
}

void PurchaseSheet::Awake() {
    overlay::FullScreen::Opened();
}

void PurchaseSheet::OnDestroy() {
    // Balances Opened() from Awake. It sits here and not in Dismiss, so the pair also holds when
    // something else destroys the object.
    overlay::FullScreen::Closed();
}

void PurchaseSheet::Update() {
    // A bought sheet still updates while it waits for Dismiss; from then on it leaves the back key
    // alone.
    if (answered_) return;
    // The back key cancels the payment, as a phone's store sheet does, and nothing else sees it.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Cancel();
        return;
    }
    // A preset answer is given on the first update without a tap. Any other value waits for the
    // player.
    if (content_.answer == LocalStoreSettings::SheetAnswer::Confirm)
        Buy();
    else if (content_.answer == LocalStoreSettings::SheetAnswer::Cancel)
        Cancel();
}

void PurchaseSheet::Buy() {
    if (answered_) return;
    if (Text* status = status_.Get()) status->text = "Processing payment...";
    // Done before Answer, because the callback may dismiss the sheet.
    for (Button* button : {buyButton_.Get(), cancelButton_.Get()})
        if (button) button->gameObject()->SetActive(false);
    Answer(true);
}

void PurchaseSheet::Cancel() {
    if (answered_) return;
    // The answer goes first: Dismiss clears onAnswer_, so the reverse order would lose it.
    Answer(false);
    Dismiss();
}

void PurchaseSheet::Answer(bool bought) {
    answered_ = true;
    // The flag is already set, so a callback that calls Buy or Cancel again returns early. The
    // local copy keeps the function alive while it runs, even if it calls Dismiss, which clears
    // the member.
    auto answer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    if (answer) answer(bought);
}

void PurchaseSheet::Dismiss() {
    answered_ = true;
    onAnswer_ = nullptr;
    if (!gameObject()->IsMarkedForDestroy()) scene()->Destroy(gameObject());
}

}  // namespace engine
