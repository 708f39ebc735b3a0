/*
 * Serves preferences from the map entries_ and passes changes on to the database when there is
 * one. Open walks from the wanted file to a fresh one and finally to memory only, so callers
 * always receive a store. Both setters meet in Set, which skips unchanged values before writing.
 * Batches are counted in openBatches_, which decides when a transaction begins and ends and
 * whether Save may checkpoint.
 */
#include "engine/platform/KeyValueStore.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Appends to the name itself; the path operator / would make a child of the file instead.
// "store.sqlite3" with "-wal" gives "store.sqlite3-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// ".corrupt-20250101T120000Z", made unique should the same second already have one.
std::string CorruptSuffixFor(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = std::string(".corrupt-") + stamp;
    std::string suffix = base;
    std::error_code error;
    // The first name has no number and the next ones end in -2, -3 and so on. A check that fails
    // with an error counts as a free name and ends the search.
    for (int attempt = 2; fs::exists(WithSuffix(file, suffix), error); ++attempt) {
        suffix = base + "-" + std::to_string(attempt);
    }
    return suffix;
}

// Keeps the damaged file for inspection instead of deleting a player's progress outright.
std::optional<fs::path> MoveAside(const fs::path& file) {
    const std::string suffix = CorruptSuffixFor(file);
    const fs::path movedTo = WithSuffix(file, suffix);
    std::error_code error;
    fs::rename(file, movedTo, error);
    if (error) {
        Log::Error("Store: cannot move the damaged ", file, " aside: ", error.message());
        return std::nullopt;
    }
    // The write-ahead log belongs to the damaged file and goes with it (SQLite would only delete
    // it next to a fresh, empty file); the shared-memory index is rebuilt from nothing anyway.
    const fs::path wal = WithSuffix(file, "-wal");
    if (fs::exists(wal, error)) fs::rename(wal, WithSuffix(wal, suffix), error);
    // The main file has moved by now, so trouble with its companions is ignored and the move still
    // counts as done.
    fs::remove(WithSuffix(file, "-shm"), error);
    return movedTo;
}

const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers go on to their next choice.
    return value && *value ? value : nullptr;
}

fs::path HomeDirectory() {
    if (const char* home = NonEmptyEnvironment("HOME")) return home;
    // Without HOME the user database is asked; if that has no directory either, the current one
    // serves.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
    return ".";
}

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<StoreDatabase> database, StoredEntries entries)
    : database_(std::move(database)), entries_(std::move(entries)) {}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::Batch::Batch(KeyValueStore& store) : store_(store) {
    // Only the step from 0 to 1 begins a transaction, so a batch opened inside another joins the
    // outer one. The count is kept for a memory-only store as well.
    if (store_.openBatches_++ == 0 && store_.database_) store_.database_->Begin();
}

KeyValueStore::Batch::~Batch() {
    // An inner batch only lowers the count, for example from 2 to 1; the commit waits for the
    // outermost one.
    if (--store_.openBatches_ == 0 && store_.database_) store_.database_->Commit();
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        Log::Error("Store: cannot create the data directory ", dataDir, " (", error.message(),
                   "); nothing will be saved this session");
        return OpenInMemory();
    }
    const fs::path file = dataDir / kFileName;
    StoreDatabase::OpenOutcome outcome = StoreDatabase::Open(file);
    if (outcome.problem == StoreDatabase::OpenProblem::Damaged) {
        const std::optional<fs::path> movedTo = MoveAside(file);
        // The damaged file is still in place, so this session stays in memory and does not touch
        // it.
        if (!movedTo) return OpenInMemory();
        Log::Warning("Store: ", file, " was unreadable (", outcome.detail, "); moved it to ", *movedTo,
                     " and started a fresh store");
        // Replaces the failed outcome, so the check below judges the fresh file, and a second
        // failure ends in a memory-only store without another move.
        outcome = StoreDatabase::Open(file);
    }
    if (outcome.problem != StoreDatabase::OpenProblem::None) {
        Log::Error("Store: cannot use ", file, " (", outcome.detail, "); nothing will be saved this session");
        return OpenInMemory();
    }
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(std::move(outcome.database), std::move(outcome.entries)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}));
}

fs::path KeyValueStore::ResolveDataDir(std::optional<std::string> flagValue) {
    // An empty flag value counts as not given.
    if (flagValue && !flagValue->empty()) return *flagValue;
    if (const char* dataDir = NonEmptyEnvironment("ZANDREL_DATA_DIR")) return dataDir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdgDataHome = NonEmptyEnvironment("XDG_DATA_HOME"); xdgDataHome && *xdgDataHome == '/') {
        return fs::path(xdgDataHome) / "zandrel";
    }
    return HomeDirectory() / ".local" / "share" / "zandrel";
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto entry = entries_.find(key);
    // An absent key leaves early and costs no database call.
    if (entry == entries_.end()) return;
    entries_.erase(entry);
    if (database_) database_->Remove(key);
}

void KeyValueStore::DeleteAll() {
    entries_.clear();
    if (database_) database_->RemoveAll();
}

std::string KeyValueStore::GetString(std::string_view key) const {
    return GetString(key, {});
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = entries_.find(key);
    if (entry != entries_.end()) {
        // A key holding an integer gives a null pointer here and falls through to the default.
        if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
    }
    return std::string(defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto entry = entries_.find(key);
    if (entry != entries_.end()) {
        if (const int* number = std::get_if<int>(&entry->second)) return *number;
    }
    return defaultValue;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string KeyValueStore::SetAside(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return {};
    const auto* text = std::get_if<std::string>(&entry->second);
    if (!text) return {};
    const std::string base = std::string(key) + ".unreadable";
    std::string asideKey = base;
    // Looks for the first free name. If "save.unreadable" holds a different text,
    // "save.unreadable-2" is tried next. The original key is left as it was, for the caller to
    // overwrite.
    for (int attempt = 2; HasKey(asideKey); ++attempt) {
        // The same damaged text twice needs no second copy.
        if (GetString(asideKey) == *text) return asideKey;
        asideKey = base + "-" + std::to_string(attempt);
    }
    // text points into entries_, which the next call changes, so the value is copied out first.
    const std::string kept = *text;
    SetString(asideKey, kept);
    Log::Warning("Store: kept the unreadable ", key, " aside as ", asideKey);
    return asideKey;
}

void KeyValueStore::Save() {
    // A checkpoint cannot take in a transaction still open; the batch's end writes it.
    if (database_ && openBatches_ == 0) database_->Checkpoint();
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    const auto entry = entries_.find(key);
    // The game rewrites unchanged values often (switches, flags); those cost no disk write.
    if (entry != entries_.end() && entry->second == value) return;
    // Must come before the moves below, which would leave value emptied of its text.
    if (database_) database_->Put(key, value);
    if (entry != entries_.end()) {
        entry->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine
