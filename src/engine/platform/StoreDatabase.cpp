#include "engine/platform/StoreDatabase.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// STRICT with an ANY column keeps each value's own type, which is how a key remembers its kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "value ANY NOT NULL CHECK (typeof(value) IN ('text', 'integer'))"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kPut =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kRemove = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kRemoveAll = "DELETE FROM entries";
// IMMEDIATE takes the write lock at once, so a commit never fails for a reader that got in first.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kSelectAll = "SELECT key, value FROM entries";
constexpr const char* kCountEntriesTables =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'";

// A second copy of the game holding the file briefly should not cost us the store.
constexpr int kBusyTimeoutMs = 1000;
// The browser's file system has no shared memory for a write-ahead log; there every change
// rewrites the main file under a rollback journal, which the page then copies to IndexedDB.
#ifdef __EMSCRIPTEN__
constexpr const char* kJournalPragma = "PRAGMA journal_mode=DELETE";
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalPragma = "PRAGMA journal_mode=WAL";
constexpr const char* kJournalMode = "wal";
#endif

StoreDatabase::OpenProblem ProblemOf(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        // Our statements are fixed, so a plain error from them means the file holds a schema
        // that is not ours.
        case SQLITE_ERROR:
            return StoreDatabase::OpenProblem::Damaged;
        default:
            return StoreDatabase::OpenProblem::Inaccessible;
    }
}

StoreDatabase::OpenOutcome Failed(int resultCode, sqlite3* connection) {
    StoreDatabase::OpenOutcome outcome;
    outcome.problem = ProblemOf(resultCode);
    outcome.detail = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode);
    return outcome;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data pointer, and SQLite would bind that as NULL.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

int Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

// Runs a statement that answers with one text row (pragmas) and hands back that text.
int QueryText(sqlite3* connection, const char* sql, std::string* answer) {
    sqlite3_stmt* statement = nullptr;
    int resultCode = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (resultCode == SQLITE_OK) {
        resultCode = sqlite3_step(statement);
        if (resultCode == SQLITE_ROW) {
            *answer = ColumnText(statement, 0);
            resultCode = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return resultCode;
}

int LoadEntries(sqlite3* connection, StoredEntries* entries) {
    sqlite3_stmt* statement = nullptr;
    int resultCode = sqlite3_prepare_v2(connection, kSelectAll, -1, &statement, nullptr);
    while (resultCode == SQLITE_OK && (resultCode = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
            entries->insert_or_assign(std::move(key), sqlite3_column_int(statement, 1));
        } else {
            entries->insert_or_assign(std::move(key), ColumnText(statement, 1));
        }
        resultCode = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

}  // namespace

void StoreDatabase::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void StoreDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreDatabase::~StoreDatabase() = default;

StoreDatabase::OpenOutcome StoreDatabase::Open(const std::filesystem::path& file) {
    std::unique_ptr<StoreDatabase> database(new StoreDatabase());
    sqlite3* connection = nullptr;
    int resultCode =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a connection even when opening fails; it must be closed all the same.
    database->connection_.reset(connection);
    if (resultCode != SQLITE_OK) return Failed(resultCode, connection);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    // Nothing is written before the file has proved to be a sound store of ours, so a file that
    // gets moved aside keeps exactly the bytes it had. The first read of the header also shows
    // up garbage and files that are not SQLite.
    std::string integrity;
    if ((resultCode = QueryText(connection, "PRAGMA integrity_check", &integrity)) != SQLITE_OK) {
        return Failed(resultCode, connection);
    }
    if (integrity != "ok") {
        OpenOutcome outcome;
        outcome.problem = OpenProblem::Damaged;
        outcome.detail = "integrity check failed: " + integrity;
        return outcome;
    }
    std::string tableCount;
    if ((resultCode = QueryText(connection, kCountEntriesTables, &tableCount)) != SQLITE_OK) {
        return Failed(resultCode, connection);
    }
    OpenOutcome outcome;
    if (tableCount != "0" && (resultCode = LoadEntries(connection, &outcome.entries)) != SQLITE_OK) {
        return Failed(resultCode, connection);
    }
    // SQLite quietly opens a file it may not write as read-only; every later change would fail.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        outcome.entries.clear();
        outcome.problem = OpenProblem::Inaccessible;
        outcome.detail = "the file is read-only";
        return outcome;
    }

    std::string journalMode;
    if ((resultCode = QueryText(connection, kJournalPragma, &journalMode)) != SQLITE_OK) {
        return Failed(resultCode, connection);
    }
    if (journalMode != kJournalMode) {
        Log::Warning("Store: ", file, " runs in journal mode '", journalMode, "' instead of ", kJournalMode);
    }
    if ((resultCode = Execute(connection, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
        return Failed(resultCode, connection);
    }
    if ((resultCode = Execute(connection, kSchema)) != SQLITE_OK) return Failed(resultCode, connection);
    const std::pair<Statement*, const char*> statements[] = {{&database->put_, kPut},
                                                             {&database->remove_, kRemove},
                                                             {&database->removeAll_, kRemoveAll},
                                                             {&database->begin_, kBegin},
                                                             {&database->commit_, kCommit}};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        resultCode = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (resultCode != SQLITE_OK) return Failed(resultCode, connection);
    }
    outcome.database = std::move(database);
    return outcome;
}

void StoreDatabase::Put(std::string_view key, const StoredValue& value) {
    sqlite3_stmt* statement = put_.get();
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, *number);
    } else {
        BindText(statement, 2, std::get<std::string>(value));
    }
    RunPrepared(statement, "write");
}

void StoreDatabase::Remove(std::string_view key) {
    BindText(remove_.get(), 1, key);
    RunPrepared(remove_.get(), "delete a key");
}

void StoreDatabase::RemoveAll() {
    RunPrepared(removeAll_.get(), "delete all keys");
}

void StoreDatabase::Begin() {
    RunPrepared(begin_.get(), "start a transaction");
}

void StoreDatabase::Commit() {
    RunPrepared(commit_.get(), "commit a transaction");
}

void StoreDatabase::Checkpoint() {
    // With synchronous=NORMAL a checkpoint syncs the WAL and then the database file; TRUNCATE
    // also leaves an empty WAL behind, so the main file alone holds everything.
    const int resultCode =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (resultCode != SQLITE_OK) {
        Log::Error("Store: could not bring the store to disk: ", sqlite3_errmsg(connection_.get()));
    }
}

void StoreDatabase::RunPrepared(sqlite3_stmt* statement, std::string_view action) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("Store: could not ", action, ": ", sqlite3_errmsg(connection_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace engine
