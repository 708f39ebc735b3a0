/*
 * Maps each reward key to one receiver and the component that owns it. Giving a reward looks up
 * the key, discards an entry whose owner is gone or whose function is empty, and otherwise runs
 * the function.
 */
#include "game/core/RewardReceivers.h"

#include <map>
#include <utility>

#include "engine/core/Ref.h"

namespace game::RewardReceivers {
namespace {

struct Receiver {
    engine::Ref<engine::Component> owner;
    std::function<void()> call;
};

std::map<std::string, Receiver>& Table() {
    static std::map<std::string, Receiver> table;
    return table;
}

}  // namespace

void Register(const std::string& rewardType, engine::Component* owner, std::function<void()> receiver) {
    Table()[rewardType] = Receiver{engine::Ref<engine::Component>(owner), std::move(receiver)};
}

// The entry stays in the table after a successful call, so the same key can be given again while
// its owner lives.
bool Give(const std::string& rewardType) {
    auto found = Table().find(rewardType);
    if (found == Table().end()) return false;
    if (!found->second.owner || !found->second.call) {
        Table().erase(found);
        return false;
    }
    // Copied out first: the receiver may close its popup or register anew while it runs.
    std::function<void()> call = found->second.call;
    call();
    return true;
}

void Clear() {
    Table().clear();
}

}  // namespace game::RewardReceivers
