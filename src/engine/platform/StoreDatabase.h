#pragma once
// The SQLite file behind the key-value store: one table of key -> text or integer.
// Every change is its own autocommitted transaction in WAL mode with synchronous=NORMAL, unless
// it falls between Begin() and Commit(), which make the changes between them one transaction. A
// killed process keeps everything already committed; only a power cut can drop the latest
// changes, and Checkpoint() closes that gap by syncing the database file.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValue = std::variant<std::string, int>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

class StoreDatabase {
  public:
    enum class OpenProblem {
        None,
        Damaged,       // the file is not a store we can read: garbage, truncated, not SQLite, foreign schema
        Inaccessible,  // the file cannot be opened, created or written
    };

    struct OpenOutcome {
        std::unique_ptr<StoreDatabase> database;  // set only when problem is None
        StoredEntries entries;
        OpenProblem problem = OpenProblem::None;
        std::string detail;  // SQLite's explanation, for the log
    };

    static OpenOutcome Open(const std::filesystem::path& file);

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // Write failures are logged; the caller's in-memory view stays authoritative for the session.
    void Put(std::string_view key, const StoredValue& value);
    void Remove(std::string_view key);
    void RemoveAll();
    void Begin();
    void Commit();
    void Checkpoint();

  private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    StoreDatabase() = default;
    void RunPrepared(sqlite3_stmt* statement, std::string_view action);

    // Declared first so that it is closed after the statements are finalised.
    Connection connection_;
    Statement put_;
    Statement remove_;
    Statement removeAll_;
    Statement begin_;
    Statement commit_;
};

}  // namespace engine
