/*
 * Each LateUpdate refreshes a list of enemies that threaten the hero or did so a moment ago,
 * projects them to the screen and puts a badge at the edge of the visible area for those outside
 * it. watched_ carries the enemies and their timers from frame to frame, marked_ is rebuilt every
 * frame, and markers_ is a pool of badges that grows on demand. A badge belongs to a slot, not to
 * an enemy: slot i shows marked_[i], so a badge may change enemies between frames.
 */
#include "game/ui/ThreatMarkers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/combat/Enemy.h"
#include "game/widgets/UiKit.h"

namespace game {

using engine::Vector2;

// With an area 1000 by 800 from the origin and an inset of 100, the half sizes are 400 and 300. A
// point at (1500, 600) is (1000, 200) from the centre, so sx is 0.4 and sy 1.5; the smaller puts
// the marker at (900, 480), turned about 11.3 degrees.
std::optional<ThreatMarkers::Placement> ThreatMarkers::Place(const Vector2& point, const engine::Rect& area,
                                                             float inset) {
    if (area.Contains(point)) return std::nullopt;
    const Vector2 centre = area.center();
    const Vector2 d = point - centre;
    // Clamped at zero because a negative half size, from an area narrower than twice the inset,
    // would put the marker on the side away from the enemy.
    const float halfW = std::max(0.0f, 0.5f * area.width - inset);
    const float halfH = std::max(0.0f, 0.5f * area.height - inset);
    // The line leaves the shrunk area through whichever side it meets first.
    const float sx = std::abs(d.x) > 1e-6f ? halfW / std::abs(d.x) : std::numeric_limits<float>::infinity();
    // An offset near zero on one axis gives infinity, which leaves the choice to the other axis
    // and avoids a division by zero.
    const float sy = std::abs(d.y) > 1e-6f ? halfH / std::abs(d.y) : std::numeric_limits<float>::infinity();
    const float s = std::min(sx, sy);
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    return Placement{centre + d * s, degrees};
}

bool ThreatMarkers::Threatens(const Enemy& enemy) {
    // Attack is the state of an enemy that sees its target: it stands, turns to it and fires.
    return !enemy.is_Killed && !enemy.paused && enemy.state == EnemyState::Attack &&
           !enemy.gameObject()->IsMarkedForDestroy();
}

// Builds badges until the slot exists; later frames reuse them. The result can be null, so the
// caller checks it.
engine::GameObject* ThreatMarkers::Marker(std::size_t index) {
    while (markers_.size() <= index) {
        using namespace uikit;
        engine::RectTransform* badge =
            Node("ThreatMarker", layer->transform(), kBottomLeft, {0.0f, 0.0f}, {kBadgeSize, kBadgeSize});
        AddImage(badge, "Sprites/UI/Button/RoundRed")->raycastTarget = false;
        AddImage(Node("Mark", badge->transform(), kCentre, {0.0f, 0.0f}, {0.42f * kBadgeSize, 0.63f * kBadgeSize}),
                 "Sprites/Effects/ExclamationMark")
            ->raycastTarget = false;
        // The arrow turns about the badge's centre, so it always sits on the enemy's side.
        engine::RectTransform* pointer = Node("Pointer", badge->transform(), kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
        // The arrow's centre is 0.5 * 96 + 0.3 * 72 = 69.6 units right of the badge's centre, so a
        // pointer turned by zero degrees matches an enemy straight to the right.
        AddImage(Node("Arrow", pointer->transform(), kCentre, {0.5f * kBadgeSize + 0.3f * kArrowSize, 0.0f},
                      {kArrowSize, kArrowSize}),
                 "Sprites/Effects/PathArrow", engine::Color(1.0f, 0.3f, 0.25f, 1.0f))
            ->raycastTarget = false;
        markers_.emplace_back(badge->gameObject());
    }
    return markers_[index].Get();
}

bool ThreatMarkers::Is_Marked(const Enemy* enemy) const {
    return enemy && std::any_of(marked_.begin(), marked_.end(),
                                [enemy](const engine::Ref<Enemy>& e) { return e.Get() == enemy; });
}

// Ages every entry first and then zeroes those that still threaten, so sinceSeen is the time since
// the last frame in which the enemy did.
void ThreatMarkers::Watch_Threats() {
    const float dt = engine::Time::deltaTime();
    for (Watched& entry : watched_)
        entry.sinceSeen += dt;
    // A copy, so the loop does not depend on the shared list staying unchanged.
    const std::vector<engine::Ref<Enemy>> enemies = Enemy::enemy_list;
    for (const auto& ref : enemies) {
        Enemy* enemy = ref.Get();
        if (!enemy || !Threatens(*enemy)) continue;
        const auto known = std::find_if(watched_.begin(), watched_.end(),
                                        [enemy](const Watched& w) { return w.enemy.Get() == enemy; });
        if (known != watched_.end())
            known->sinceSeen = 0.0f;
        else
            watched_.push_back({enemy, 0.0f});
    }
    // A dead or paused enemy (the hero is down, or the game paused) shoots no more.
    std::erase_if(watched_, [](const Watched& w) {
        // The Attack state is not asked for here: an enemy that has merely lost sight of the hero
        // keeps its entry until the timer passes kLingerSeconds, while one that is dead, paused or
        // gone loses it at once.
        const Enemy* enemy = w.enemy.Get();
        return !enemy || enemy->is_Killed || enemy->paused || enemy->gameObject()->IsMarkedForDestroy() ||
               w.sinceSeen > kLingerSeconds;
    });
}

void ThreatMarkers::LateUpdate() {
    Watch_Threats();
    // Cleared before the checks below, so if the camera, bands, canvas or layer is absent no enemy
    // counts as marked and the last loop hides the whole pool.
    marked_.clear();
    const engine::Camera* camera = engine::Camera::main();
    const PlayAreaBands* area = bands.Get();
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (camera && area && canvas && layer) {
        const float scale = canvas->ScaleFactor();
        const engine::Rect visible = area->Visible();
        // 0.95 * 96 = 91.2 canvas units, scaled because the area and the projected point are in
        // screen units.
        const float inset = kEdgeInset * kBadgeSize * scale;
        for (const Watched& entry : watched_) {
            // Not checked for null, because Watch_Threats has just dropped the entries whose enemy
            // is gone.
            Enemy* enemy = entry.enemy.Get();
            const engine::Vector3 screen = camera->WorldToScreenPoint(enemy->transform()->position());
            const std::optional<Placement> placement = Place({screen.x, screen.y}, visible, inset);
            if (!placement) continue;
            engine::GameObject* marker = Marker(marked_.size());
            if (!marker) continue;
            marked_.emplace_back(enemy);
            marker->SetActive(true);
            // Back from screen to canvas units: at scale 2, a marker at (900, 480) goes to (450,
            // 240) from the layer's bottom left corner, where Marker anchors it.
            marker->GetComponent<engine::RectTransform>()->anchoredPosition = placement->at / scale;
            // Found by the name Marker gives it; the two strings must stay the same.
            if (engine::Transform* pointer = marker->transform()->Find("Pointer"))
                pointer->SetLocalEulerAngles({0.0f, 0.0f, placement->degrees});
        }
    }
    for (std::size_t i = marked_.size(); i < markers_.size(); ++i)
        if (engine::GameObject* marker = markers_[i].Get()) marker->SetActive(false);
}

}  // namespace game
