#pragma once
// Who is paid when a rewarded video pays out. A popup that offers a video registers the
// receiver of its reward key; the ad manager gives the reward by key. The receiver is called
// only while the popup that registered it is alive, so a reward that arrives after the popup
// closed pays nothing (and never reaches a destroyed object).
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game::RewardReceivers {

// A later registration of the same key replaces the earlier one.
void Register(const std::string& rewardType, engine::Component* owner, std::function<void()> receiver);
// Calls the live receiver of the key; false when there is none.
bool Give(const std::string& rewardType);
// Forgets every receiver (a new scene).
void Clear();

}  // namespace game::RewardReceivers
