#pragma once
// A small HTTP/1.1 server on the loopback address, enough for the game's web client: one
// request per connection (the answer closes it), each connection on a thread of its own so
// a slow answer does not hold up the others. Requests with oversized headers or bodies are
// refused.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace promo {

struct HttpRequest {
    std::string method;
    std::string path;                            // without the query
    std::string query;                           // after "?", empty when none
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

class HttpServer {
  public:
    static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port); false with a message on stderr.
    bool Start(std::uint16_t port);
    void Stop();
    std::uint16_t port() const { return port_; }

    // Waits up to `seconds`, less when the server stops meanwhile; false once it stopped.
    bool Pause(double seconds);

  private:
    void AcceptLoop();
    void Serve(int connection);

    Handler handler_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::thread> connections_;
};

std::string StatusText(int status);

}  // namespace promo
