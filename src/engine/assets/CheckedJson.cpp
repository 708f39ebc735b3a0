/*
 * Supplies the parts of the checked JSON reader that need no template parameter for the caller's
 * type: the words for what was found in a bad member, and the loading and logging that ReadContent
 * puts around Parse. A failed load hands its reason back in `error`, which ReadContent passes on
 * to ReportContent.
 */
#include "engine/assets/CheckedJson.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine::checked {
namespace {

// One body serves json and ordered_json, which are separate types sharing the same value_t enum.
template <class Json>
std::string Kind(const Json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::number_float:
            return "a number with a fraction";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "something else";
    }
}

}  // namespace

std::string KindName(const nlohmann::json& value) {
    return Kind(value);
}

std::string KindName(const nlohmann::ordered_json& value) {
    return Kind(value);
}

// `error` is written only on failure; on success the caller's string keeps what it held.
std::optional<std::string> LoadContentText(std::string_view path, std::string& error) {
    auto asset = Resources::LoadText(path);
    if (!asset) {
        error = "not found under " + Resources::Root().string();
        return std::nullopt;
    }
    return std::move(asset->text);
}

void ReportContent(std::string_view path, const std::string& error) {
    Log::Error("content ", path, ": ", error);
}

}  // namespace engine::checked
