/*
 * Assembles the loader in code: one object carries the navigation surface, the generator and the
 * loader, and the loader's references to the other two are filled in before it is returned.
 */
#include "game/level/LevelLoaderSetup.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelPieceTemplates.h"

namespace game {

LevelLoader* LevelLoaderSetup::Create_Level_Loader() {
    // Must run before the two outer wall loads below, which ask for templates by the paths
    // registered here.
    LevelPieceTemplates::RegisterAll();
    engine::GameObject* object = engine::GameObject::Create("LevelLoader");
    auto* surface = object->AddComponent<engine::NavMeshSurface>();
    auto* generator = object->AddComponent<MixLevelDataGenerate>();
    auto* loader = object->AddComponent<LevelLoader>();
    loader->surfaces = surface;
    loader->mixLevelGenerater = generator;
    loader->outerWallTemplate = engine::Resources::Load(LevelPieceTemplates::kOuterWallPath);
    loader->outerCornerTemplate = engine::Resources::Load(LevelPieceTemplates::kOuterCornerPath);
    loader->bulletImpactFog = engine::GameObject::Create("BulletImpactFog");
    return loader;
}

}  // namespace game
