/*
 * Turns a LevelForm into a finished level by configuring the game's own loader and stepping the
 * scene until the loader reports ready. The scene is made current before the loader is created,
 * and the loader's fields are filled in before the build coroutine starts.
 */
#include "BuiltLevel.h"

#include "engine/core/HeadlessRunner.h"
#include "game/combat/LevelLoaderSetup.h"

namespace leveltool {

std::string LevelForm::Label() const {
    std::string label;
    // The joining word goes in only once the label holds text, so a single map reads as its bare
    // name and two maps as "first beside second" or "first below second".
    for (const auto& map : maps) {
        if (!label.empty())
            label += axis == game::MixLevelDataGenerate::Axis::Horizontal ? " beside " : " below ";
        label += "Level_" + std::to_string(map.levelNumber) + "_" +
                 std::string(game::LevelDataManager::OrientationName(map.levelOrientation));
    }
    return label;
}

game::LevelLoader* BuiltLevel::Build(engine::Scene& scene, const LevelForm& form) {
    scene.MakeCurrent();
    game::LevelLoader* loader = game::LevelLoaderSetup::Create_Level_Loader();
    if (form.maps.size() == 1) {
        loader->CurrentLevelType = game::LevelLoader::LevelType::Single;
        loader->SingleMapNumber = form.maps.front().levelNumber;
        loader->SingleMapOrientation = form.maps.front().levelOrientation;
    } else {
        loader->CurrentLevelType = game::LevelLoader::LevelType::Mix;
        loader->mixLevelGenerater->LevelsToCombine = form.maps;
        loader->mixLevelGenerater->LevelMixAxis = form.axis;
    }
    engine::HeadlessRunner runner(scene);
    runner.Frames(1);
    loader->StartCoroutine(loader->Build_Chosen_Level());
    // The build takes a handful of frames and two short waits; ten seconds means it stopped.
    if (!runner.RunUntil([loader] { return loader->Is_Level_Ready(); }, 600)) return nullptr;
    return loader;
}

}  // namespace leveltool
