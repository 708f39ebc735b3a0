/*
 * Decides what each request to the promotion service gets. The constructor draws all icons up
 * front; after that HttpServer calls Answer on its connection threads, which logs the request,
 * waits out the configured delay and routes by path to the list or the icons. Options and icons do
 * not change after construction and are read without a lock, while the request log is shared and
 * guarded by mutex_.
 */
#include "PromoService.h"

#include "PromoCatalogue.h"

namespace promo {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns "a%20b+c" into "a b c". A percent sign without two hex digits after it is kept as it
// stands, so malformed input never fails.
std::string FormDecode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter A; the skip of 2 plus the loop's own
            // step passes all three characters.
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

// The first matching field wins. A field with no "=" yields an empty string, which differs from
// the null of an absent one.
std::optional<std::string> FormField(const std::string& body, const std::string& name) {
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // The pair is split before decoding, so an encoded "&" or "=" inside a value does not cut
        // it. Without "=", npos makes substr take the whole pair as the name.
        if (FormDecode(pair.substr(0, equals)) == name)
            return equals == std::string::npos ? std::string() : FormDecode(pair.substr(equals + 1));
        // After the last pair, end is body.size(), so start moves one past it and the loop ends.
        start = end + 1;
    }
    return std::nullopt;
}

// The handler captures this, so the object must stay where it is; the HttpServer member already
// rules out copying.
PromoService::PromoService(PromoOptions options)
    : options_(std::move(options)), server_([this](const HttpRequest& request) { return Answer(request); }) {
    for (const PromoGame& game : Catalogue())
        icons_[game.icon] = IconPng(game, options_.iconPx);
}

PromoService::~PromoService() {
    // The connection threads use the log, options and icons, so they must finish before those
    // members are destroyed.
    Stop();
}

bool PromoService::Start(std::uint16_t port) {
    return server_.Start(port);
}

void PromoService::Stop() {
    server_.Stop();
}

std::string PromoService::address() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

std::vector<SeenRequest> PromoService::requests() const {
    // The caller gets a copy, since connection threads may extend seen_ as soon as the lock is
    // released.
    std::lock_guard lock(mutex_);
    return seen_;
}

std::size_t PromoService::CountRequests(const std::string& pathPrefix) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const SeenRequest& request : seen_)
        if (request.path.rfind(pathPrefix, 0) == 0) ++count;
    return count;
}

HttpResponse PromoService::Answer(const HttpRequest& request) {
    {
        std::lock_guard lock(mutex_);
        // Logged before the delay and the routing, so the log also holds requests still waiting
        // and those refused later. The lock ends with this block; kept through the delay, it would
        // make slow answers hold up one another.
        seen_.push_back({request.method, request.path, request.body});
    }
    if (options_.delaySeconds > 0.0 && !server_.Pause(options_.delaySeconds))
        return {503, "text/plain", "stopping"};
    if (request.path == kListPath) {
        if (request.method != "POST") return {400, "text/plain", "POST the form field appId"};
        return ListAnswerFor(request);
    }
    const std::string folder = kIconFolder;
    // rfind from position 0 is a prefix test. "/Icons/Quintap.png" leaves "Quintap.png", which is
    // looked up in the map and not on disk.
    if (request.method == "GET" && request.path.rfind(folder, 0) == 0)
        return IconAnswerFor(request.path.substr(folder.size()));
    return {404, "text/plain", "nothing here"};
}

HttpResponse PromoService::ListAnswerFor(const HttpRequest& request) const {
    const auto appId = FormField(request.body, "appId");
    if (!appId || appId->empty()) return {400, "text/plain", "appId missing"};
    const std::string iconBase = address() + kIconFolder;
    // A given body takes precedence over the list switch, but the appId check above still applies.
    if (options_.listBody) {
        std::string body = *options_.listBody;
        // The search resumes at the replaced spot; it moves on because the icon address does not
        // itself contain "{URL}".
        for (std::size_t at = body.find("{URL}"); at != std::string::npos; at = body.find("{URL}", at))
            body.replace(at, 5, iconBase);
        return {200, "application/json", body};
    }
    switch (options_.list) {
        case PromoOptions::List::BadJson:
            // The status stays 200, so a client can notice the problem only from the content type
            // or the body.
            return {200, "text/html", "<html><body>Service moved</body></html>"};
        case PromoOptions::List::Empty:
            return {200, "application/json", R"({"URL":")" + iconBase + R"(","List":[]})"};
        case PromoOptions::List::HostileNames:
            return {200, "application/json", HostileListAnswer(iconBase)};
        case PromoOptions::List::Games:
            break;
    }
    return {200, "application/json", ListAnswer(iconBase, options_.gameCount)};
}

HttpResponse PromoService::IconAnswerFor(const std::string& name) const {
    const auto icon = icons_.find(name);
    // The switches rank in this order: missing, then broken, then padded. An icon that could not
    // be drawn is stored empty and also answers 404.
    if (options_.missingIcons || icon == icons_.end() || icon->second.empty())
        return {404, "text/plain", "no such icon"};
    if (options_.brokenIcons) return {200, "image/png", "\x89PNG but not really a picture"};
    // The zeros follow the complete PNG, so the picture data is unchanged while the answer and its
    // Content-Length grow by iconPadding.
    if (options_.iconPadding > 0)
        return {200, "image/png", icon->second + std::string(options_.iconPadding, '\0')};
    return {200, "image/png", icon->second};
}

}  // namespace promo
