/*
 * Turns the service's JSON text into a DownloadData, or into nothing if any part has the wrong
 * kind. Parse walks the root and then each list entry, and fetches members through ReadText, which
 * tells absent from wrong.
 */
#include "game/services/DownloadData.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// The casts are needed because tolower is undefined for negative char values, which UTF-8 bytes
// can be.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The member of `object` named `name` in any letter case; null when absent or JSON null.
const json* Member(const json& object, std::string_view name) {
    // A null is skipped and the search goes on, so with "URL" null and "url" set the second is
    // used.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name) && !it.value().is_null()) return &it.value();
    return nullptr;
}

// False means only a value of the wrong kind; an absent one leaves the field as it was.
bool ReadText(const json& object, std::string_view name, std::string& into) {
    const json* value = Member(object, name);
    if (!value) return true;
    if (!value->is_string()) return false;
    into = value->get<std::string>();
    return true;
}

}  // namespace

std::optional<DownloadData> DownloadData::Parse(std::string_view text) {
    // The false turns exceptions off, so bad text comes back as a discarded value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    DownloadData data;
    if (!ReadText(root, "URL", data.URL)) return std::nullopt;
    if (const json* list = Member(root, "List")) {
        if (!list->is_array()) return std::nullopt;
        for (const json& entry : *list) {
            if (!entry.is_object()) return std::nullopt;
            AdGamesDetail game;
            if (!ReadText(entry, "Nm", game.Nm) || !ReadText(entry, "Ds", game.Ds) ||
                !ReadText(entry, "Ic", game.Ic) || !ReadText(entry, "Id", game.Id) ||
                !ReadText(entry, "Iid", game.Iid))
                return std::nullopt;
            data.List.push_back(std::move(game));
        }
    }
    return data;
}

}  // namespace game
