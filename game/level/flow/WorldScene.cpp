/*
 * Puts a playable world together as game objects. One object carries the flow manager with its
 * timer and observers, another the camera, and there is one more for each level config of the
 * chosen set. Build makes a manager of its own and passes it to Fill, which does the rest and
 * works on whatever manager it is given. Fill stores the record and the challenge flag on the
 * manager, appends the levels to it one by one, and adds the interface last.
 */
#include "game/level/flow/WorldScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/audio/TimerAudioObserver.h"
#include "game/level/camera/CameraFollow.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/LevelTemplates.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/flow/GameAudioObserver.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/flow/ProgressionAnalyticsObserver.h"
#include "game/level/timer/LevelTimer.h"
#include "game/presentation/ingame/InGameUIBuilder.h"
#include "game/presentation/ingame/InGameUIManager.h"

#include <cmath>

using engine::core::GameObject;
using engine::math::Vector2;

InGameManager& WorldScene::Build(const WorldConfig& world, bool challenge) {
    GameObject& root = GameObject::Create("InGameManager");
    auto& manager = root.AddComponent<InGameManager>();
    Fill(manager, world, challenge);
    return manager;
}

// Expects a fresh manager: levels are appended to levelConfigs without clearing it, so a second
// call on the same manager would list them twice.
void WorldScene::Fill(InGameManager& manager, const WorldConfig& world, bool challenge,
                      const InGameUIBuilder::Screens& extraScreens) {
    GameObject& root = manager.GetGameObject();
    root.AddComponent<LevelTimer>();
    root.AddComponent<ProgressionAnalyticsObserver>();
    root.AddComponent<GameAudioObserver>();
    root.AddComponent<TimerAudioObserver>();
    manager.worldConfig = world;
    manager.isChallenge = challenge;

    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, CameraFollow::CameraZ});
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    // The finite test is there for infinity, which passes the first comparison. Sizes such as 0,
    // -3 or infinity end in the warning, and the camera keeps the size it was created with.
    if (world.cameraSize > 0.0f && std::isfinite(world.cameraSize)) {
        camera.SetOrthographicSize(world.cameraSize);
    } else {
        engine::core::Log::Warning("World " + std::to_string(world.number) + ": cameraSize " +
                                   std::to_string(world.cameraSize) + " is not a size; the camera keeps " +
                                   std::to_string(camera.OrthographicSize()) + ".");
    }
    cameraObject.AddComponent<CameraFollow>();
    cameraObject.AddComponent<CameraShake>();

    const auto& configs = challenge ? world.challangeLevelConfigs : world.levelConfigs;
    auto levelTemplate = LevelTemplates::Find(world.levelTemplate);
    // When "Level" itself was asked for and is missing, a second search would give the same
    // answer, so it is skipped and the loop builds bare levels.
    if (levelTemplate == nullptr && world.levelTemplate != "Level") {
        // A world with a missing look still plays, in the first world's look.
        engine::core::Log::Warning("World " + std::to_string(world.number) + ": level template \"" +
                                   world.levelTemplate + "\" not found; using \"Level\".");
        levelTemplate = LevelTemplates::Find("Level");
    }
    for (size_t i = 0; i < configs.size(); ++i) {
        const LevelConfig& config = configs[i];
        // A level stands at the middle of what its camera may show, as the authors lay levels out.
        const auto middle =
            (config.cameraConfig.borderLeftBottomCorner + config.cameraConfig.borderRightUpperCorner) * 0.5f;
        GameObject* object = nullptr;
        if (levelTemplate != nullptr) {
            object = &levelTemplate->Instantiate(nullptr, {middle.x, middle.y, 0.0f});
        } else {
            // With no template at all the level is a plain object holding just a Level component,
            // so the manager still gets an entry for this config.
            object = &GameObject::Create("Level");
            object->GetTransform().SetPosition({middle.x, middle.y, 0.0f});
            object->AddComponent<Level>();
        }
        // Names count from 1 while the list counts from 0: the config at index 0 becomes "Level
        // 1".
        object->SetName("Level " + std::to_string(i + 1));
        manager.levelConfigs.push_back(ConfigLevelPair{config, object->GetComponent<Level>()});
    }
    manager.uiManager = &InGameUIBuilder::Build(extraScreens);
}
