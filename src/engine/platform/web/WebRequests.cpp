/*
 * Routes each request to a client owned by the current scene's system, so transfers share that
 * scene's lifetime: pumped from its update hook and shut down on closing.
 */
#include "engine/platform/web/WebRequests.h"

namespace engine {

void WebRequests::Send(const std::shared_ptr<WebRequest>& request) {
    if (!request) return;
    Scene* scene = Scene::Current();
    if (!scene) {
        request->Complete(WebResult::ConnectionError, 0, {}, "no scene to run the request");
        return;
    }
    scene->GetOrAddSystem<WebRequests>().client().Send(request);
}

void WebRequests::AfterUpdate(float) {
    client_.Pump();
}

void WebRequests::SceneClosing() {
    client_.Shutdown();
}

}  // namespace engine
