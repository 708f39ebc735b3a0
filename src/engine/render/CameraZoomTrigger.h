#pragma once
// A zone on the floor that zooms the camera while the followed point is inside it: entering
// zooms to `zoomSize` over `zoomDuration`, leaving zooms back to the size the camera had.
// ZoomBack does that at once on request and reports when it is done; the zone then stays
// quiet until the point has left it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraFollow.h"

namespace engine {

class CameraZoomTrigger final : public ComponentOf<CameraZoomTrigger> {
  public:
    Vector2 zoneSize{5.0f, 5.0f};  // world x, z, centred on the object
    float zoomSize = 3.0f;
    float zoomDuration = 0.5f;
    Ref<CameraFollow> follow;  // the main camera's when not set

    void ZoomBack(std::function<void()> onFinished = {});
    bool isInside() const { return inside_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool inside_ = false;
    bool zoomed_ = false;
    bool quiet_ = false;
    float sizeBefore_ = 0.0f;
};

}  // namespace engine
