#pragma once
// What an enemy is doing. The values are fixed (the gaps included): they are what the level
// data, logs and tests see.
#include <cstdint>

namespace game {

enum class EnemyState : std::int32_t {
    None = 0,  // just hit: stands and turns to whoever shot it
    Patrol = 2,
    Chase = 10,
    Attack = 15,
    Wait = 20,         // nothing enters it; an enemy in it stands still and does not turn
    VoiceFollow = 21,  // runs to a gunshot it heard
};

}  // namespace game
