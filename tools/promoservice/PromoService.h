#pragma once
// Our own cross-promotion service on the loopback address: the form POST
// "/vOve/AdService/getGameAd.php" (field "appId") answers the list of games as JSON, and
// "/Icons/<name>" serves their PNG icons. Switches turn it into the awkward services the
// game must survive: text that is not JSON, an empty list, hostile icon names, slow answers,
// icons that are not pictures or not there at all.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"

namespace promo {

struct PromoOptions {
    enum class List { Games, BadJson, Empty, HostileNames };
    List list = List::Games;
    std::size_t gameCount = 6;
    // When set, the list answer verbatim; "{URL}" in it stands for the icon address.
    std::optional<std::string> listBody;
    double delaySeconds = 0.0;    // before every answer
    bool brokenIcons = false;     // icons answer bytes that are no picture
    bool missingIcons = false;    // icons answer 404
    std::size_t iconPadding = 0;  // bytes added to every icon answer (an icon too large to take)
    int iconPx = 192;
};

struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
};

class PromoService {
  public:
    static constexpr const char* kListPath = "/vOve/AdService/getGameAd.php";
    static constexpr const char* kIconFolder = "/Icons/";

    explicit PromoService(PromoOptions options);
    ~PromoService();

    bool Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t port() const { return server_.port(); }
    // "http://127.0.0.1:<port>"
    std::string address() const;

    // Every request answered so far, in order.
    std::vector<SeenRequest> requests() const;
    std::size_t CountRequests(const std::string& pathPrefix) const;

  private:
    HttpResponse Answer(const HttpRequest& request);
    HttpResponse ListAnswerFor(const HttpRequest& request) const;
    HttpResponse IconAnswerFor(const std::string& name) const;

    PromoOptions options_;
    std::map<std::string, std::string> icons_;  // name -> PNG bytes
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    HttpServer server_;
};

// The value of one field of a form-encoded body (percent and "+" decoded); null when absent.
std::optional<std::string> FormField(const std::string& body, const std::string& name);

}  // namespace promo
