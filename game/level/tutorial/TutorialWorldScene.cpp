/*
 * Builds the scene on one new root object: the flow manager gets the world's settings first, then
 * the shared world filler runs and hands back its canvas for the tutorial's windows.
 */
#include "game/level/tutorial/TutorialWorldScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/contents/TutorialWorldConfig.h"
#include "game/level/flow/WorldScene.h"
#include "game/level/tutorial/TutorialInGameManager.h"
#include "game/level/tutorial/TutorialInGameUIManager.h"
#include "game/level/tutorial/TutorialUIBuilder.h"

TutorialInGameManager& TutorialWorldScene::Build(const TutorialWorldConfig& world) {
    engine::core::GameObject& root = engine::core::GameObject::Create("TutorialInGameManager");
    auto& manager = root.AddComponent<TutorialInGameManager>();
    manager.pigAfterLevelPosition = world.pigAfterLevelPosition;
    manager.tutorialLevelConfigs = world.levelConfigs;
    if (world.levelConfigs.empty()) {
        engine::core::Log::Error("The tutorial world has no level.");
    }
    TutorialInGameUIManager* tutorial = nullptr;
    // The callback writes a local captured by reference, so it has to run inside Fill; if it does
    // not run, tutorialUI is set to null.
    WorldScene::Fill(manager, world.AsWorld(), false,
                     [&tutorial](engine::core::GameObject& canvas, InGameUIManager& ui) {
                         tutorial = &TutorialUIBuilder::Build(canvas, ui);
                     });
    manager.tutorialUI = tutorial;
    return manager;
}
