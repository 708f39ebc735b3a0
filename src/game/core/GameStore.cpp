#include "game/core/GameStore.h"

#include <memory>

#include "game/core/EventLog.h"

namespace game {
namespace {

engine::KeyValueStore*& Attached() {
    static engine::KeyValueStore* store = nullptr;
    return store;
}

void NoteWrite(std::string_view key) {
    EventLog::Record("store_write", {{"key", key}});
}

}  // namespace

void GameStore::Attach(engine::KeyValueStore* store) {
    Attached() = store;
}

engine::KeyValueStore& GameStore::Get() {
    if (engine::KeyValueStore* store = Attached()) return *store;
    // Created on the first call that finds nothing attached, then kept until exit; its values are
    // not copied over when a store is attached later.
    static std::unique_ptr<engine::KeyValueStore> memoryOnly = engine::KeyValueStore::OpenInMemory();
    return *memoryOnly;
}

void GameStore::SetString(std::string_view key, std::string_view value) {
    Get().SetString(key, value);
    NoteWrite(key);
}

void GameStore::SetInt(std::string_view key, int value) {
    Get().SetInt(key, value);
    NoteWrite(key);
}

void GameStore::DeleteKey(std::string_view key) {
    Get().DeleteKey(key);
    NoteWrite(key);
}

}  // namespace game
