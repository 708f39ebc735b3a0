/*
 * Turns resource paths into shared sprites through two caches, one of whole sheets keyed by PNG
 * path and one of single sprites keyed by the path asked for. A lookup tries the path as a PNG of
 * its own first, then as a picture name inside the PNG one segment up. Sprites of one sheet share
 * its texture, which lives as long as any of them is held. Paths that find nothing are not
 * remembered, so asking again goes back to the disk and logs again.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Sheet = std::vector<SpriteRef>;

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Sheet>, std::less<>>& SheetCache() {
    static std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> cache;
    return cache;
}

std::map<std::string, SpriteRef, std::less<>>& SpriteCache() {
    static std::map<std::string, SpriteRef, std::less<>> cache;
    return cache;
}

// The extension is appended, not replaced, so a dot inside the name survives.
std::filesystem::path FileFor(std::string_view path, const char* extension) {
    return Resources::Root() / (std::string(path) + extension);
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads the sidecar's pictures; a malformed sidecar logs and gives none.
void ReadSidecar(const std::filesystem::path& file, const std::shared_ptr<Texture>& texture, Sheet& sheet) {
    try {
        std::ifstream in(file);
        const nlohmann::json doc = nlohmann::json::parse(in);
        const float ppu = doc.value("pixelsPerUnit", 100.0f);
        for (const auto& p : doc.at("pictures")) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = p.at("name").get<std::string>();
            sprite->texture = texture;
            const auto& r = p.at("rect");
            sprite->rect = {r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
            // A const json object may only be indexed by a key it has, so contains comes first;
            // without a pivot the sprite keeps its centre default.
            if (p.contains("pivot"))
                sprite->pivot = {p["pivot"].at(0).get<float>(), p["pivot"].at(1).get<float>()};
            // A null border counts as none and leaves the zeros.
            if (p.contains("border") && p["border"].is_array())
                sprite->border = {p["border"].at(0).get<float>(), p["border"].at(1).get<float>(),
                                  p["border"].at(2).get<float>(), p["border"].at(3).get<float>()};
            sprite->pixelsPerUnit = ppu;
            sheet.push_back(std::move(sprite));
        }
    } catch (const std::exception& e) {
        Log::Error("sprite sidecar ", file.string(), " is malformed: ", e.what());
        // Pictures read before the error are dropped too, so a sheet is either complete or empty.
        sheet.clear();
    }
}

// The pictures of the PNG at a resource path, or nullptr when there is no such PNG.
std::shared_ptr<const Sheet> LoadSheet(std::string_view path) {
    auto& cache = SheetCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto png = FileFor(path, ".png");
    // With an error code the file checks report failure as false instead of throwing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(png, ignored)) return nullptr;
    auto texture = Texture::Load(png.string());
    if (!texture) return nullptr;
    auto sheet = std::make_shared<Sheet>();
    const auto sidecar = FileFor(path, ".json");
    if (std::filesystem::is_regular_file(sidecar, ignored)) {
        ReadSidecar(sidecar, texture, *sheet);
    } else {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = LastSegment(path);
        sprite->texture = texture;
        sprite->rect = {0, 0, texture->width(), texture->height()};
        sheet->push_back(std::move(sprite));
    }
    // An empty sheet is cached as well, so a malformed sidecar is parsed and logged once until
    // Unload.
    cache.emplace(std::string(path), sheet);
    return sheet;
}

}  // namespace

SpriteRef Sprites::Load(std::string_view path) {
    auto& cache = SpriteCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    SpriteRef found;
    if (auto sheet = LoadSheet(path)) {
        // A path naming a whole sheet gives its first picture; an empty sheet does not fall back
        // to the parent.
        if (!sheet->empty()) found = sheet->front();
    } else if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        // For "Sprites/Gun/P1" without a P1.png, this loads Sprites/Gun.png and looks for "P1";
        // among equal names the last one wins.
        if (auto parent = LoadSheet(path.substr(0, slash))) {
            const std::string name = LastSegment(path);
            for (const auto& sprite : *parent)
                if (sprite->name == name) found = sprite;
        }
    }
    if (!found) {
        Log::Warning("sprite not found: ", path);
        return nullptr;
    }
    cache.emplace(std::string(path), found);
    return found;
}

std::vector<SpriteRef> Sprites::LoadAll(std::string_view path) {
    if (auto sheet = LoadSheet(path)) return *sheet;
    Log::Warning("sprite sheet not found: ", path);
    return {};
}

// Sprites still held elsewhere stay usable; loading their path again makes new objects.
void Sprites::Unload() {
    SpriteCache().clear();
    SheetCache().clear();
}

}  // namespace engine
