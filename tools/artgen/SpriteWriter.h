#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Geometry.h"
#include "SheetPacker.h"

namespace artgen {

inline constexpr float kWorldPixelsPerUnit = 32.0f;
inline constexpr float kUiPixelsPerUnit = 100.0f;
inline constexpr int kSheetPadding = 2;

struct Picture {
    std::string name;
    Canvas image;
    Vec2 pivot{0.5f, 0.5f};                    // 0..1 of the rect, (0, 0) = bottom-left
    std::optional<std::array<int, 4>> border;  // nine-slice: left, bottom, right, top, in pixels
};

// What a sidecar says about one picture, without its pixels.
struct PictureEntry {
    std::string name;
    PixelRect rect;
    Vec2 pivot;
    std::optional<std::array<int, 4>> border;
};

// The sidecar JSON of one PNG: pixels per unit and every picture's rect, pivot and border.
nlohmann::ordered_json describePictures(const std::vector<PictureEntry>& entries, float pixelsPerUnit);

// Lays pictures out in one image (2 px of transparent padding each) and returns the image and entries.
std::pair<Canvas, std::vector<PictureEntry>> composeSheet(const std::vector<Picture>& pictures);

// Writes PNGs with their sidecars under the Sprites folder, and collects the manifest and
// thumbnails for contact sheets as it goes.
class SpriteWriter {
  public:
    explicit SpriteWriter(std::filesystem::path spritesFolder);

    // `path` is relative to the Sprites folder ("Gun/P1"); the resource path is "Sprites/" + path.
    void single(const std::string& path, Picture picture, float pixelsPerUnit, const std::string& purpose);
    void sheet(const std::string& path, const std::vector<Picture>& pictures, float pixelsPerUnit,
               const std::string& purpose);
    // Extra facts for the manifest (body picture list, grips, piece rules...).
    void note(const std::string& key, nlohmann::ordered_json value);

    void writeManifest() const;
    // One contact sheet per top folder (Player, Gun, UI, ...) into the given folder.
    void writeContactSheets(const std::filesystem::path& folder) const;
    bool ok() const { return ok_; }

  private:
    void record(const std::string& path, const Canvas& image, const std::vector<PictureEntry>& entries,
                float pixelsPerUnit, const std::string& purpose);

    struct Thumbnail {
        std::string path;
        Canvas image;
    };

    std::filesystem::path root_;
    nlohmann::ordered_json resources_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json notes_ = nlohmann::ordered_json::object();
    std::vector<Thumbnail> thumbnails_;
    bool ok_ = true;
};

// Rounds to four decimals so pivots read as written (0.3, not 0.30000001).
double tidy(float v);

}  // namespace artgen
