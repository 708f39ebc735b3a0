/*
 * Fills the more-games popup with one card per saved game behind a loading sign. Awake asks for a
 * fetch if one is due, sizes the grid and starts GenerateList, which reads the saved list after a
 * delay without waiting for that fetch.
 */
#include "game/services/MoreGamesAndAdViewController.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/services/MoreGameAdManager.h"
#include "game/widgets/WireButton.h"

namespace game {

void MoreGamesAndAdViewController::Awake() {
    SingletonComponent::Awake();
    Wire_Button(closeButton, this, &MoreGamesAndAdViewController::CloseThisPopup);
    if (loaderObj) loaderObj->SetActive(true);
    if (contentObj) contentObj->SetActive(false);
    if (auto* manager = engine::FindObjectOfType<MoreGameAdManager>()) manager->Fetch_If_Due();
    Fit_Cells();
    StartCoroutine(GenerateList());
}

void MoreGamesAndAdViewController::Fit_Cells() {
    if (!contentObj) return;
    auto* grid = contentObj->GetComponent<engine::GridLayoutGroup>();
    auto* rect = contentObj->GetComponent<engine::RectTransform>();
    if (!grid || !rect) return;
    const int columns = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                            ? std::max(1, grid->constraintCount)
                            : std::max(1, grid->ColumnCount(1));
    const float n = static_cast<float>(columns);
    // For 1000 wide, spacing 20 and three columns: (1000 - 60) / 3 - 10 is about 303, capped to
    // 300, and the height becomes 350.
    const float width = std::min((rect->rect().width - grid->spacing.x * n) / n - 10.0f, 300.0f);
    grid->cellSize = {width, std::max(1.1f * width, 350.0f)};
}

engine::Routine MoreGamesAndAdViewController::GenerateList() {
    co_await engine::WaitForSeconds(kListDelay);
    // ProcessJson is always true, so this reads the list without holding anything up.
    co_await engine::WaitUntil([] { return MoreGameAdManager::ProcessJson(); });
    co_await engine::WaitForFixedUpdate();
    const std::size_t count = MoreGameAdManager::AdData.List.size();
    // The template is itself the first card, so it is hidden when the list is empty.
    if (itemObject) itemObject->SetActive(count >= 1);
    co_await engine::WaitForEndOfFrame();
    // Three games need two copies, made one per frame. Both objects are tested again each round
    // because they may vanish between frames.
    for (std::size_t i = 1; i < count && itemObject && contentObj; ++i) {
        engine::Instantiate(itemObject.Get(), contentObj->transform());
        co_await engine::WaitForEndOfFrame();
    }
    if (loaderObj) loaderObj->SetActive(false);
    if (contentObj) contentObj->SetActive(true);
}

void MoreGamesAndAdViewController::CloseThisPopup() {
    GameManager::HidePopUp();
    if (GameManager* manager = GameManager::Inst()) manager->Show_Screen(GameManager::Screens::Home);
}

}  // namespace game
