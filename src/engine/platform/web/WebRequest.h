#pragma once
// One web request the game waits on: a form POST answered with text, or a GET of bytes. The
// transfer itself runs on the web client's worker thread; its outcome is written here on the
// game thread while the scene's frame pumps the client, so a routine simply waits until
// isDone(). Releasing the last reference drops the outcome when it arrives.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// TooLarge: the answer was longer than the client takes, and was dropped unread.
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, TooLarge };

class WebRequest {
  public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // Form-encoded body (application/x-www-form-urlencoded).
    static std::shared_ptr<WebRequest> Post(std::string url, const Form& form);
    static std::shared_ptr<WebRequest> Get(std::string url);

    // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - _ . ~), so the
    // text can stand as one query value or path part of an address.
    static std::string EscapeURL(std::string_view text);

    // Whole transfer, connecting included; the default suits a phone on a slow network.
    float timeoutSeconds = 10.0f;

    const std::string& url() const { return url_; }
    bool isPost() const { return post_; }
    const std::string& postBody() const { return postBody_; }

    bool isDone() const { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    bool succeeded() const { return result_ == WebResult::Success; }
    // The HTTP status, 0 when no answer came.
    long responseCode() const { return responseCode_; }
    // The answer's text or bytes, unchanged.
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }

    // The client's side: sets the outcome once; later calls are ignored.
    void Complete(WebResult result, long responseCode, std::string body, std::string error);

  private:
    WebRequest(std::string url, bool post, std::string postBody);

    std::string url_;
    bool post_ = false;
    std::string postBody_;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace engine
