#pragma once
// The game's door to the device's key-value store. The app opens the store from its data
// directory and attaches it here; until then (tests, tools) a memory-only store stands in.
// Every write is noted in the event log by key name only.
// Batches keep several writes together.
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace game {

class GameStore {
  public:
    // The store stays owned by the caller and must outlive the game's use of it.
    static void Attach(engine::KeyValueStore* store);
    static engine::KeyValueStore& Get();

    static bool HasKey(std::string_view key) { return Get().HasKey(key); }
    static std::string GetString(std::string_view key) { return Get().GetString(key); }
    static int GetInt(std::string_view key, int defaultValue) { return Get().GetInt(key, defaultValue); }
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);

    // The writes made while it lives reach the disk in one transaction (see KeyValueStore::Batch).
    class Batch {
      public:
        Batch() : batch_(Get()) {}

      private:
        engine::KeyValueStore::Batch batch_;
    };
};

}  // namespace game
