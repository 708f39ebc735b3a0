#pragma once
// The cross-promotion service's answer: the icons' base address and the promoted games in
// display order. Member names are matched without regard to letter case and unknown members
// are ignored, as the service has written them both ways over time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AdGamesDetail {
    std::string Nm;   // display name
    std::string Ds;   // description
    std::string Ic;   // icon file name, also the icon's cache key and the card's name
    std::string Id;   // Android application id (store page key)
    std::string Iid;  // carried along, unused
};

struct DownloadData {
    std::string URL;
    std::vector<AdGamesDetail> List;

    // Null for text that is not an object of this shape (not JSON, a list that is no array,
    // an entry that is no object, a member of the wrong kind).
    static std::optional<DownloadData> Parse(std::string_view text);
};

}  // namespace game
