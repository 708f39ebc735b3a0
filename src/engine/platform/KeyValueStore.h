#pragma once
// The device's persistent preferences: string keys holding either a text or an integer.
//
// Reads come from an in-memory copy loaded at open. Every Set/Delete updates that copy and is
// written through to SQLite at once in its own transaction, so a killed game loses nothing it
// had already set; the writes made while a Batch lives share one transaction instead, so that
// a grant and the note that it was given reach the disk together or not at all; Save() additionally syncs
// everything into the main database file, which also survives a power cut. A damaged file is moved aside and
// a fresh store started; a data directory that cannot be written gives a store that lives in memory only. Not
// thread-safe: the game uses it from its one thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/StoreDatabase.h"

namespace engine {

class KeyValueStore {
  public:
    static constexpr std::string_view kFileName = "store.sqlite3";

    // Never fails: problems are logged and end in a fresh or a memory-only store.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDir);
    static std::unique_ptr<KeyValueStore> OpenInMemory();
    // The command-line flag if given, else ZANDREL_DATA_DIR, else $XDG_DATA_HOME/zandrel,
    // else ~/.local/share/zandrel.
    static std::filesystem::path ResolveDataDir(std::optional<std::string> flagValue);

    // Every write made while it lives reaches the disk in one transaction, when the outermost
    // batch ends. Reads see each write at once, as outside a batch.
    class Batch {
      public:
        explicit Batch(KeyValueStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        KeyValueStore& store_;
    };

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key of the other kind reads as absent, as the phone platforms' stores do.
    std::string GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);

    // Keeps a record the game could not read under a key of its own ("<key>.unreadable", then
    // "<key>.unreadable-2" and so on), so that writing the defaults over it destroys nothing.
    // Returns the key it went to, or an empty text when the key holds no text.
    std::string SetAside(std::string_view key);

    void Save();
    // False for a memory-only store, whose values end with the process.
    bool IsPersistent() const { return database_ != nullptr; }

  private:
    KeyValueStore(std::unique_ptr<StoreDatabase> database, StoredEntries entries);
    void Set(std::string_view key, StoredValue value);

    std::unique_ptr<StoreDatabase> database_;  // empty for a memory-only store
    StoredEntries entries_;
    int openBatches_ = 0;
};

}  // namespace engine
