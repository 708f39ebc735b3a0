/*
 * Turns resource paths into files under one root folder and holds two caches, parsed records and
 * built template objects. Text is read from disk on every call, while a template is built by its
 * registered builder on the first Load and handed out again until Unload, SetRoot or a new
 * registration drops it. The root, the records and the templates are function-local statics, each
 * created on first use.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* kTextExtensions[] = {".txt", ".json", ".bytes"};

// Until SetRoot is called, the relative default resolves against the working directory of the
// process.
fs::path& RootPath() {
    static fs::path root = "assets";
    return root;
}

// Members are destroyed in reverse order, so `built` and `builders` go before the scene that holds
// the objects. std::less<> lets the maps be searched with a string_view without making a string.
struct TemplateStore {
    Scene scene{SceneKind::TemplateStore};
    std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
    std::map<std::string, Ref<GameObject>, std::less<>> built;
};

TemplateStore& Store() {
    static TemplateStore store;
    return store;
}

// The comparison is case-sensitive: "Notes.TXT" is passed over by LoadAllText.
bool IsTextFile(const fs::path& file) {
    const std::string extension = file.extension().string();
    return std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                       [&](const char* e) { return extension == e; });
}

// Binary mode keeps line endings as they are on disk. An empty file gives an empty string; nullopt
// means it could not be opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Resource paths come from data; they must stay inside the assets folder.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoot(fs::path root) {
    RootPath() = std::move(root);
    // Records and templates loaded under the former root must not answer for the new one.
    Unload();
}

const fs::path& Resources::Root() {
    return RootPath();
}

std::optional<fs::path> Resources::ResolveText(std::string_view path) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    for (const char* extension : kTextExtensions) {
        // The extension is appended, not replaced: "data/v1.2" looks for "data/v1.2.txt", where
        // replace_extension would look for "data/v1.txt".
        fs::path candidate = RootPath() / (std::string(path) + extension);
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    auto file = ResolveText(path);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    return TextAsset{file->stem().string(), std::string(path), std::move(*text)};
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> assets;
    // An empty folder means the whole root, so it has to get by before the path check, which
    // refuses empty paths.
    if (!folder.empty() && !IsSafeResourcePath(folder)) return assets;
    const fs::path base = RootPath() / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(base, error)) return assets;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(base, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && IsTextFile(it->path())) files.push_back(it->path());
    // Directory iteration has no specified order; sorting makes the result the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto text = ReadFile(file);
        // An unreadable file is left out and the others are still returned.
        if (!text) continue;
        // With root "assets", the file "assets/Levels/One.json" gets the name "One" and the path
        // "Levels/One", the same form LoadText takes.
        fs::path relative = fs::relative(file, RootPath(), error);
        relative.replace_extension();
        assets.push_back({file.stem().string(), relative.generic_string(), std::move(*text)});
    }
    return assets;
}

// The type is part of the key because LoadRecord casts the stored void pointer back to T. One path
// read as two types gives two separate records.
std::map<Resources::RecordKey, std::shared_ptr<void>>& Resources::RecordCache() {
    static std::map<RecordKey, std::shared_ptr<void>> cache;
    return cache;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    TemplateStore& store = Store();
    // An object made by the former builder is dropped here; otherwise Load would keep returning it
    // and the new builder would not run.
    if (auto it = store.built.find(path); it != store.built.end()) {
        if (GameObject* old = it->second.Get()) store.scene.Destroy(old);
        store.built.erase(it);
    }
    store.builders[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) {
    return Store().builders.count(path) > 0;
}

GameObject* Resources::Load(std::string_view path) {
    TemplateStore& store = Store();
    // An entry whose object is gone falls through and is built again.
    if (auto it = store.built.find(path); it != store.built.end())
        if (GameObject* existing = it->second.Get()) return existing;
    auto builder = store.builders.find(path);
    if (builder == store.builders.end()) {
        Log::Warning("no template at ", path);
        return nullptr;
    }
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    Scene::CreationScope scope(store.scene);
    GameObject* root = store.scene.CreateObject(std::move(name), nullptr);
    builder->second(*root);
    // Stored only after the builder returns, so a builder that throws leaves no entry behind. A
    // builder must not Load its own path, since it would find no entry and recurse.
    store.built[std::string(path)] = Ref<GameObject>(root);
    return root;
}

void Resources::Unload() {
    RecordCache().clear();
    TemplateStore& store = Store();
    for (auto& [path, ref] : store.built)
        if (GameObject* object = ref.Get()) store.scene.Destroy(object);
    store.built.clear();
}

}  // namespace engine
