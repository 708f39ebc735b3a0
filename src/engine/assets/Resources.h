#pragma once
// Everything the game loads by resource path (a path under assets/ without extension):
// text assets, all text assets under a folder, JSON tuning records shared by every load,
// and object templates built once by registered builder functions.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class Scene;

struct TextAsset {
    std::string name;  // file name without extension
    std::string path;  // resource path
    std::string text;
};

class Resources {
  public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The file a resource path names: the first of path.txt, path.json, path.bytes that exists.
    static std::optional<std::filesystem::path> ResolveText(std::string_view path);

    static std::optional<TextAsset> LoadText(std::string_view path);
    // Every text asset under `folder` and its subfolders, in path order.
    static std::vector<TextAsset> LoadAllText(std::string_view folder);

    // A tuning record read once from JSON and shared: every later load returns the same
    // object, so a change made to it is seen by all. Missing or malformed: nullptr and a log line.
    template <class T>
    static std::shared_ptr<T> LoadRecord(std::string_view path) {
        auto& cache = RecordCache();
        const auto key = std::make_pair(std::string(path), std::type_index(typeid(T)));
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        auto text = LoadText(path);
        if (!text) {
            Log::Warning("record not found: ", path);
            return nullptr;
        }
        auto record = std::make_shared<T>();
        try {
            nlohmann::json::parse(text->text).get_to(*record);
        } catch (const std::exception& e) {
            Log::Error("record ", path, " is malformed: ", e.what());
            return nullptr;
        }
        cache[key] = record;
        return record;
    }

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // The template object (built on first use, never active in the live scene); copy it with
    // Instantiate. Changing it changes every later copy. nullptr and a log line when unknown.
    static GameObject* Load(std::string_view path);

    // Drops loaded records and built templates (builders stay registered).
    static void Unload();

  private:
    using RecordKey = std::pair<std::string, std::type_index>;
    static std::map<RecordKey, std::shared_ptr<void>>& RecordCache();
};

}  // namespace engine
