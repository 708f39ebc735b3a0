/*
 * Matches finished transfers to their requests by id. Add hands out the id, and Deliver or
 * AbortAll takes the entry out before completing its request, so each entry is used at most once.
 */
#include "engine/platform/web/PendingRequests.h"

#include "engine/core/Log.h"

namespace engine {

std::uint64_t PendingRequests::Add(const std::shared_ptr<WebRequest>& request) {
    const std::uint64_t id = nextId_++;
    waiting_.emplace(id, request);
    return id;
}

void PendingRequests::Deliver(WebOutcome outcome) {
    auto it = waiting_.find(outcome.id);
    if (it == waiting_.end()) return;
    // Only weak references are kept, so waiting here does not keep a request alive.
    const std::shared_ptr<WebRequest> request = it->second.lock();
    waiting_.erase(it);
    if (!request) return;
    if (outcome.result != WebResult::Success)
        Log::Info("web request to ", request->url(), " failed: ", outcome.error);
    request->Complete(outcome.result, outcome.code, std::move(outcome.body), std::move(outcome.error));
}

void PendingRequests::AbortAll() {
    // Taken out first: completing a request may send another.
    auto waiting = std::move(waiting_);
    // A moved-from map has no guaranteed content. Ids keep counting from nextId_.
    waiting_.clear();
    for (auto& [id, weak] : waiting)
        if (const std::shared_ptr<WebRequest> request = weak.lock())
            request->Complete(WebResult::ConnectionError, 0, {}, "aborted");
}

}  // namespace engine
