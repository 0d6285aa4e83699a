/*
 * Ties each scene name to the function that builds the scene. Register only stores these
 * functions; the building happens when the registry runs one, so what they capture must still be
 * valid then. The loading scene is the one that builds the global manager, which is why FirstScene
 * names it.
 */
#include "game/startup/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "game/core/CommonConfigs.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/WorldScene.h"
#include "game/level/tutorial/TutorialWorldScene.h"
#include "game/presentation/gallery/UIGallery.h"
#include "game/presentation/menu/MainMenuUIBuilder.h"
#include "game/startup/GlobalManagerBuilder.h"

using CommonManagers::SceneManager;
using engine::core::GameObject;

std::string GameScenes::FirstScene() {
    return SceneManager::LoadingSceneName;
}

void GameScenes::Register(engine::scene::SceneRegistry& registry, const CommonConfigs& configs,
                          engine::platform::IKeyValueStore* store) {
    // Loading it again makes a second global manager, which goes at once: the services stay as they are.
    registry.Register(SceneManager::LoadingSceneName, [&configs, store](engine::core::Scene&) {
        // The store pointer is captured as it is, so a store that is given must live as long as
        // the registry.
        GlobalManagerBuilder::Build(configs, store);
    });
    registry.Register(SceneManager::MainMenuScene,
                      [&configs](engine::core::Scene&) { MainMenuUIBuilder::Build(configs.worldConfigs); });
    registry.Register(SceneManager::TutorialScene, [&configs](engine::core::Scene&) {
        TutorialWorldScene::Build(configs.tutorialWorldConfig);
    });
    registry.Register(std::string(UIGallery::SceneName),
                      [](engine::core::Scene& scene) { UIGallery::Build(scene); });
    // Two scenes per world, told apart by the flag: false for the normal one, true for the
    // challenge. The names come from world.number, so numbers must differ between worlds. The
    // lambdas refer to the list's own elements, so the list must not change afterwards.
    for (const WorldConfig& world : configs.worldConfigs) {
        // By reference: the configs outlive the registry, and the scene copies what it keeps.
        registry.Register(SceneManager::WorldSceneName(world.number),
                          [&world](engine::core::Scene&) { WorldScene::Build(world, false); });
        registry.Register(SceneManager::WorldChallangeSceneName(world.number),
                          [&world](engine::core::Scene&) { WorldScene::Build(world, true); });
    }
}
