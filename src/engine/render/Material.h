#pragma once
// Drawing settings shared by the renderers that use them: a colour, named float parameters
// ("_HitEffectBlend" lerps a sprite towards white) and per-texture offset and scale
// ("_MainTex" offset scrolls a line's texture). Copy one to give a renderer its own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material {
  public:
    static constexpr const char* kHitEffectBlend = "_HitEffectBlend";
    static constexpr const char* kMainTexture = "_MainTex";

    std::string name;
    Color color = Color::White();

    void SetFloat(std::string_view parameter, float value);
    // 0 when the parameter was never set.
    float GetFloat(std::string_view parameter) const;
    void SetTextureOffset(std::string_view texture, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view texture) const;

  private:
    struct TextureSettings {
        std::string name;
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };
    TextureSettings& Settings(std::string_view texture);
    const TextureSettings* FindSettings(std::string_view texture) const;

    // A handful of entries at most: a flat list beats a map here.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<TextureSettings> textures_;
};

}  // namespace engine
