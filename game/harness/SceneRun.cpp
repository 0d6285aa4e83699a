/*
 * Waits for the game's start-up, then opens one named scene through the loader. Update polls until
 * the managers exist, and _launched makes the load happen once.
 */
#include "game/harness/SceneRun.h"

#include "engine/core/GameObject.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/gallery/UIGallery.h"
#include "game/startup/GameScenes.h"

#include <utility>

bool SceneRun::NeedsStartUp(const std::string& scene) {
    // An empty name needs no start-up run either.
    return !scene.empty() && scene != GameScenes::FirstScene() && scene != UIGallery::SceneName;
}

void SceneRun::Init(std::string scene) {
    _scene = std::move(scene);
    // Keeps this object alive through the scene loads that come before its own.
    GetGameObject().SetSurvivesSceneLoads();
}

void SceneRun::Update() {
    if (_launched || !GlobalManager::Initialized()) {
        return;
    }
    GlobalManager* global = GlobalManager::Instance();
    if (global == nullptr || global->SceneManager() == nullptr) {
        return;
    }
    global->SceneManager()->LoadSceneWithLoader(_scene);
    _launched = true;
}
