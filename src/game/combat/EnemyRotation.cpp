/*
 * Rolls a sweep kind and turns a kind into a signed angle step; Both tosses for its side anew on
 * each call.
 */
#include "game/combat/EnemyRotation.h"

#include "engine/core/Random.h"

namespace game {

EnemyRotation::EnemyRotationType EnemyRotation::Get_Rotation_type() {
    return static_cast<EnemyRotationType>(engine::Random::Range(0, 3));
}

float EnemyRotation::Get_Add_Angle(EnemyRotationType type) {
    switch (type) {
        case EnemyRotationType::Left:
            return 0.5f;
        case EnemyRotationType::right:
            return -0.5f;
        case EnemyRotationType::Both:
            return engine::Random::Range(0, 2) == 0 ? 0.5f : -0.5f;
    }
    // Reached just by a number cast to the enum that is none of its kinds.
    return 1.0f;
}

}  // namespace game
