#pragma once
// The player's store account on the desktop: what it owns and which paid purchases were not
// yet handed to the game. It lives in its own file beside the saved game, so a fresh install
// of the game (its save deleted) still owns what the account bought. Each change is written
// at once, through a temporary file and a rename, so a killed game never leaves half a file.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PurchaseAccount {
  public:
    struct Transaction {
        std::string id;
        std::string productId;
    };

    // A missing file is an empty account; a damaged one is moved aside (".corrupt") and the
    // account starts empty.
    explicit PurchaseAccount(std::filesystem::path file);

    // Paid, not yet handed over.
    const std::vector<Transaction>& pending() const { return pending_; }
    // Non-consumables owned, with the transaction that bought each.
    const std::vector<Transaction>& owned() const { return owned_; }
    bool Owns(const std::string& productId) const;

    // The payment is taken: a new transaction, pending until finished.
    Transaction Charge(const std::string& productId);
    // The game has it: it leaves the pending list, and a non-consumable stays owned.
    void Finish(const std::string& transactionId, bool nonConsumable);

    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::vector<Transaction> pending_;
    std::vector<Transaction> owned_;
    int nextTransaction_ = 1;
};

}  // namespace engine
