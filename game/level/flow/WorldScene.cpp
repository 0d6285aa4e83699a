#include "game/level/flow/WorldScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/camera/CameraFollow.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/flow/InGameUIManager.h"
#include "game/level/flow/LevelPassedUIController.h"
#include "game/level/flow/StarsUIAnimator.h"
#include "game/level/templates/Prefabs.h"
#include "game/level/timer/LevelTimer.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/UiBuilder.h"

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;

namespace {

template <class W = MenuWindow> W& Screen(GameObject& canvas, const std::string& name, const std::string& titleKey,
                                          Color color) {
    GameObject& object = GameObject::Create(name, &canvas);
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    UiBuilder::Panel(object, "Background", color);
    UiBuilder::Label(object, "Title", titleKey, true, {0.5f, 0.75f}, {900.0f, 120.0f}, 64.0f);
    return object.AddComponent<W>();
}

InGameUIManager& BuildInterface(InGameManager& manager) {
    GameObject& canvas = GameObject::Create("InGameUI");
    UiBuilder::Canvas(canvas, 10);
    auto& ui = canvas.AddComponent<InGameUIManager>();

    GameObject& panels = GameObject::Create("InfoPanels", &canvas);
    ui.infoPanelsWindow = &panels.AddComponent<MenuWindow>();
    engine::ui::Text& time = UiBuilder::Label(panels, "Timer", "", false, {0.5f, 0.93f}, {300.0f, 90.0f}, 64.0f);
    time.color = Color::White();
    ui.levelTimer = &time.GetGameObject().AddComponent<TimerUI>();
    GameObject& stars = GameObject::Create("TimerStars", &panels);
    auto& starIcons = stars.AddComponent<TimerStarsController>();
    engine::core::WeakRef<engine::ui::Image>* icons[] = {&starIcons.star1, &starIcons.star2, &starIcons.star3};
    for (int i = 0; i < 3; ++i) {
        GameObject& star = GameObject::Create("Star" + std::to_string(i + 1), &panels);
        auto& rect = engine::ui::RectTransform::Of(star);
        const float x = 0.62f + 0.04f * static_cast<float>(i);
        rect.SetAnchors({x, 0.9f}, {x + 0.03f, 0.96f});
        auto& image = star.AddComponent<engine::ui::Image>();
        image.color = Color(1.0f, 0.85f, 0.2f, 1.0f);
        image.type = engine::ui::ImageType::Filled;
        *icons[i] = &image;
    }
    ui.timerStarsController = &starIcons;

    GameObject& transition = GameObject::Create("PauseDuringTransition", &canvas);
    UiBuilder::Button(transition, "Button", "II", {0.05f, 0.92f}, {100.0f, 100.0f}, Color(0.2f, 0.2f, 0.2f, 0.8f))
        .onClick.Subscribe([&ui] { ui.ClickPauseDuringTransition(); });
    ui.openPauseMenuDuringTransitionButton = &transition.AddComponent<MenuWindow>();
    UiBuilder::Button(panels, "Pause", "II", {0.05f, 0.92f}, {100.0f, 100.0f}, Color(0.2f, 0.2f, 0.2f, 0.8f))
        .onClick.Subscribe([&ui] { ui.ClickPause(); });

    const Color dim(0.08f, 0.1f, 0.16f, 0.9f);
    auto& pause = Screen(canvas, "PauseMenu", "str_pause", dim);
    UiBuilder::Button(pause.GetGameObject(), "Close", "X", {0.5f, 0.35f}, {300.0f, 100.0f}, Color(0.3f, 0.5f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui] { ui.ClickClosePauseMenu(); });
    ui.pauseMenuUI = &pause;
    auto& death = Screen(canvas, "DeathScreen", "str_death", dim);
    UiBuilder::Button(death.GetGameObject(), "Revive", "+1", {0.35f, 0.35f}, {300.0f, 100.0f}, Color(0.3f, 0.5f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui] { ui.ClickRevive(); });
    UiBuilder::Button(death.GetGameObject(), "Restart", "<<", {0.65f, 0.35f}, {300.0f, 100.0f}, Color(0.5f, 0.3f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui, &death] { ui.ClickRestart(&death); });
    ui.deathScreenUI = &death;
    auto& expired = Screen(canvas, "TimeExpired", "str_time_expired", dim);
    UiBuilder::Button(expired.GetGameObject(), "Restore", "+", {0.35f, 0.35f}, {300.0f, 100.0f}, Color(0.3f, 0.5f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui] { ui.ClickRestoreTime(); });
    UiBuilder::Button(expired.GetGameObject(), "Restart", "<<", {0.65f, 0.35f}, {300.0f, 100.0f}, Color(0.5f, 0.3f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui, &expired] { ui.ClickRestart(&expired); });
    ui.timeExpiredUI = &expired;
    auto& passed = Screen<LevelPassedUIController>(canvas, "LevelPassed", "str_level_passed", dim);
    UiBuilder::Button(passed.GetGameObject(), "Continue", ">>", {0.65f, 0.35f}, {300.0f, 100.0f}, Color(0.3f, 0.5f, 0.3f, 1.0f))
        .onClick.Subscribe([&passed] { passed.ClickContinue(); });
    UiBuilder::Button(passed.GetGameObject(), "Restart", "<<", {0.35f, 0.35f}, {300.0f, 100.0f}, Color(0.5f, 0.3f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui, &passed] { ui.ClickRestart(&passed); });
    ui.levelPassedUI = &passed;
    ui.noTriesLeftUI = &Screen(canvas, "NoTriesLeft", "str_no_tries", dim);
    // Until the shop screen arrives: a window whose closing is all the level flow listens to.
    ui.shopUI = &Screen(canvas, "Shop", "str_shop", dim);
    ui.rateUsMenu = &Screen(canvas, "RateUs", "str_rate_us", dim);
    ui.comingSoonScreen = &Screen(canvas, "ComingSoon", "str_coming_soon", dim);
    auto& tutorial = Screen(canvas, "FirstLevelTutorial", "str_tutorial_first_level", dim);
    UiBuilder::Button(tutorial.GetGameObject(), "Ok", "OK", {0.5f, 0.3f}, {300.0f, 100.0f}, Color(0.3f, 0.5f, 0.3f, 1.0f))
        .onClick.Subscribe([&ui] { ui.ClickFirstLevelTutorial(); });
    ui.firstLevelTutorial = &tutorial;
    ui.starsAnimator = &GameObject::Create("StarsAnimator", &canvas).AddComponent<StarsUIAnimator>();
    ui.freezeWindows = {ui.pauseMenuUI, ui.deathScreenUI, ui.timeExpiredUI, ui.noTriesLeftUI, ui.shopUI,
                        ui.rateUsMenu, ui.firstLevelTutorial};
    manager.uiManager = &ui;
    return ui;
}

} // namespace

InGameManager& WorldScene::Build(const WorldConfig& world, bool challenge) {
    GameObject& root = GameObject::Create("InGameManager");
    auto& manager = root.AddComponent<InGameManager>();
    root.AddComponent<LevelTimer>();
    manager.worldConfig = world;
    manager.isChallenge = challenge;

    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, CameraFollow::CameraZ});
    cameraObject.AddComponent<engine::render::Camera>();
    cameraObject.AddComponent<CameraFollow>();
    cameraObject.AddComponent<CameraShake>();

    const auto& configs = challenge ? world.challangeLevelConfigs : world.levelConfigs;
    const auto levelTemplate = Prefabs::Find("Level");
    for (size_t i = 0; i < configs.size(); ++i) {
        const LevelConfig& config = configs[i];
        // A level stands at the middle of what its camera may show, as the authors lay levels out.
        const auto middle = (config.cameraConfig.borderLeftBottomCorner + config.cameraConfig.borderRightUpperCorner) * 0.5f;
        GameObject* object = nullptr;
        if (levelTemplate != nullptr) {
            object = &levelTemplate->Instantiate(nullptr, {middle.x, middle.y, 0.0f});
        } else {
            object = &GameObject::Create("Level");
            object->GetTransform().SetPosition({middle.x, middle.y, 0.0f});
            object->AddComponent<Level>();
        }
        object->SetName("Level " + std::to_string(i + 1));
        manager.levelConfigs.push_back(ConfigLevelPair{config, object->GetComponent<Level>()});
    }
    BuildInterface(manager);
    return manager;
}
