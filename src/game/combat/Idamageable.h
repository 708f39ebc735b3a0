#pragma once
// Anything a bullet or a blast can hurt: the hero and every enemy. soundPlayDelay lets a blast
// sound first and the death sound follow it.
namespace game {

class Idamageable {
  public:
    virtual ~Idamageable() = default;
    virtual void Damage(float damage, float soundPlayDelay) = 0;
};

}  // namespace game
