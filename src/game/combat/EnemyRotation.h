#pragma once
// How an enemy standing at a stop point sweeps its look: to one side, the other, or either.
namespace game {

class EnemyRotation {
  public:
    enum class EnemyRotationType { Left = 0, right = 1, Both = 2 };

    // Each kind with the same chance.
    static EnemyRotationType Get_Rotation_type();
    // Degrees per physics step: Left +0.5, right -0.5, Both either sign, anything else 1.
    static float Get_Add_Angle(EnemyRotationType type);
};

}  // namespace game
