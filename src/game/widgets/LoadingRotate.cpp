#include "game/widgets/LoadingRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void LoadingRotate::Start() {
    _angles = transform()->localEulerAngles();
}

void LoadingRotate::Update() {
    // Lowering z turns it clockwise on screen.
    _angles.z -= speed * engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(_angles);
}

}  // namespace game
