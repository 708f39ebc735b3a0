#pragma once
// Markers at the edge of the play area for enemies that have the hero in sight (and so fire at
// it) while they stand outside the view: a red badge with the enemy's alarm mark and an arrow
// pointing to where it is, so no shot comes out of nowhere. Enemies in view need none. A marker
// stays up a moment after its enemy last saw the hero: a shot fired as it turns away still shows
// where it came from, and a marker does not blink as a cone sweeps past.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PlayAreaBands.h"

namespace game {

class Enemy;

class ThreatMarkers : public engine::ComponentOf<ThreatMarkers> {
  public:
    // Canvas units of a marker's badge; the arrow sticks out past it towards the enemy.
    static constexpr float kBadgeSize = 96.0f;
    static constexpr float kArrowSize = 72.0f;
    // Distance from the area's edge to a marker's centre, in badge sizes: badge and arrow inside.
    static constexpr float kEdgeInset = 0.95f;
    static constexpr float kLingerSeconds = 1.0f;

    struct Placement {
        engine::Vector2 at;  // marker centre, same units as the area
        float degrees;       // direction to the enemy, counter-clockwise from screen right
    };
    // Where the marker for a point goes: nothing when the point lies inside `area` (it is on
    // screen), else on the area shrunk by `inset`, on the line from the area's centre to it.
    static std::optional<Placement> Place(const engine::Vector2& point, const engine::Rect& area, float inset);
    // An enemy the hero must know about: alive, not paused, and seeing the hero.
    static bool Threatens(const Enemy& enemy);

    // Where the markers are laid out; it fills the screen and takes no taps.
    engine::Ref<engine::RectTransform> layer;
    engine::Ref<PlayAreaBands> bands;

    // Whether the enemy had a marker up in the last frame.
    bool Is_Marked(const Enemy* enemy) const;

  protected:
    void LateUpdate() override;

  private:
    engine::GameObject* Marker(std::size_t index);

    void Watch_Threats();

    struct Watched {
        engine::Ref<Enemy> enemy;
        float sinceSeen = 0.0f;
    };
    std::vector<Watched> watched_;
    std::vector<engine::Ref<Enemy>> marked_;
    std::vector<engine::Ref<engine::GameObject>> markers_;
};

}  // namespace game
