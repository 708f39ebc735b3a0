/*
 * Looks names up in two flat lists by exact comparison, one for float parameters and one for
 * texture settings. Setters add an entry the first time a name is used, while getters leave the
 * lists alone and answer with a default, so asking for an unknown name does not create it.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetFloat(std::string_view parameter, float value) {
    for (auto& [key, v] : floats_)
        if (key == parameter) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(parameter), value);
}

float Material::GetFloat(std::string_view parameter) const {
    for (const auto& [key, v] : floats_)
        if (key == parameter) return v;
    return 0.0f;
}

// The reference points into textures_, so it holds only until a new name makes the vector grow;
// the setters use it at once.
Material::TextureSettings& Material::Settings(std::string_view texture) {
    for (auto& s : textures_)
        if (s.name == texture) return s;
    textures_.push_back({std::string(texture)});
    return textures_.back();
}

const Material::TextureSettings* Material::FindSettings(std::string_view texture) const {
    for (const auto& s : textures_)
        if (s.name == texture) return &s;
    return nullptr;
}

void Material::SetTextureOffset(std::string_view texture, const Vector2& offset) {
    Settings(texture).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
    const TextureSettings* s = FindSettings(texture);
    return s ? s->offset : Vector2(0.0f);
}

void Material::SetTextureScale(std::string_view texture, const Vector2& scale) {
    Settings(texture).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view texture) const {
    const TextureSettings* s = FindSettings(texture);
    return s ? s->scale : Vector2(1.0f);
}

}  // namespace engine
