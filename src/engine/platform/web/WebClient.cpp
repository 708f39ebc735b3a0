/*
 * Runs HTTP transfers on a background thread and passes plain values between it and the calling
 * thread. Send copies a request into a Job and queues it; the worker's loop starts it in a curl
 * multi handle, gathers the answer in a Transfer and leaves a WebOutcome in the finished list.
 * Pump takes that list and lets the pending requests complete on its own thread. The worker never
 * touches a WebRequest, and the lists that cross threads are guarded by one mutex.
 */
#include "engine/platform/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {
namespace {

// Holds copies of what the transfer needs, so the worker can use it even after the request has
// been released.
struct Job {
    std::uint64_t id = 0;
    std::string url;
    bool post = false;
    std::string body;
    long timeoutMs = 0;
};

// One easy handle's state, reached back through CURLOPT_PRIVATE.
struct Transfer {
    std::uint64_t id = 0;
    std::string body;
    bool tooLarge = false;
    // curl writes into this array during the transfer, so it must live as long as the easy handle.
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit; exactly 8388608 bytes still
    // pass.
    if (transfer->body.size() + bytes > WebClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Null for an address curl cannot read.
std::optional<bool> IsLoopback(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return std::nullopt;
    std::optional<bool> loopback;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string name(host);
        loopback = name == "localhost" || name.rfind("127.", 0) == 0 || name == "[::1]" || name == "::1";
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return loopback;
}

void InitialiseCurlOnce() {
    // Global curl setup belongs to the process, not to one client, so further workers skip it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The mutex guards queued, finished and stop. The multi handle is driven by the worker thread
// alone while it runs; other threads just call curl_multi_wakeup, which curl allows from any
// thread.
struct WebClient::Worker {
    Worker() {
        InitialiseCurlOnce();
        multi = curl_multi_init();
        // Started last, because Run uses the multi handle at once.
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        // Without the wakeup the join could wait until the poll's one second is over. The join
        // must come before the cleanup, as Run still uses the handle.
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Queue(Job job) {
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

    std::vector<WebOutcome> TakeFinished() {
        std::lock_guard lock(mutex);
        std::vector<WebOutcome> taken;
        taken.swap(finished);
        return taken;
    }

    void Run() {
        std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>> running;
        while (true) {
            std::deque<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                // Swapped out so that starting transfers happens without the lock and Queue is not
                // held up by curl.
                jobs.swap(queued);
            }
            for (Job& job : jobs) {
                if (CURL* easy = Start(job, running)) curl_multi_add_handle(multi, easy);
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                auto it = std::find_if(running.begin(), running.end(),
                                       [easy](const auto& entry) { return entry.first == easy; });
                if (it == running.end()) continue;
                // Comes first because it reads the response code from the handle, and the message
                // is no longer valid once the handle is removed.
                Finish(easy, *it->second, message->data.result);
                curl_multi_remove_handle(multi, easy);
                curl_easy_cleanup(easy);
                running.erase(it);
            }
            // Sleeps until a socket is ready, a wakeup arrives or a second passes. A wakeup sent
            // just before this call is remembered, so a job queued in between is not delayed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by stop leave no outcome; their requests are still in pending_, where
        // AbortAll finds them.
        for (auto& entry : running) {
            curl_multi_remove_handle(multi, entry.first);
            curl_easy_cleanup(entry.first);
        }
    }

    CURL* Start(const Job& job, std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>>& running) {
        const std::optional<bool> loopback = IsLoopback(job.url);
        CURL* easy = loopback ? curl_easy_init() : nullptr;
        if (!easy) {
            Deliver({job.id, WebResult::ConnectionError, 0, {}, "malformed address: " + job.url});
            return nullptr;
        }
        // On the heap, so the pointers given to curl stay valid when the vector grows or erases
        // entries.
        auto transfer = std::make_unique<Transfer>();
        transfer->id = job.id;
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        // Nothing but the web: an answer can never steer a request to files or other protocols.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for timeouts, which is unsuitable in a threaded program.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        // Connecting gets at most five seconds of the whole: a limit of 10000 ms gives 5000, one
        // of 2000 gives 2000.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(job.timeoutMs, 5000L));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zandrel");
        // A desktop's proxy settings would send loopback traffic away from this machine.
        if (*loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        // Copied: the job goes out of scope before the transfer ends.
        if (job.post) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job.body.c_str());
        running.emplace_back(easy, std::move(transfer));
        return easy;
    }

    void Finish(CURL* easy, Transfer& transfer, CURLcode code) {
        WebOutcome outcome;
        outcome.id = transfer.id;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.code);
        // Checked before the curl code, since stopping in Collect also makes curl report a write
        // error.
        if (transfer.tooLarge) {
            outcome.result = WebResult::TooLarge;
            outcome.error = "answer larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            // The result keeps its default, ConnectionError, so a timeout ends up here too. The
            // buffer can be empty, hence the general text.
            outcome.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
        } else if (outcome.code >= 400) {
            outcome.result = WebResult::ProtocolError;
            outcome.error = "HTTP " + std::to_string(outcome.code);
            // The body of a 404, for example, is kept for the caller to read.
            outcome.body = std::move(transfer.body);
        } else {
            outcome.result = WebResult::Success;
            outcome.body = std::move(transfer.body);
        }
        Deliver(std::move(outcome));
    }

    void Deliver(WebOutcome outcome) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(outcome));
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<Job> queued;
    std::vector<WebOutcome> finished;
    bool stop = false;
    std::thread thread;
};

WebClient::WebClient() = default;
// Defined here, where Worker is a complete type, as unique_ptr needs. Destruction stops the worker
// but completes no waiting request; Shutdown does that.
WebClient::~WebClient() = default;

void WebClient::Send(const std::shared_ptr<WebRequest>& request) {
    if (!request || request->isDone()) return;
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        request->Complete(WebResult::ConnectionError, 0, {}, "no network");
        return;
    }
    // Made on first use, so a client that sends nothing has no thread, and a Send after Shutdown
    // starts a new one.
    if (!worker_) worker_ = std::make_unique<Worker>();
    Job job;
    job.id = pending_.Add(request);
    job.url = request->url();
    job.post = request->isPost();
    job.body = request->postBody();
    // 10 seconds become 10000 ms. Zero or less becomes 1, because curl takes 0 as no limit at all.
    job.timeoutMs = std::max(1L, static_cast<long>(request->timeoutSeconds * 1000.0f));
    worker_->Queue(std::move(job));
}

void WebClient::Pump() {
    if (!worker_) return;
    // The lock is released before the first delivery, so completing requests does not hold up the
    // worker.
    for (WebOutcome& outcome : worker_->TakeFinished()) pending_.Deliver(std::move(outcome));
}

std::size_t WebClient::pendingCount() const {
    return pending_.size();
}

void WebClient::Shutdown() {
    // Joins the worker first, so no outcome can arrive later. Finished outcomes not yet pumped are
    // dropped with it, and their requests count as aborted.
    worker_.reset();
    pending_.AbortAll();
}

}  // namespace engine
