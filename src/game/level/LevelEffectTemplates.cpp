/*
 * Builds the objects behind three effect prefabs in code and files them under their resource
 * paths. RegisterAll hands the engine one builder for each path, and a builder dresses the bare
 * root it is given with its components and sprites.
 */
#include "game/level/LevelEffectTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CloudControll.h"
#include "game/level/CurvedLineRenderer.h"

namespace game {
namespace {

using engine::GameObject;

void BuildPathArrow(GameObject& root) {
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Load("Sprites/Effects/PathArrow");
    picture->sortingOrder = LevelEffectTemplates::kPathOrder;
}

void BuildPathLine(GameObject& root) {
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->width = LevelEffectTemplates::kPathWidth;
    line->sortingOrder = LevelEffectTemplates::kPathOrder;
    line->color = engine::Color(1.0f, 1.0f, 1.0f, 0.85f);
    // When the sprite does not load, the line stays untextured but keeps its width, order and
    // colour.
    if (engine::SpriteRef texture = engine::Sprites::Load("Sprites/Effects/PathLine"))
        line->texture = texture->texture;
    // Nothing to draw until the hero has somewhere to go.
    line->SetEnabled(false);
    auto* curve = root.AddComponent<CurvedLineRenderer>();
    curve->arrowPrefab = engine::Resources::Load(LevelEffectTemplates::kPathArrowPath);
}

void BuildSmokePuff(GameObject& root) {
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Load("Sprites/Effects/SmokePuff");
    picture->sortingOrder = LevelEffectTemplates::kSmokeOrder;
    root.AddComponent<CloudControll>()->spriteRenderer = picture;
}

}  // namespace

void LevelEffectTemplates::RegisterAll() {
    // The line's path answers for all three templates, since they are registered together in this
    // one call.
    if (engine::Resources::HasTemplate(kPathLinePath)) return;
    // The line's builder loads the arrow by this path, so the arrow is registered ahead of it.
    engine::Resources::RegisterTemplate(kPathArrowPath, BuildPathArrow);
    engine::Resources::RegisterTemplate(kPathLinePath, BuildPathLine);
    engine::Resources::RegisterTemplate(kSmokePuffPath, BuildSmokePuff);
}

}  // namespace game
