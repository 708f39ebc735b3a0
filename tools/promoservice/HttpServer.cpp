/*
 * Answers HTTP requests over plain sockets with one accepting thread and one thread per
 * connection. Start binds the loopback listener and launches AcceptLoop, which passes each
 * accepted descriptor to Serve; Serve reads the head, then the body, runs the handler and writes
 * the answer. mutex_ covers the list of connection threads and pairs with wake_, so that Stop can
 * cut short a handler waiting in Pause. Stop ends the acceptor before the connection threads, and
 * Start may be called again afterwards.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace promo {
namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so the lambda takes its
    // character as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text leaves here, since substr with npos as its start would throw. Otherwise " 42 "
    // has first = 1 and last = 2, which gives "42".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has gone
        // away into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until `done` says the bytes are complete, the peer closes, or 5 s pass without data.
template <class Done>
bool ReadUntil(int socket, std::string& buffer, Done&& done) {
    char chunk[4096];
    // The test runs before the first poll, so a buffer that is already complete returns without
    // waiting for more data.
    while (!done(buffer)) {
        pollfd waitFor{socket, POLLIN, 0};
        if (::poll(&waitFor, 1, 5000) <= 0) return false;
        const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Payload Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Connection threads share this one handler and may call it at the same time, so it must lock
// whatever state it changes.
HttpServer::HttpServer(Handler handler) : handler_(std::move(handler)) {}

HttpServer::~HttpServer() {
    // A std::thread that is still joinable when destroyed terminates the process, so the threads
    // are joined here. Stop does nothing if the server never started or has already stopped.
    Stop();
}

bool HttpServer::Start(std::uint16_t port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) {
        std::perror("promoservice: socket");
        return false;
    }
    const int reuse = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // getsockname overwrites address with the bound one, which is how port_ learns the real number
    // when port is 0.
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("promoservice: bind");
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // Cleared before the thread starts, or AcceptLoop would leave at once on a restart after Stop.
    stopping_ = false;
    acceptor_ = std::thread([this] { AcceptLoop(); });
    return true;
}

// Must not be called from a handler: handlers run on the connection threads joined here, and a
// thread cannot join itself.
void HttpServer::Stop() {
    if (listener_ < 0) return;
    {
        // The flag changes under the mutex so that Pause cannot test it, miss the notification and
        // then sleep its full time.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Once the acceptor has ended, no further thread can be added to connections_, so the swap
    // below takes them all.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // Joining happens outside the lock because a handler inside Pause needs mutex_ to wake up;
        // holding it here would deadlock.
        connections.swap(connections_);
    }
    for (std::thread& connection : connections)
        connection.join();
    ::close(listener_);
    listener_ = -1;
}

bool HttpServer::Pause(double seconds) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, negated here: Pause(2) gives true after two quiet
    // seconds, but false after half a second if Stop comes then.
    return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void HttpServer::AcceptLoop() {
    while (!stopping_) {
        pollfd waitFor{listener_, POLLIN, 0};
        // The 100 ms limit makes the loop look at stopping_ again even when nobody connects.
        if (::poll(&waitFor, 1, 100) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] { Serve(connection); });
    }
}

void HttpServer::Serve(int connection) {
    std::string buffer;
    HttpRequest request;
    HttpResponse response;
    const bool headersRead = ReadUntil(connection, buffer, [](const std::string& b) {
        return b.find("\r\n\r\n") != std::string::npos || b.size() > kMaxHeaderBytes;
    });
    // Reading also ends once the header limit is exceeded. If there is still no blank line by
    // then, the connection closes without an answer.
    const std::size_t headerEnd = buffer.find("\r\n\r\n");
    if (!headersRead || headerEnd == std::string::npos) {
        ::close(connection);
        return;
    }
    std::size_t lineStart = 0;
    std::size_t lineEnd = buffer.find("\r\n");
    const std::string requestLine = buffer.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    // With no first space, npos + 1 wraps to 0 and the search again finds nothing, so valid
    // becomes false.
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    bool valid = firstSpace != std::string::npos && secondSpace != std::string::npos;
    if (valid) {
        request.method = requestLine.substr(0, firstSpace);
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // "/a?x=1", split into path "/a" and query "x=1".
        const std::string target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        const auto question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) request.query = target.substr(question + 1);
    }
    // The last header line ends exactly at headerEnd, which stops the loop; a request without
    // headers starts there and skips it. A repeated header name keeps its last value.
    while (valid && lineEnd < headerEnd) {
        lineStart = lineEnd + 2;
        lineEnd = buffer.find("\r\n", lineStart);
        const std::string line = buffer.substr(lineStart, lineEnd - lineStart);
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    std::size_t bodyLength = 0;
    if (const auto it = request.headers.find("content-length"); valid && it != request.headers.end()) {
        bodyLength = std::strtoul(it->second.c_str(), nullptr, 10);
    }
    if (!valid) {
        response = {400, "text/plain", "malformed request"};
    } else if (bodyLength > kMaxBodyBytes) {
        response = {413, "text/plain", "body too large"};
    } else {
        const std::size_t bodyStart = headerEnd + 4;
        // Body bytes that arrived together with the headers already count. The result is not
        // checked: a peer that stops early still reaches the handler, with the shorter body.
        ReadUntil(connection, buffer,
                  [&](const std::string& b) { return b.size() >= bodyStart + bodyLength; });
        request.body = buffer.substr(std::min(bodyStart, buffer.size()), bodyLength);
        response = handler_(request);
    }
    std::string answer = "HTTP/1.1 " + std::to_string(response.status) + " " + StatusText(response.status) +
                         "\r\nContent-Type: " + response.contentType +
                         "\r\nContent-Length: " + std::to_string(response.body.size()) +
                         "\r\nConnection: close\r\n\r\n";
    // A HEAD answer keeps the Content-Length of the full body but leaves the body out.
    if (request.method != "HEAD") answer += response.body;
    SendAll(connection, answer);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}  // namespace promo
