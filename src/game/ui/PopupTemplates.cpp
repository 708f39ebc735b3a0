#include "game/ui/PopupTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ExitPopupManager.h"
#include "game/ui/ToastController.h"
#include "game/ui/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

void RegisterToastTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = kBottom;
        rect->anchoredPosition = {0.0f, 460.0f};
        rect->sizeDelta = {860.0f, 130.0f};
        auto* group = root.AddComponent<CanvasGroup>();
        group->blocksRaycasts = false;
        root.AddComponent<ToastController>()->thisGrp = group;
        // The first child carries the message.
        RectTransform* panel = Fill("Panel", root.transform());
        AddImage(panel, "Sprites/UI/Panel/Toast", Color(1.0f, 1.0f, 1.0f, 0.95f))->raycastTarget = false;
        RectTransform* label = Fill("Message", panel->transform());
        AddLabel(label, "", 44);
    });
}

void RegisterExitPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        // The veil takes every tap that misses the window.
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {880.0f, 640.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        RectTransform* header = Node("Header", window->transform(), kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        AddLabel(Fill("Title", header->transform()), "EXIT", 70);
        RectTransform* question =
            Node("Question", window->transform(), kCentre, {0.0f, 40.0f}, {760.0f, 200.0f});
        AddLabel(question, "Leaving so soon?\n<size=40>Your progress is saved.</size>", 54,
                 TextAnchor::MiddleCenter, kCream);
        auto* manager = root.AddComponent<ExitPopupManager>();
        manager->noButton = TextButton("NoButton", window->transform(), kBottom, {-190.0f, 130.0f},
                                       {320.0f, 150.0f}, "Sprites/UI/Button/Green", "NO", 60);
        manager->yesButton = TextButton("YesButton", window->transform(), kBottom, {190.0f, 130.0f},
                                        {320.0f, 150.0f}, "Sprites/UI/Button/Red", "YES", 60);
    });
}

}  // namespace game
