#include "engine/platform/purchases/PurchaseAccount.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

nlohmann::json ToJson(const std::vector<PurchaseAccount::Transaction>& list) {
    nlohmann::json json = nlohmann::json::array();
    for (const auto& t : list)
        json.push_back({{"transaction", t.id}, {"product", t.productId}});
    return json;
}

std::vector<PurchaseAccount::Transaction> FromJson(const nlohmann::json& json) {
    std::vector<PurchaseAccount::Transaction> list;
    for (const auto& entry : json)
        list.push_back({entry.at("transaction").get<std::string>(), entry.at("product").get<std::string>()});
    return list;
}

}  // namespace

PurchaseAccount::PurchaseAccount(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PurchaseAccount::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        const auto json = nlohmann::json::parse(text.str());
        pending_ = FromJson(json.at("pending"));
        owned_ = FromJson(json.at("owned"));
        nextTransaction_ = std::max(1, json.at("nextTransaction").get<int>());
    } catch (const nlohmann::json::exception& e) {
        pending_.clear();
        owned_.clear();
        nextTransaction_ = 1;
        in.close();
        std::error_code error;
        std::filesystem::rename(file_, std::filesystem::path(file_).concat(".corrupt"), error);
        Log::Error("purchase account ", file_.string(), " is damaged, moved aside: ", e.what());
    }
}

void PurchaseAccount::Save() const {
    const nlohmann::json json = {
        {"owned", ToJson(owned_)}, {"pending", ToJson(pending_)}, {"nextTransaction", nextTransaction_}};
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    const std::filesystem::path temporary = std::filesystem::path(file_).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out.flush()) {
            Log::Error("cannot write the purchase account ", temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) Log::Error("cannot replace the purchase account ", file_.string(), ": ", error.message());
}

bool PurchaseAccount::Owns(const std::string& productId) const {
    return std::any_of(owned_.begin(), owned_.end(),
                       [&](const Transaction& t) { return t.productId == productId; });
}

PurchaseAccount::Transaction PurchaseAccount::Charge(const std::string& productId) {
    Transaction transaction{"LOCAL-" + std::to_string(nextTransaction_++), productId};
    pending_.push_back(transaction);
    Save();
    return transaction;
}

void PurchaseAccount::Finish(const std::string& transactionId, bool nonConsumable) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Transaction& t) { return t.id == transactionId; });
    if (it == pending_.end()) return;
    if (nonConsumable && !Owns(it->productId)) owned_.push_back(*it);
    pending_.erase(it);
    Save();
}

}  // namespace engine
