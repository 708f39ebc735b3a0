// The browser's WebClient: transfers go through the page's fetch (emscripten_fetch), which
// calls back on the game's one thread between frames; outcomes are held until Pump() so the
// game sees them at the same point of the frame as on the desktop. The checks on what is sent
// and received are the desktop's: only web addresses, a size cap, HTTP errors kept apart.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/web/WebClient.h"

namespace engine {
namespace {

// Absolute http(s) addresses, or a path on the page's own origin (where the page's server
// hands the cross-promotion service through).
bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
           (url.size() > 1 && url[0] == '/' && url[1] != '/');
}

}  // namespace

struct WebClient::Worker {
    // One transfer under way: the fetch's userData points here until it ends.
    struct Transfer {
        Worker* worker = nullptr;
        std::uint64_t id = 0;
        std::string url;
        std::string body;  // the POST body must outlive the fetch call
    };

    ~Worker() {
        for (auto& [fetch, transfer] : running) {
            emscripten_fetch_close(fetch);
            delete transfer;
        }
    }

    static void Done(emscripten_fetch_t* fetch) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        WebOutcome outcome;
        outcome.id = transfer->id;
        outcome.code = fetch->status;
        if (fetch->numBytes > WebClient::kMaxBodyBytes) {
            outcome.result = WebResult::TooLarge;
            outcome.error = "answer larger than " + std::to_string(WebClient::kMaxBodyBytes) + " bytes";
        } else if (fetch->status == 0) {
            outcome.error = "no answer from " + transfer->url;
        } else {
            std::string body(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            if (fetch->status >= 400) {
                outcome.result = WebResult::ProtocolError;
                outcome.error = "HTTP " + std::to_string(fetch->status);
            } else {
                outcome.result = WebResult::Success;
            }
            outcome.body = std::move(body);
        }
        transfer->worker->Finish(fetch, std::move(outcome));  // deletes the transfer
    }

    // Also for a fetch that fails at once, inside emscripten_fetch, before it is running.
    void Finish(emscripten_fetch_t* fetch, WebOutcome outcome) {
        running.erase(fetch);
        delete static_cast<Transfer*>(fetch->userData);
        emscripten_fetch_close(fetch);
        finished.push_back(std::move(outcome));
    }

    void Start(const std::shared_ptr<WebRequest>& request, std::uint64_t id) {
        auto* transfer = new Transfer{this, id, request->url(), request->postBody()};
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, request->isPost() ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(std::max(1.0f, request->timeoutSeconds * 1000.0f));
        attr.onsuccess = &Done;
        attr.onerror = &Done;
        attr.userData = transfer;
        static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
        if (request->isPost()) {
            attr.requestHeaders = kFormHeaders;
            attr.requestData = transfer->body.data();
            attr.requestDataSize = transfer->body.size();
        }
        if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, transfer->url.c_str())) {
            // A fetch that fails at once has already called back and is closed.
            if (finished.empty() || finished.back().id != id) running.emplace(fetch, transfer);
        } else {
            delete transfer;
            finished.push_back({id, WebResult::ConnectionError, 0, {}, "the browser refused the request"});
        }
    }

    std::map<emscripten_fetch_t*, Transfer*> running;
    std::vector<WebOutcome> finished;
};

WebClient::WebClient() = default;
WebClient::~WebClient() = default;

void WebClient::Send(const std::shared_ptr<WebRequest>& request) {
    if (!request || request->isDone()) return;
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        request->Complete(WebResult::ConnectionError, 0, {}, "no network");
        return;
    }
    if (!IsWebAddress(request->url())) {
        request->Complete(WebResult::ConnectionError, 0, {}, "malformed address: " + request->url());
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Start(request, pending_.Add(request));
}

void WebClient::Pump() {
    if (!worker_) return;
    std::vector<WebOutcome> finished;
    finished.swap(worker_->finished);
    for (WebOutcome& outcome : finished) pending_.Deliver(std::move(outcome));
}

std::size_t WebClient::pendingCount() const {
    return pending_.size();
}

void WebClient::Shutdown() {
    worker_.reset();
    pending_.AbortAll();
}

}  // namespace engine
