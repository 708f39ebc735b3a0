/*
 * Lists a renderer with its scene's RenderSystem while it is enabled, and gives it a material of
 * its own only when one is asked for.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StaticBatch.h"

namespace engine {

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // The new material counts as shared, so the next material() call copies it instead of changing
    // the caller's.
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ =
            sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

float Renderer::GetFloat(std::string_view parameter) const {
    return sharedMaterial_ ? sharedMaterial_->GetFloat(parameter) : 0.0f;
}

void Renderer::OnEnable() {
    Scene* owner = scene();
    if (!owner || !owner->IsLive()) return;
    // Settled before Register, which picks its list by isStatic(); Unregister searches the same
    // list only while this value stays unchanged.
    static_ = gameObject()->GetComponentInParent<StaticBatch>() != nullptr;
    owner->GetOrAddSystem<RenderSystem>().Register(this);
    listed_ = true;
}

void Renderer::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    if (Scene* owner = scene())
        if (auto* system = owner->FindSystem<RenderSystem>()) system->Unregister(this);
}

}  // namespace engine
