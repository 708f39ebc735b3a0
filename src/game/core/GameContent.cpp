/*
 * Fills one GameContent from three resources, each read independently so that trouble in one does
 * not stop the others. The JSON is parsed first and then turned into records through their
 * from_json functions. Errors are logged here and not thrown on, so the caller has to cope with
 * empty parts.
 */
#include "game/core/GameContent.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/CheckedJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game {
namespace {

std::optional<nlohmann::ordered_json> Read(const char* path) {
    // An absent file and a malformed one both end as nullopt; only the log tells them apart.
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("content not found: ", path);
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(text->text);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("content ", path, " is malformed: ", e.what());
        return std::nullopt;
    }
}

template <class T>
void ReadList(const nlohmann::ordered_json& json, const char* member, std::vector<T>& into,
              const char* path) {
    try {
        // at() throws when the member is missing, so that case is reported like a bad entry.
        for (const auto& entry : json.at(member))
            into.push_back(entry.template get<T>());
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("content ", path, " has a bad ", member, ": ", e.what());
        // No partial lists: if the third of five entries is bad, the two already read are dropped
        // as well.
        into.clear();
    }
}

}  // namespace

GameContent GameContent::Load() {
    GameContent content;
    constexpr const char* kGeneral = "Content/GeneralData";
    if (const auto json = Read(kGeneral)) {
        // Each call catches its own errors, so a bad gun list still leaves the heroes loaded.
        ReadList(*json, "allPlayerData", content.allPlayerData, kGeneral);
        ReadList(*json, "allGunData", content.allGunData, kGeneral);
        ReadList(*json, "playerData", content.playerData, kGeneral);
        ReadList(*json, "gunData", content.gunData, kGeneral);
    }
    // A link of the wrong kind leaves every link empty (the actions then open nothing).
    if (auto links = engine::checked::ReadContent("Content/GameLinks", [](const nlohmann::json& json) {
            const engine::checked::Fields<nlohmann::json> fields(json, "");
            // Filled apart from content and moved in only after every field was read.
            GameLinks read;
            read.androidSupportEmail = fields.Get<std::string>("androidSupportEmail", "");
            read.otherSupportEmail = fields.Get<std::string>("otherSupportEmail", "");
            read.androidPrivacyPolicyUrl = fields.Get<std::string>("androidPrivacyPolicyUrl", "");
            read.otherPrivacyPolicyUrl = fields.Get<std::string>("otherPrivacyPolicyUrl", "");
            read.iosStoreLink = fields.Get<std::string>("iosStoreLink", "");
            return read;
        }))
        content.links = std::move(*links);
    constexpr const char* kDaily = "Content/DailyReward";
    if (const auto json = Read(kDaily)) {
        try {
            // The whole vector is converted before it is assigned, so one entry of the wrong kind
            // leaves the list empty.
            content.dailyRewardItemDatas = json->at("dailyRewardItemDatas").get<std::vector<int>>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("content ", kDaily, " is malformed: ", e.what());
        }
    }
    return content;
}

}  // namespace game
