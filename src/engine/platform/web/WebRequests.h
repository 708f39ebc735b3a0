#pragma once
// The scene's web client: its finished transfers are handed back right after the components'
// Update, on the game thread, so a routine waiting on a request resumes in that same frame.
// Closing the scene aborts whatever is still under way.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/web/WebClient.h"

namespace engine {

class WebRequests final : public SceneSystem {
  public:
    // Sends through the current scene's client (added on first use); without a scene the
    // request fails at once.
    static void Send(const std::shared_ptr<WebRequest>& request);

    WebClient& client() { return client_; }
    void AfterUpdate(float dt) override;
    void SceneClosing() override;

  private:
    WebClient client_;
};

}  // namespace engine
