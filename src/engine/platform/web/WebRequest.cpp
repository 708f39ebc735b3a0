/*
 * Holds a request's address and body and, later, its outcome. Post and Get build it in progress,
 * and the first Complete with a final result fixes the outcome for good.
 */
#include "engine/platform/web/WebRequest.h"

namespace engine {

WebRequest::WebRequest(std::string url, bool post, std::string postBody)
    : url_(std::move(url)), post_(post), postBody_(std::move(postBody)) {}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The pairs (a, "b c") and (d, "1&2") become "a=b%20c&d=1%262"; escaping keeps a value's
        // own "&" from splitting it.
        if (!body.empty()) body += '&';
        body += EscapeURL(name);
        body += '=';
        body += EscapeURL(value);
    }
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), true, std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), false, {}));
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex;
        // unsigned, it gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

void WebRequest::Complete(WebResult result, long responseCode, std::string body, std::string error) {
    // InProgress is refused because it would store an outcome while isDone() stayed false.
    if (isDone() || result == WebResult::InProgress) return;
    result_ = result;
    responseCode_ = responseCode;
    body_ = std::move(body);
    error_ = std::move(error);
}

}  // namespace engine
