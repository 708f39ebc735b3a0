#pragma once
// Sends web requests on a worker thread of its own (libcurl) and hands their outcomes back
// on the thread that calls Pump(), the game thread, so nothing the game sees ever changes
// under it and no frame waits for the network. While the device reports no network nothing
// is sent: the request fails at once. Transfers to the loopback address bypass any proxy.
#include <cstddef>
#include <memory>

#include "engine/platform/web/PendingRequests.h"
#include "engine/platform/web/WebRequest.h"

namespace engine {

class WebClient {
  public:
    // Answers larger than this fail instead of filling the memory.
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;

    WebClient();
    // Aborts the transfers under way and waits for the worker.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void Send(const std::shared_ptr<WebRequest>& request);
    // Completes the requests whose transfers have finished.
    void Pump();
    // Transfers sent and not yet handed back.
    std::size_t pendingCount() const;
    // Aborts everything under way; the requests still waiting fail as aborted.
    void Shutdown();

  private:
    struct Worker;
    PendingRequests pending_;
    // Declared after the requests: the transfers stop before the requests go.
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
