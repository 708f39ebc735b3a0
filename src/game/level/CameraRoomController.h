#pragma once
// Sizes the camera-follow controller's room and its boundaries to the level, so the view
// never shows beyond the outer wall. Sits on the camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraRect.h"

namespace game {

class CameraRoomController : public engine::ComponentOf<CameraRoomController> {
  public:
    static inline engine::Ref<CameraRoomController> inst;

    engine::Ref<engine::CameraFollow> cameraFollow;
    // A marker at the level's top edge.
    engine::Ref<engine::Transform> topBoundary;
    engine::CameraRect currentRoom;

    void Set_Room_Size(int column, int row);
    void Set_Boundary();
    void Reset_Camera();

  protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
