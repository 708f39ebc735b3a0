#pragma once
// Builders shared by the platform's stand-in overlays (test ads, the payment sheet), which
// draw their own small UI over the game's.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::overlay {

// The platform's full-screen overlays (test ads, the payment sheet) that are up. While any is,
// the back key is theirs alone, as on a phone where it reaches only what is on top: the game
// leaves it be, even in the frame in which an overlay closes on it.
class FullScreen {
  public:
    static bool AnyUp() { return open_ > 0; }
    static void Opened() { ++open_; }
    static void Closed() { --open_; }

  private:
    static inline int open_ = 0;
};

// The overlay's own component on a canvas of its own that outlives screen changes and draws at
// `sortingOrder`, over the game's canvases.
template <class T>
T* Open_On_Top(Scene& scene, const char* name, int sortingOrder) {
    GameObject* root = scene.CreateObject(name, nullptr);
    root->MarkKeepAlive();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root->AddComponent<T>();
}

// An element pinned at `anchor` of its parent, its centre `position` away from it.
inline RectTransform* Element(const char* name, Transform* parent, const Vector2& anchor,
                              const Vector2& position, const Vector2& size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

inline Image* SlicedImage(RectTransform* rect, const char* sprite) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(sprite);
    image->type = Image::Type::Sliced;
    return image;
}

}  // namespace engine::overlay
