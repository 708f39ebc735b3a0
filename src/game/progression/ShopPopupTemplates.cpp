/*
 * Builds the shop, free-coins and hot-pack popups in code. Each Register function files a builder
 * under a path; the builder puts a veil, a window and widgets under the root object it is given,
 * adds the popup's controller component and hands it references to those widgets. The product
 * catalogue is loaded and parsed inside the builder, so the cards and captions follow its entries,
 * and a missing catalogue still leaves a working window without them. Positions are offsets from
 * an anchor point of the parent, with y falling as a widget goes down, so sizes and offsets in one
 * column have to be changed together.
 */
#include "game/progression/ShopPopupTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Outline.h"
#include "game/progression/FreeCoinsPopupManager.h"
#include "game/progression/HotPackPopupManager.h"
#include "game/progression/IAPManager.h"
#include "game/progression/IAPProductButton.h"
#include "game/progression/ShopManager.h"
#include "game/widgets/LoadingRotate.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

using Item = IAPManager::IAPItem;

// The shop window: between the top bar (170 under the reference screen's top) and the banner
// strip (150 over its bottom), the window's header rising 65 above its top edge.
constexpr float kShopHeight = 1500.0f;
// Offset of the window's centre from the screen's centre. With a height of 1500 the edges lie 715
// above and 785 below the screen's centre, and the header reaches 780, so a change to either
// number shifts the gaps to the top bar and the banner.
constexpr float kShopY = -35.0f;
// The product list under the balances, and its height.
constexpr float kContentTop = 230.0f;
// The area runs from 230 to 1380 under the window's top edge and leaves 120 at the bottom, where
// the restore button takes 20 to 110. The lowest card, ad removal, ends 1135 under the area's top,
// so 15 units are spare.
constexpr float kContentHeight = 1150.0f;

// The veil that takes every tap missing the window, the window and its title ribbon.
RectTransform* Window(GameObject& root, Vector2 size, float y, const char* title) {
    root.AddComponent<RectTransform>()->Stretch();
    // Made before the window so that it lies behind it; the other way round the veil would cover
    // the buttons and take their taps.
    AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
    RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, y}, size);
    AddImage(window, "Sprites/UI/Panel/Popup");
    RectTransform* header = Node("Header", window->transform(), kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
    AddImage(header, "Sprites/UI/Panel/Header");
    AddLabel(Fill("Title", header->transform()), title, 70);
    return window;
}

// The centre sits 30 in from the corner, so a button 130 wide sticks out 35 past both edges.
// Nothing is wired here: the caller stores the result in its controller.
Button* CloseButton(RectTransform* window) {
    return IconButton("CloseButton", window->transform(), kTopRight, {-30.0f, -30.0f}, 130.0f,
                      "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close");
}

// Any key other than "mine" gets the coin, so a new kind of reward needs its own case here. The
// ad-removal key is skipped by the callers before they draw a line.
const char* RewardIcon(const std::string& key) {
    return key == "mine" ? "Sprites/UI/Icon/Mine" : "Sprites/UI/Icon/Coin";
}

// An icon with a number beside it, centred as a pair: gold on the dark windows, ink on the
// light cards, where gold has too little contrast to read.
Text* RewardLine(Transform* parent, const std::string& key, int amount, Vector2 anchor, Vector2 at,
                 int fontSize, bool onCard) {
    RectTransform* line = Node("Reward", parent, anchor, at, {260.0f, 70.0f});
    // The icon's centre is 40 from the line's left edge, so it covers 8 to 72 and leaves 10 units
    // before the number at 82.
    AddImage(Node("Icon", line->transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {64.0f, 64.0f}), RewardIcon(key))
        ->raycastTarget = false;
    RectTransform* value = Node("Value", line->transform(), {0.0f, 0.5f}, {82.0f, 0.0f}, {180.0f, 70.0f});
    // With the pivot on the left edge, x = 82 is where the number starts, so a longer amount grows
    // to the right and never runs into the icon.
    value->pivot = {0.0f, 0.5f};
    Text* label =
        AddLabel(value, std::to_string(amount), fontSize, TextAnchor::MiddleLeft, onCard ? kInk : kGold);
    // The ink text goes without an outline on a card. The test covers a label that has none.
    if (onCard)
        if (auto* outline = label->GetComponent<Outline>()) outline->SetEnabled(false);
    return label;
}

// The product's price button and the reward captions, by reward position ("removeads" has none).
IAPProductButton* ProductButton(RectTransform* card, const std::string& id, const Item& item, Vector2 anchor,
                                Vector2 buttonAt, Vector2 buttonSize, Vector2 firstReward, float rewardStep) {
    // ShopManager::SetupIAPList finds these components by searching the popup's children, so a
    // card needs no entry in a list of the shop to have its button updated.
    auto* product = card->gameObject()->AddComponent<IAPProductButton>();
    product->productId = id;
    Button* buy = TextButton("BuyButton", card->transform(), anchor, buttonAt, buttonSize,
                             "Sprites/UI/Button/Green", item.price, 46);
    product->button = buy;
    // Taken by search because TextButton returns the button and not its label. The label starts
    // with the catalogue's price.
    product->priceText = buy->gameObject()->GetComponentInChildren<Text>(true);
    Vector2 at = firstReward;
    for (const auto& [key, amount] : item.rewards) {
        if (key == IAPManager::kRemoveAdsKey) {
            // The empty entry keeps rewardTexts in step with item.rewards: for rewards {removeads,
            // coin} the coin caption is still at index 1. No line is drawn, so the next caption
            // does not move down either.
            product->rewardTexts.emplace_back();
            continue;
        }
        product->rewardTexts.emplace_back(RewardLine(card->transform(), key, amount, kTop, at, 50, true));
        // Only a drawn caption moves the position. A two-reward pack starts at -160 with a step of
        // 50, so its lines sit at -160 and -210; the second ends 245 under the card's top, just
        // clear of the price button at 256.
        at.y -= rewardStep;
    }
    return product;
}

// The bundle test has to come first, since a bundle also passes the plain mine test and would get
// the mine picture.
const char* PackPicture(const Item& item, int coinPackIndex) {
    if (item.Has("coin") && item.Has("mine")) return "Sprites/UI/Shop/CoinPack3";
    if (item.Has("mine")) return "Sprites/UI/Shop/MinePack";
    static constexpr const char* kCoins[] = {"Sprites/UI/Shop/CoinPack1", "Sprites/UI/Shop/CoinPack2",
                                             "Sprites/UI/Shop/CoinPack3"};
    // The index is capped at the last picture: 0, 1 and 2 get their own, and anything above 2
    // repeats the third instead of reading past the array.
    return kCoins[std::min(coinPackIndex, 2)];
}

// Coin packs fill the first row, mine packs and bundles the second, three to a row; ad
// removal gets the wide card below.
void ProductCards(Transform* content, ShopManager& shop) {
    // Without the catalogue text the loop below has nothing to walk, and the shop opens with the
    // single mine row alone.
    const auto text = Resources::LoadText(IAPManager::kCataloguePath);
    const IAPManager::Catalogue catalogue =
        text ? IAPManager::ParseCatalogue(text->text) : IAPManager::Catalogue{};
    int coinPacks = 0;
    int otherPacks = 0;
    for (const auto& [id, item] : catalogue) {
        // Tested before the pack rows, so an entry with this reward takes the wide card even if it
        // holds other rewards, and it uses up no place in a row.
        if (item.Has(IAPManager::kRemoveAdsKey)) {
            RectTransform* card = Node("RemoveAds", content, kTop, {0.0f, -1045.0f}, {920.0f, 180.0f});
            AddImage(card, "Sprites/UI/Panel/Card");
            AddImage(Node("Picture", card->transform(), {0.0f, 0.5f}, {110.0f, 0.0f}, {150.0f, 150.0f}),
                     "Sprites/UI/Shop/NoAds")
                ->raycastTarget = false;
            RectTransform* caption =
                Node("Caption", card->transform(), {0.0f, 0.5f}, {210.0f, 0.0f}, {380.0f, 150.0f});
            caption->pivot = {0.0f, 0.5f};
            AddLabel(caption, "NO ADS\n<size=34>Play without breaks</size>", 56, TextAnchor::MiddleLeft,
                     kInk);
            // The reward position and step are left at zero because ad removal draws no caption.
            ProductButton(card, id, item, {1.0f, 0.5f}, {-160.0f, 0.0f}, {260.0f, 120.0f}, {}, 0.0f);
            // The reference is to the whole card, not its price button, so ShopManager::OnEnable
            // hides the picture, caption and price together once ads are removed.
            shop.removeAdsButton = card->gameObject();
            continue;
        }
        // A bundle of coins and mines counts as not coins only and goes to the second row, as does
        // an entry with neither.
        const bool coinsOnly = item.Has("coin") && !item.Has("mine");
        const int column = coinsOnly ? coinPacks : otherPacks;
        // Columns run from 0 to 2. A fourth pack of a row is skipped before the counter grows, so
        // later ones of that row are skipped too while the other row still fills.
        if (column >= 3) {
            Log::Warning("the shop has room for three packs a row; ", id, " is left out");
            continue;
        }
        // Cards are 370 high, so the rows cover 0 to 370 and 385 to 755 under the list's top; the
        // single mine row starts at 770.
        const float y = coinsOnly ? -185.0f : -570.0f;
        // Columns 0, 1 and 2 land at x = -315, 0 and 315. At 295 wide the cards stand 20 apart and
        // take 925 of the 960 units.
        RectTransform* card =
            Node(id, content, kTop, {(static_cast<float>(column) - 1.0f) * 315.0f, y}, {295.0f, 370.0f});
        AddImage(card, "Sprites/UI/Panel/Card");
        // A pack of two rewards gives its picture room for the second line.
        const bool twoLines = item.rewards.size() > 1;
        const float picture = twoLines ? 120.0f : 150.0f;
        AddImage(
            Node("Picture", card->transform(), kTop, {0.0f, twoLines ? -70.0f : -90.0f}, {picture, picture}),
            PackPicture(item, coinPacks))
            ->preserveAspect = true;
        ProductButton(card, id, item, kBottom, {0.0f, 66.0f}, {250.0f, 96.0f},
                      {0.0f, twoLines ? -160.0f : -212.0f}, 50.0f);
        (coinsOnly ? coinPacks : otherPacks) += 1;
    }
}

// A badge with an icon and a number.
Text* Balance(const char* name, Transform* parent, float x, const char* icon, RectTransform*& rect) {
    // The badge itself goes back through `rect`, since the shop passes the coin badge along with
    // its text to GameManager::Set_CoinText.
    rect = Node(name, parent, kTop, {x, -170.0f}, {300.0f, 90.0f});
    AddImage(rect, "Sprites/UI/Panel/Badge");
    // Centred 10 from the badge's left edge, so the icon overhangs it by 45 and ends at 65, ahead
    // of the number at 80.
    AddImage(Node("Icon", rect->transform(), {0.0f, 0.5f}, {10.0f, 0.0f}, {110.0f, 110.0f}), icon)
        ->raycastTarget = false;
    RectTransform* value = Node("Value", rect->transform(), {0.0f, 0.5f}, {80.0f, 2.0f}, {200.0f, 90.0f});
    value->pivot = {0.0f, 0.5f};
    // The zero is a placeholder until ShopManager::OnEnable writes the real balance.
    return AddLabel(value, "0", 52, TextAnchor::MiddleLeft);
}

// Sells one mine for coins or for a video. It is not a catalogue entry: the price comes from the
// shop component, and the row is laid out even when there are no products.
void SingleMineRow(Transform* content, ShopManager& shop) {
    RectTransform* row = Node("SingleMine", content, kTop, {0.0f, -850.0f}, {920.0f, 160.0f});
    AddImage(row, "Sprites/UI/Panel/Inner");
    AddImage(Node("Picture", row->transform(), {0.0f, 0.5f}, {90.0f, 0.0f}, {110.0f, 110.0f}),
             "Sprites/UI/Icon/Mine")
        ->raycastTarget = false;
    RectTransform* caption =
        Node("Caption", row->transform(), {0.0f, 0.5f}, {165.0f, 0.0f}, {240.0f, 120.0f});
    caption->pivot = {0.0f, 0.5f};
    AddLabel(caption, "1 MINE", 52, TextAnchor::MiddleLeft, kCream);
    // The leading spaces push the text clear of the icon laid over the button's left part. The
    // price is read once while building, 200 by default, so a later change of minePrice would
    // alter the charge but not this label.
    Button* coins =
        TextButton("CoinMineButton", row->transform(), {1.0f, 0.5f}, {-400.0f, 0.0f}, {250.0f, 115.0f},
                   "Sprites/UI/Button/Yellow", "      " + std::to_string(shop.minePrice), 48);
    AddImage(Node("Icon", coins->transform(), {0.0f, 0.5f}, {55.0f, 4.0f}, {70.0f, 70.0f}),
             "Sprites/UI/Icon/Coin")
        ->raycastTarget = false;
    shop.coinMineButton = coins;
    Button* video = TextButton("VideoMineButton", row->transform(), {1.0f, 0.5f}, {-140.0f, 0.0f},
                               {250.0f, 115.0f}, "Sprites/UI/Button/Green", "      FREE", 44);
    AddImage(Node("Icon", video->transform(), {0.0f, 0.5f}, {55.0f, 4.0f}, {70.0f, 70.0f}),
             "Sprites/UI/Icon/Video")
        ->raycastTarget = false;
    shop.videoMineButton = video;
}

}  // namespace

void RegisterShopPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        // Below the home screen's top bar, so its coin counter stays in sight, and above the
        // banner strip.
        RectTransform* window = Window(root, {1000.0f, kShopHeight}, kShopY, "SHOP");
        // ShopManager::Awake adds the restore listener only if restoreButton is already set, so
        // the references below must be filled before Awake runs.
        auto* shop = root.AddComponent<ShopManager>();
        shop->backButton = CloseButton(window);
        RectTransform* coinRect = nullptr;
        RectTransform* mineRect = nullptr;
        shop->coinText =
            Balance("CoinBalance", window->transform(), -200.0f, "Sprites/UI/Icon/Coin", coinRect);
        shop->coinRect = coinRect;
        shop->mineText =
            Balance("MineBalance", window->transform(), 200.0f, "Sprites/UI/Icon/Mine", mineRect);

        // The y works out as -230 - 575 = -805, the centre of the area, because a node is placed
        // by its middle.
        RectTransform* content = Node("Content", window->transform(), kTop,
                                      {0.0f, -kContentTop - kContentHeight * 0.5f}, {960.0f, kContentHeight});
        // Hiding this object while the product list is set up also hides the single mine row,
        // which hangs under it.
        shop->content = content->gameObject();
        // Product cards hang from the content's top edge.
        RectTransform* top = Node("Products", content->transform(), kTop, {0.0f, 0.0f}, {960.0f, 0.0f});
        ProductCards(top->transform(), *shop);
        SingleMineRow(top->transform(), *shop);

        // A sibling of the content with the same rectangle, not its child: SetupIAPList switches
        // the content off while the loader shows, and a child would vanish with it.
        RectTransform* loader = Node("Loader", window->transform(), kTop,
                                     {0.0f, -kContentTop - kContentHeight * 0.5f}, {960.0f, kContentHeight});
        AddColour(loader, Color(0.08f, 0.1f, 0.16f, 0.75f));
        RectTransform* spinner =
            Node("Spinner", loader->transform(), kCentre, {0.0f, 60.0f}, {160.0f, 160.0f});
        AddImage(spinner, "Sprites/UI/Loading/Spinner")->raycastTarget = false;
        spinner->gameObject()->AddComponent<LoadingRotate>();
        AddLabel(Node("Label", loader->transform(), kCentre, {0.0f, -80.0f}, {600.0f, 80.0f}),
                 "PLEASE WAIT...", 48);
        // Starts hidden so that the products are visible at once; when the store is not ready
        // SetupIAPList may not run, and nothing else in the shop would switch the loader off.
        loader->gameObject()->SetActive(false);
        shop->loader = loader->gameObject();

        Button* restore = TextButton("RestoreButton", window->transform(), kBottom, {0.0f, 65.0f},
                                     {460.0f, 90.0f}, "Sprites/UI/Button/Blue", "RESTORE PURCHASES", 36);
        shop->restoreButton = restore;
        // Kept beside the button reference because ShopManager::OnEnable shows or hides the object
        // by platform, while Awake needs the button for its click.
        shop->restorePurchaseObject = restore->gameObject();
    });
}

void RegisterFreeCoinPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        RectTransform* window = Window(root, {960.0f, 1000.0f}, 40.0f, "FREE COINS");
        auto* popup = root.AddComponent<FreeCoinsPopupManager>();
        popup->closeButton = CloseButton(window);
        AddImage(Node("Coins", window->transform(), kTop, {0.0f, -270.0f}, {200.0f, 200.0f}),
                 "Sprites/UI/Daily/CoinsLarge")
            ->preserveAspect = true;
        // Five zones of 152 units: the zone edges fall at 76 and 228 from the centre.
        for (int i = 0; i < 5; ++i)
            popup->allTxt.emplace_back(
                AddLabel(Node("Amount" + std::to_string(i + 1), window->transform(), kTop,
                              {(static_cast<float>(i) - 2.0f) * 152.0f, -430.0f}, {150.0f, 70.0f}),
                         "", 50, TextAnchor::MiddleCenter, kGold));
        // The width of 760 is five zones of 152. The amounts above are centred at -304, -152, 0,
        // 152 and 304 on the same middle line, so each stands over its own zone; changing one
        // width means changing the other.
        RectTransform* scale = Node("Scale", window->transform(), kTop, {0.0f, -540.0f}, {760.0f, 106.0f});
        AddImage(scale, "Sprites/UI/FreeCoin/Scale")->raycastTarget = false;
        // A child of the scale, so its x is measured from the scale's centre. It begins at the
        // left end of the travel, at -kEnd.
        RectTransform* needle = Node("Needle", scale->transform(), kCentre,
                                     {-FreeCoinsPopupManager::kEnd, 20.0f}, {56.0f, 140.0f});
        AddImage(needle, "Sprites/UI/FreeCoin/Needle")->raycastTarget = false;
        popup->slider = needle;
        AddLabel(Node("Hint", window->transform(), kTop, {0.0f, -690.0f}, {820.0f, 110.0f}),
                 "Stop the needle and watch a video\n<size=38>to win the coins under it!</size>", 46,
                 TextAnchor::MiddleCenter, kCream);
        Button* watch = TextButton("WatchButton", window->transform(), kBottom, {0.0f, 130.0f},
                                   {520.0f, 150.0f}, "Sprites/UI/Button/Green", "      WATCH", 60);
        AddImage(Node("Icon", watch->transform(), {0.0f, 0.5f}, {95.0f, 4.0f}, {90.0f, 90.0f}),
                 "Sprites/UI/Icon/Video")
            ->raycastTarget = false;
        popup->watchButton = watch;
    });
}

void RegisterHotPackPopupTemplate(const std::string& path, const std::string& productId) {
    // The id is captured by value, as the builder can run long after the caller's string is gone.
    Resources::RegisterTemplate(path, [productId](GameObject& root) {
        RectTransform* window = Window(root, {900.0f, 1120.0f}, 40.0f, "HOT PACK");
        auto* popup = root.AddComponent<HotPackPopupManager>();
        popup->productId = productId;
        popup->closeButton = CloseButton(window);
        // Made before the coins and mines so that the rays lie behind both pictures.
        AddImage(Node("Rays", window->transform(), kTop, {0.0f, -340.0f}, {420.0f, 420.0f}),
                 "Sprites/UI/Gift/Rays")
            ->raycastTarget = false;
        AddImage(Node("Coins", window->transform(), kTop, {-80.0f, -330.0f}, {220.0f, 220.0f}),
                 "Sprites/UI/Shop/CoinPack3")
            ->preserveAspect = true;
        AddImage(Node("Mines", window->transform(), kTop, {110.0f, -380.0f}, {200.0f, 170.0f}),
                 "Sprites/UI/Shop/MinePack")
            ->preserveAspect = true;
        AddLabel(Node("Offer", window->transform(), kTop, {0.0f, -580.0f}, {760.0f, 80.0f}), "SPECIAL OFFER",
                 56, TextAnchor::MiddleCenter, kCream);
        // One caption per reward entry of the offer, filled from the catalogue when it opens.
        const auto text = Resources::LoadText(IAPManager::kCataloguePath);
        const IAPManager::Catalogue catalogue =
            text ? IAPManager::ParseCatalogue(text->text) : IAPManager::Catalogue{};
        float y = -680.0f;
        for (const auto& [id, item] : catalogue) {
            // Only the entry with the offer's id adds captions. If the catalogue lacks that id,
            // rewardTexts stays empty and the rest of the popup is still built.
            if (id != productId) continue;
            for (const auto& [key, amount] : item.rewards) {
                if (key == IAPManager::kRemoveAdsKey) {
                    // Holds the place of a reward without a caption, so positions in rewardTexts
                    // match those in item.rewards.
                    popup->rewardTexts.emplace_back();
                    continue;
                }
                popup->rewardTexts.emplace_back(
                    RewardLine(window->transform(), key, amount, kTop, {-20.0f, y}, 60, false));
                // Captions go down in steps of 90, the first two at -680 and -770.
                y -= 90.0f;
            }
        }
        // The label is created empty, and priceAmountText below is the handle through which the
        // price can be written.
        Button* buy = TextButton("BuyButton", window->transform(), kBottom, {0.0f, 130.0f}, {520.0f, 150.0f},
                                 "Sprites/UI/Button/Green", "", 60);
        popup->buyButton = buy;
        popup->priceAmountText = buy->gameObject()->GetComponentInChildren<Text>(true);
    });
}

}  // namespace game
