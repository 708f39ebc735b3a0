#pragma once
// The requests a web client sent and has not answered yet, by the id their transfer carries.
// The desktop's and the browser's clients both hand their transfers' outcomes back through
// it, on the game thread: a request the game dropped meanwhile is skipped, and one still
// waiting when the client shuts down hears that its answer will not come.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/web/WebRequest.h"

namespace engine {

// What a transfer ended with, for the request of the same id.
struct WebOutcome {
    std::uint64_t id = 0;
    WebResult result = WebResult::ConnectionError;
    long code = 0;
    std::string body;
    std::string error;
};

class PendingRequests {
  public:
    // The id the request's transfer carries.
    std::uint64_t Add(const std::shared_ptr<WebRequest>& request);
    // Completes the request the outcome is for, if it still waits and still exists.
    void Deliver(WebOutcome outcome);
    // Completes every waiting request as aborted.
    void AbortAll();
    std::size_t size() const { return waiting_.size(); }

  private:
    std::map<std::uint64_t, std::weak_ptr<WebRequest>> waiting_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
