/*
 * Keeps the account in memory and mirrors it to a JSON file. The constructor loads the file once;
 * afterwards Charge adds a pending transaction, Finish removes it and may record it as owned, and
 * each of them saves the whole account. Reading goes through checked conversions, so a file is
 * either accepted entirely or set aside.
 */
#include "engine/platform/purchases/PurchaseAccount.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/assets/CheckedJson.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

nlohmann::json ToJson(const std::vector<PurchaseAccount::Transaction>& list) {
    nlohmann::json json = nlohmann::json::array();
    for (const auto& t : list)
        json.push_back({{"transaction", t.id}, {"product", t.productId}});
    return json;
}

// Each entry is given its list name and index as its location, so a fault can be traced to the
// exact element.
std::vector<PurchaseAccount::Transaction> FromJson(const checked::Fields<nlohmann::json>& account,
                                                   const char* member) {
    const nlohmann::json& json = account.List(member);
    std::vector<PurchaseAccount::Transaction> list;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const checked::Fields<nlohmann::json> entry(json[i],
                                                    account.Where(member) + "[" + std::to_string(i) + "]");
        list.push_back({entry.Get<std::string>("transaction"), entry.Get<std::string>("product")});
    }
    return list;
}

struct StoredAccount {
    std::vector<PurchaseAccount::Transaction> pending;
    std::vector<PurchaseAccount::Transaction> owned;
    int nextTransaction = 1;
};

StoredAccount AccountFromJson(const nlohmann::json& json) {
    const checked::Fields<nlohmann::json> account(json, "");
    // The upper bound leaves room for the increment in Charge, which would otherwise overflow on
    // the largest int.
    return {FromJson(account, "pending"), FromJson(account, "owned"),
            account.Number("nextTransaction", 1, std::numeric_limits<int>::max() - 1)};
}

// The first free name beside the file: a second damaged account never replaces the first.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    // Tries .corrupt, then .corrupt-2, .corrupt-3 and so on. Each name starts from a fresh copy of
    // the path because concat changes its object in place.
    std::filesystem::path aside = std::filesystem::path(file).concat(".corrupt");
    std::error_code error;
    // If the lookup itself fails, this overload of exists returns false, which ends the loop
    // instead of throwing.
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt)
        aside = std::filesystem::path(file).concat(".corrupt-" + std::to_string(attempt));
    return aside;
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
    std::string fault;
    auto account = checked::Parse(text.str(), AccountFromJson, fault);
    if (!account) {
        // Closed first because some platforms refuse to rename an open file.
        in.close();
        const std::filesystem::path aside = AsideName(file_);
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        Log::Error("purchase account ", file_.string(), " is damaged (", fault, "), moved aside to ",
                   aside.string());
        return;
    }
    // Members change only after the whole file has parsed, so a fault midway cannot leave a
    // half-filled account.
    pending_ = std::move(account->pending);
    owned_ = std::move(account->owned);
    nextTransaction_ = account->nextTransaction;
}

void PurchaseAccount::Save() const {
    const nlohmann::json json = {
        {"owned", ToJson(owned_)}, {"pending", ToJson(pending_)}, {"nextTransaction", nextTransaction_}};
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    // The temporary file sits in the same directory, which keeps the rename within one file
    // system.
    const std::filesystem::path temporary = std::filesystem::path(file_).concat(".tmp");
    {
        // The inner scope closes the stream before the rename; a failed write returns early and
        // leaves the previous account file in place.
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

// With the counter at 7 this makes LOCAL-7 and saves 8 as the next number. The transaction is
// saved as pending before the caller gets its copy.
PurchaseAccount::Transaction PurchaseAccount::Charge(const std::string& productId) {
    Transaction transaction{"LOCAL-" + std::to_string(nextTransaction_++), productId};
    pending_.push_back(transaction);
    Save();
    return transaction;
}

// An id that is not pending is ignored, which lets a restored purchase pass through harmlessly.
void PurchaseAccount::Finish(const std::string& transactionId, bool nonConsumable) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Transaction& t) { return t.id == transactionId; });
    if (it == pending_.end()) return;
    // The entry is copied to owned_ before the erase invalidates the iterator. A product already
    // owned keeps its first transaction, and one save then records both list changes together.
    if (nonConsumable && !Owns(it->productId)) owned_.push_back(*it);
    pending_.erase(it);
    Save();
}

}  // namespace engine
