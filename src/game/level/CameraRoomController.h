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
    // World units the view spans across at least, whatever the phone's shape: nine and a half of
    // a map's twelve columns, enough of the maze to plan a way past the cones with the hero
    // still large enough to read.
    static constexpr float kViewWidth = 47.5f;

    static inline engine::Ref<CameraRoomController> inst;

    engine::Ref<engine::CameraFollow> cameraFollow;
    // A marker at the level's top edge.
    engine::Ref<engine::Transform> topBoundary;
    engine::CameraRect currentRoom;

    void Set_Room_Size(int column, int row);
    void Set_Boundary();
    // Output pixels the overlay covers at the top and the bottom: the room is framed in the
    // band between them, so no wall or enemy hides under the top row or a banner.
    void Set_Covered_Bands(float topPixels, float bottomPixels);
    void Reset_Camera();

  protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
