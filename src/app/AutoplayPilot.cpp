/*
 * Plays the hero by touch alone: it reads the fight, lets AutoplayTactics choose a plan and turns
 * that plan into taps and drags. Step runs each frame, but Decide runs only once per decision
 * period, so between decisions the plan may name a foe or pickup that has gone. Attack and Go_To
 * do the touching, and Touch_Towards turns a walkable route into a point on the screen. Timers and
 * id sets kept between frames make the bot drop pickups it cannot get and foes it cannot hurt.
 */
#include "AutoplayPilot.h"

#include "AutoplayScreen.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "game/combat/CoinCollectionController.h"
#include "game/combat/Enemy.h"
#include "game/combat/HealthKitController.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/level/LevelLoader.h"

namespace app {
namespace {

// The component's object while it is in play, else null (it may have gone since the decision).
engine::GameObject* Live(const engine::Component* component) {
    if (!component) return nullptr;
    engine::GameObject* object = component->gameObject();
    return object && object->activeInHierarchy() && !object->IsMarkedForDestroy() ? object : nullptr;
}

// The hero the level loader placed (the arena places it there too).
const game::PlayerController* Hero() {
    // Null when there is no loader, no hero placed yet, or a hero about to be destroyed; callers
    // must check.
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    const engine::GameObject* hero = loader ? loader->_player.Get() : nullptr;
    return hero && !hero->IsMarkedForDestroy() ? hero->GetComponent<game::PlayerController>() : nullptr;
}

std::vector<game::Enemy*> Living_Enemies() {
    std::vector<game::Enemy*> living;
    for (const auto& ref : game::Enemy::enemy_list)
        if (game::Enemy* enemy = ref.Get(); enemy && !enemy->is_Killed && Live(enemy))
            living.push_back(enemy);
    return living;
}

// Sums the legs between neighbouring corners, so corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7.
// A single corner gives 0.
float Length(const std::vector<engine::Vector3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += engine::math::Distance(corners[i - 1], corners[i]);
    return length;
}

// The walkable route, when it ends close enough to the goal (characters and pickups stand
// a little off the mesh's eroded edge).
std::optional<engine::NavPath> Route(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return std::nullopt;
    engine::NavPath path = engine::NavigationSystem::Of(*scene).mesh().FindPath(from, to);
    // Only a failed or empty path is refused here. One that stops short of the goal passes on to
    // the distance test below, which ignores height.
    if (path.status == engine::NavPathStatus::Failed || path.corners.empty()) return std::nullopt;
    constexpr float kNearEnough = 3.0f;
    if (engine::math::Magnitude(engine::math::Horizontal(path.corners.back() - to)) > kNearEnough)
        return std::nullopt;
    return path;
}

// True when the target is nearer than the gun's range and the ray towards it hits nothing in the
// hero's vision mask. Height is dropped, so the ray runs level from the hero's position.
bool In_Sight(const game::PlayerController& hero, const engine::Vector3& target) {
    const engine::Vector3 eye = hero.transform()->position();
    engine::Vector3 v = target - eye;
    v.y = 0.0f;
    const float distance = engine::math::Magnitude(v);
    if (distance >= hero._gunRange) return false;
    // Standing on the same spot counts as seen, and returning here avoids dividing by a distance
    // of almost zero below.
    if (distance < 1e-3f) return true;
    return !engine::Physics::Raycast(eye, v / distance, distance, hero.vision_mask);
}

// The pickups of one kind placed under a level container (kits under theirs, coins among the
// level's temporary effects): a look at its children, not a search of the whole scene.
template <class Pickup, class Usable>
std::vector<TacticsItem> Reachable(const engine::GameObject* container, const engine::Vector3& hero,
                                   const std::set<int>& givenUp, Usable usable) {
    std::vector<TacticsItem> items;
    if (!container) return items;
    for (const engine::Transform* child : container->transform()->children()) {
        const Pickup* pickup = child->gameObject()->GetComponent<Pickup>();
        const engine::GameObject* object = Live(pickup);
        if (!object || !usable(*pickup) || givenUp.contains(object->GetInstanceID())) continue;
        // Pickups float above the floor; the path is asked for to the spot under them.
        engine::Vector3 at = object->transform()->position();
        at.y = hero.y;
        if (const auto path = Route(hero, at))
            items.push_back({object->GetInstanceID(), at, Length(path->corners)});
    }
    return items;
}

}  // namespace

Situation AutoplayPilot::Read_Situation(const game::PlayerController& hero, double time) {
    Situation situation;
    const auto [total, health] = hero.Get_Health_TotalHealth();
    // A total of zero reads as no health left instead of dividing by zero.
    situation.healthFraction = total > 0.0f ? health / total : 0.0f;
    // Damage is noticed only as a drop since the last reading, so healing never counts as a hit,
    // and a hit fully healed between two readings goes unseen.
    if (health < lastHealth_) lastHitAt_ = time;
    lastHealth_ = health;
    situation.underFire = time - lastHitAt_ < kUnderFireSeconds;
    const engine::Vector3 at = hero.transform()->position();
    std::vector<TacticsFoe> leftAlone;
    for (game::Enemy* enemy : Living_Enemies()) {
        const engine::Vector3 position = enemy->transform()->position();
        const int id = enemy->gameObject()->GetInstanceID();
        const auto left = leftAlone_.find(id);
        // A foe without a route is in neither list, so it cannot become a target. One left alone
        // goes back among the normal foes as soon as its time has passed.
        if (const auto path = Route(at, position))
            (left != leftAlone_.end() && time < left->second ? leftAlone : situation.foes)
                .push_back({id, position, Length(path->corners), In_Sight(hero, position), enemy->health});
    }
    // With nothing else to fight, the ones left alone are tried again.
    if (situation.foes.empty()) situation.foes = std::move(leftAlone);
    const game::LevelLoader* loader = game::LevelLoader::Inst();
    if (!loader) return situation;
    situation.kits = Reachable<game::HealthKitController>(
        loader->_healthKitContainer.Get(), at, givenUp_,
        [](const game::HealthKitController& kit) { return !kit.is_Health_Kit_Used; });
    situation.coins = Reachable<game::CoinCollectionController>(
        loader->bulletImpactFog.Get(), at, givenUp_,
        [](const game::CoinCollectionController& coin) { return !coin.is_Closed; });
    return situation;
}

void AutoplayPilot::Decide(const game::PlayerController& hero, double time) {
    // The -1 turns the time limit off for waiting and attacking; stalled attacks are handled by
    // Pressing_In instead.
    const double patience = plan_.kind == Plan::Kind::Heal      ? kHealPatience
                            : plan_.kind == Plan::Kind::Collect ? kCoinPatience
                                                                : -1.0;
    // Having stood at the coin for longer than kCoinLinger without the plan changing means it is
    // not being picked up, so there is no point in using up the full patience.
    const bool coinMissed =
        plan_.kind == Plan::Kind::Collect && arrivedAt_ >= 0.0 && time - arrivedAt_ > kCoinLinger;
    // Must come before Read_Situation, which leaves out the given-up ids; otherwise the same
    // pickup could be chosen again at once. Ids are not removed here, so a pickup given up stays
    // so.
    if ((patience > 0.0 && time - planSince_ > patience) || coinMissed) givenUp_.insert(plan_.id);
    const Plan next = AutoplayTactics::Choose(Read_Situation(hero, time), plan_);
    // The clocks restart only for a different plan. Restarting them at each decision would keep
    // patience from ever running out.
    if (!next.Same(plan_)) {
        planSince_ = time;
        arrivedAt_ = -1.0;
    }
    plan_ = next;
}

void AutoplayPilot::Step(AutoplayFinger& finger, double time) {
    const game::PlayerController* hero = Hero();
    const game::GameManager* manager = game::GameManager::Inst();
    // Dropping the plan here keeps the bot from carrying on with an old target once the hero can
    // move again.
    if (!hero || hero->IsDie || (manager && !manager->CanPlayerMove())) {
        finger.Lift();
        plan_ = Plan{};
        return;
    }
    if (time >= nextDecision_) {
        nextDecision_ = time + kDecisionPeriod;
        Decide(*hero, time);
    }
    switch (plan_.kind) {
        case Plan::Kind::Wait:
            finger.Lift();
            break;
        case Plan::Kind::Attack:
            Attack(finger, *hero, time);
            break;
        case Plan::Kind::Heal:
        case Plan::Kind::Collect:
            if (Arrived(*hero)) {
                finger.Lift();
                // Only the first arrival is noted, so later frames do not push the start of the
                // linger time forward.
                if (arrivedAt_ < 0.0) arrivedAt_ = time;
            } else {
                Go_To(finger, *hero, plan_.goal);
            }
            break;
    }
}

std::string AutoplayPilot::Describe() const {
    const game::PlayerController* hero = Hero();
    if (!hero) return "no hero in play";
    const engine::Vector3 at = hero->transform()->position();
    const auto place = [](const engine::Vector3& p) {
        // The casts cut off the fraction, so -62.5 is shown as -62.
        return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.z)) +
               ")";
    };
    // Indexed by the plan kind's number, so the names must stay in the order of the Plan::Kind
    // values.
    static constexpr const char* kPlans[] = {"wait", "attack", "heal", "collect"};
    std::string text = std::string("plan ") + kPlans[static_cast<int>(plan_.kind)] + ", hero at " +
                       place(at) + (hero->IsDie ? " (dead)" : "");
    for (const game::Enemy* enemy : Living_Enemies()) {
        const engine::Vector3 position = enemy->transform()->position();
        text += "; enemy at " + place(position) + " in state " +
                std::to_string(static_cast<int>(enemy->state)) +
                (Route(at, position) ? "" : ", no path to it");
    }
    return text;
}

// Close by is enough at any time; within the wider kTapReach the hero must also have stopped. That
// covers goals slightly off the walkable mesh, where the walker halts before it gets within
// kArrived. A missing or disabled walker counts as stopped.
bool AutoplayPilot::Arrived(const game::PlayerController& hero) const {
    const float distance =
        engine::math::Magnitude(engine::math::Horizontal(plan_.goal - hero.transform()->position()));
    const engine::NavMeshAgent* walker = hero.agent.Get();
    const bool standing = !walker || !walker->enabled() || walker->remainingDistance() < 0.5f;
    return distance < kArrived || (standing && distance < kTapReach);
}

void AutoplayPilot::Attack(AutoplayFinger& finger, const game::PlayerController& hero, double time) {
    game::Enemy* foe = nullptr;
    for (game::Enemy* enemy : Living_Enemies())
        if (enemy->gameObject()->GetInstanceID() == plan_.id) foe = enemy;
    // The foe may have died since the last decision; the finger rests until the next one picks
    // another.
    if (!foe) {
        finger.Lift();
        return;
    }
    const engine::Vector3 position = foe->transform()->position();
    const engine::Vector3 at = hero.transform()->position();
    // Asked before the hunting check below, because a hero can go on hunting a foe without hurting
    // it, and that is the case walking closer is meant to break.
    if (Pressing_In(plan_.id, foe->health, time)) {
        if (engine::math::Distance(at, position) > game::PlayerController::kNearSight)
            Go_To(finger, hero, position);
        else
            finger.Lift();
        return;
    }
    // The hero already hunts it: its own chase and aim do the rest.
    if (hero._currentTargetEnemy.Get() == foe) {
        finger.Lift();
        return;
    }
    if (const auto on = AutoplayScreen::Of_World(position)) {
        // While an earlier tap is still fresh or being played out, nothing else is done, so
        // walking does not cut the tap short.
        if (time - lastTap_ < kRetapPeriod || finger.busy()) return;
        if (AutoplayScreen::On_Play_Area(*on)) {
            finger.Tap(*on);
            lastTap_ = time;
            return;
        }
    }
    // Reached when the foe is off the screen or its spot is not on the play area, under a button
    // for instance: walking brings it to where it can be tapped.
    Go_To(finger, hero, position);
}

// Says whether to walk right up to the foe because shooting has stopped hurting it. A new foe or a
// drop in its health restarts the count; a foe that gains health does not.
bool AutoplayPilot::Pressing_In(int foe, float health, double time) {
    if (foe != progressFoe_ || health < progressHealth_) {
        progressFoe_ = foe;
        progressHealth_ = health;
        progressSince_ = time;
        pressInUntil_ = -1.0;
        pressIns_ = 0;
    }
    if (time - progressSince_ > kStallSeconds) {
        // Walking up did not help either: the others come first for a while.
        if (++pressIns_ > kPressInsBeforeLeaving) {
            leftAlone_[foe] = time + kLeaveAloneSeconds;
            pressIns_ = 0;
        }
        pressInUntil_ = time + kPressInSeconds;
        // Set to a moment still ahead, so the next stall is counted from the end of this press-in
        // and not from its start.
        progressSince_ = pressInUntil_;
    }
    return time < pressInUntil_;
}

void AutoplayPilot::Go_To(AutoplayFinger& finger, const game::PlayerController& hero,
                          const engine::Vector3& goal) {
    // A new press or slide now would replace the queued move or spoil a tap waiting for its
    // release.
    if (finger.busy()) return;
    auto touch = Touch_Towards(hero.transform()->position(), goal);
    if (!touch) {
        finger.Lift();
        return;
    }
    if (!finger.held()) {
        finger.Press(*touch);
        return;
    }
    // A finger held still steers nothing, so a hero that was stopped (to fire, say) while the
    // finger stayed down would wait for ever: wiggle it by a pixel.
    const engine::NavMeshAgent* walker = hero.agent.Get();
    const bool walking = walker && walker->enabled() && walker->remainingDistance() > 0.5f;
    if (!walking && glm::distance(*touch, finger.position()) < 1.0f) {
        // The sign flips each time, so the finger swings from side to side of the touch point and
        // does not drift away.
        nudge_ = -nudge_;
        touch->x += nudge_;
    }
    finger.Slide(*touch);
}

std::optional<engine::Vector2> AutoplayPilot::Touch_Towards(const engine::Vector3& hero,
                                                            const engine::Vector3& goal) const {
    const auto route = Route(hero, goal);
    if (!route) return std::nullopt;
    // The points along the path up to where it leaves the screen.
    std::vector<engine::Vector2> onScreen;
    const std::vector<engine::Vector3>& corners = route->corners;
    bool left = false;
    for (std::size_t i = 1; i < corners.size() && !left; ++i) {
        // A leg of zero length never enters the loop below, so along / leg cannot divide by zero.
        const float leg = engine::math::Distance(corners[i - 1], corners[i]);
        // Samples each leg from its start but not its end: a leg of 5 with a step of 2 gives 0, 2
        // and 4. The next leg's start covers the gap, and the last corner is added after the
        // loops.
        for (float along = 0.0f; along < leg && !left; along += kPathStep) {
            const auto on =
                AutoplayScreen::Of_World(corners[i - 1] + (corners[i] - corners[i - 1]) * (along / leg));
            if (on) onScreen.push_back(*on);
            // Stops at the first point off the screen, so a route that leaves and comes back is
            // followed only up to where it leaves.
            left = !on;
        }
    }
    if (!left)
        if (const auto end = AutoplayScreen::Of_World(corners.back())) onScreen.push_back(*end);
    // The farthest one a press reaches: buttons over the play area swallow presses.
    for (auto it = onScreen.rbegin(); it != onScreen.rend(); ++it)
        if (AutoplayScreen::On_Play_Area(*it)) return *it;
    // No point can be pressed, and Go_To answers this by lifting the finger.
    return std::nullopt;
}

}  // namespace app
