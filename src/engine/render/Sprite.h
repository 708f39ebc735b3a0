#pragma once
// A picture: a rectangle of a texture with a pivot and a world size. Pictures come from
// PNG files under assets/ with a JSON sidecar describing one picture or a sheet of them:
//   {"pixelsPerUnit": 32, "pictures": [{"name": "Body", "rect": [x, y, w, h],
//     "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}]}
// rect in pixels from the top-left of the PNG, pivot in 0..1 of the rect from its bottom
// left, border (optional) in pixels for nine-slice drawing. A PNG without a sidecar is one
// picture named like the file, pivot in the centre, 100 pixels per unit.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect rect;             // in the texture, top-left origin
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left of the rect
    float pixelsPerUnit = 100.0f;
    Vector4 border{0.0f};  // left, bottom, right, top in pixels

    Vector2 sizeInPixels() const { return {static_cast<float>(rect.w), static_cast<float>(rect.h)}; }
    Vector2 sizeInUnits() const { return sizeInPixels() / pixelsPerUnit; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

class Sprites {
  public:
    // The single picture at a resource path ("Sprites/Gun/P1"), or for a sheet path plus
    // picture name; cached. nullptr and one log line when missing.
    static SpriteRef Load(std::string_view path);
    // Every picture of the sheet at a resource path, in sidecar order.
    static std::vector<SpriteRef> LoadAll(std::string_view path);
    static void Unload();
};

}  // namespace engine
