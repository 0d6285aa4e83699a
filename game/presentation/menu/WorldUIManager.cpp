/*
 * Builds a world's level map from its config and save and links it to the shared level window.
 * Init copies both, totals the stars, wires the level buttons, then sets the bars, the clouds and
 * the scroll position. The stars gained, the first newly opened level and a requested scroll
 * target come from the scene manager and are cleared once used, so they take effect one time. A
 * level click opens the level window, whose Opened and Closed events in turn hide and restore this
 * map's close button.
 */
#include "game/presentation/menu/WorldUIManager.h"

#include "engine/async/NextFixedStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/CurvedSliderUI.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/menu/LevelButtonUIController.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/ProgressSliderUIController.h"
#include "game/presentation/menu/WorldMenuCloudsController.h"

#include <algorithm>

namespace {

// Null without a global manager; Init then treats the last play as having gained nothing.
CommonManagers::SceneManager* Scenes() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->SceneManager() : nullptr;
}

} // namespace

// The close button follows the map, but it can also be closed alone while the level window covers
// an open map.
void WorldUIManager::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (MenuWindowButton* close = closeButton.Get()) {
        close->SetOpened(value);
    }
}

void WorldUIManager::Init(const WorldConfig* config, const WorldSave* worldSave,
                          PlayLevelUIController* playLevelUI) {
    // Init may run again, and subscriptions left from the previous run would handle each click
    // twice.
    _connections.DisconnectAll();
    MenuWindow::Init(false);
    _playLevelUI = playLevelUI;
    if (MenuWindowButton* close = closeButton.Get()) {
        close->Init(false);
        if (engine::ui::Button* button = close->Button()) {
            _connections += button->onClick.Subscribe([this] { Close(); });
        }
    }
    starsNormal = 0;
    starsChallange = 0;
    max = 0;
    // The close button is already wired at this point, so a map without levels can still be
    // closed. With _config empty, ClickLevel and AdjustScroll do nothing.
    if (config == nullptr) {
        _config.reset();
        return;
    }
    _config = *config;
    _levelSaves = worldSave != nullptr ? worldSave->levelSaves : std::vector<LevelSave>{};
    // Levels without a save get a default one and surplus saves are dropped, so one index is valid
    // in both the saves and the level configs.
    _levelSaves.resize(config->levelConfigs.size());

    int opened = 0;
    for (size_t i = 0; i < config->levelConfigs.size(); ++i) {
        const LevelSave& save = _levelSaves[i];
        // Three stars per level for one variant; each bar is measured against this same max. The
        // totals are added before the button check, so a level without a button still counts.
        max += 3;
        starsNormal += save.normalStars;
        starsChallange += save.challangeStars;
        opened += save.normalAvailable ? 1 : 0;
        if (i >= levelButtons.size() || !levelButtons[i]) {
            continue;
        }
        PosNegButton& button = *levelButtons[i];
        if (auto* face = button.GetComponent<LevelButtonUIController>()) {
            face->Init(save, static_cast<int>(i) + 1);
        }
        _connections += button.Clicked.Subscribe([this, i](bool) { ClickLevel(i); });
    }
    if (playLevelUI != nullptr) {
        _connections += playLevelUI->Opened.Subscribe([this] { OnPlayLevelOpened(); });
        _connections += playLevelUI->Closed.Subscribe([this] { OnPlayLevelClosed(); });
    }

    CommonManagers::SceneManager* scenes = Scenes();
    const int normalReceived = scenes != nullptr ? scenes->normalStarsReceived : 0;
    const int challangeReceived = scenes != nullptr ? scenes->challangeStarsReceived : 0;
    // At least 1, so a config with no levels does not divide by zero.
    const float fmax = static_cast<float>(std::max(max, 1));
    const std::pair<CurvedSliderUI*, std::pair<int, int>> bars[] = {
        {normalProgressBar.Get(), {starsNormal, normalReceived}},
        {challangeProgressBar.Get(), {starsChallange, challangeReceived}}};
    for (const auto& [bar, stars] : bars) {
        if (bar == nullptr) {
            continue;
        }
        const auto [count, received] = stars;
        // The percentage beside the bar shows where the bar ends up.
        if (auto* label = bar->GetComponent<ProgressSliderUIController>()) {
            label->Init(count, max);
        }
        if (received <= 0) {
            bar->SetSliderValue(static_cast<float>(count) / fmax);
        } else {
            // The bar starts where it stood before the last play: 12 stars of 30 with 3 just
            // gained runs from 0.3 to 0.4.
            AnimateSlider(*bar, static_cast<float>(count - received) / fmax,
                          static_cast<float>(count) / fmax);
        }
    }
    // Cleared only after both bars have been set from them; a later Init then shows the bars at
    // rest.
    if (scenes != nullptr) {
        scenes->normalStarsReceived = 0;
        scenes->challangeStarsReceived = 0;
    }

    if (WorldMenuCloudsController* clouds = cloudsController.Get()) {
        // Runs before openedLevelStart is reset below; the other way round, no cloud would drift.
        clouds->Init(opened, scenes != nullptr ? scenes->openedLevelStart : 0);
    }
    if (scenes != nullptr) {
        scenes->openedLevelStart = 0;
    }

    // The request stays in place until the map with the matching world number is initialised, and
    // it takes precedence over the choice below.
    if (scenes != nullptr && scenes->world == config->number && scenes->worldScrollToLevel.has_value()) {
        AdjustScroll(*scenes->worldScrollToLevel);
        scenes->worldScrollToLevel.reset();
        return;
    }
    // The map scrolls to the first level without a normal star, or, once every level has one, to
    // the first without a challenge star. With normal stars 3, 2, 0 the target is index 2. If
    // nothing is left to earn a first star on, it stays at 0.
    const bool allPassed = std::all_of(_levelSaves.begin(), _levelSaves.end(),
                                       [](const LevelSave& save) { return save.normalStars > 0; });
    int target = 0;
    for (size_t i = 0; i < _levelSaves.size(); ++i) {
        const int stars = allPassed ? _levelSaves[i].challangeStars : _levelSaves[i].normalStars;
        if (stars <= 0) {
            target = static_cast<int>(i);
            break;
        }
    }
    AdjustScroll(target);
}

void WorldUIManager::ClickLevel(size_t index) {
    if (!_config || index >= _levelSaves.size() || !_playLevelUI) {
        return;
    }
    // The level window takes a 1-based number, while the index and the saves count from 0. The
    // save is the copy taken in Init.
    _playLevelUI->Open(_config->number, static_cast<int>(index) + 1, _levelSaves[index]);
}

void WorldUIManager::OnPlayLevelOpened() {
    // Each map given this level window hears its events, so only the one that is open may touch
    // its close button.
    if (IsOpened() && closeButton) {
        closeButton->Close();
    }
}

void WorldUIManager::OnPlayLevelClosed() {
    if (IsOpened() && closeButton) {
        closeButton->Open();
    }
}

void WorldUIManager::AdjustScroll(int level) {
    engine::ui::ScrollRect* view = scroll.Get();
    if (view == nullptr || !_config) {
        return;
    }
    const int levels = static_cast<int>(_config->levelConfigs.size());
    // The first level maps to 0 and the last to 1: index 5 of 11 levels gives 5 / 10 = 0.5. A
    // single level would divide by zero, so it uses 0.
    view->SetHorizontalNormalizedPosition(
        levels > 1 ? static_cast<float>(level) / static_cast<float>(levels - 1) : 0.0f);
}

float WorldUIManager::ScrollPosition() const {
    const engine::ui::ScrollRect* view = scroll.Get();
    return view != nullptr ? view->HorizontalNormalizedPosition() : 0.0f;
}

void WorldUIManager::AnimateSlider(CurvedSliderUI& slider, float oldValue, float newValue) {
    StartRoutine(Animate(&slider, oldValue, newValue));
}

// The slider is held weakly because the routine lives across many steps; if the slider goes away,
// the loop ends at its next check.
engine::async::Routine WorldUIManager::Animate(engine::core::WeakRef<CurvedSliderUI> slider, float oldValue,
                                               float newValue) {
    float t = 0.0f;
    const float span = newValue - oldValue;
    while (slider) {
        // A span of 0 or less jumps straight to the end, which also keeps the division below from
        // dividing by zero. The last pass writes newValue exactly, free of rounding.
        if (t >= 1.0f || span <= 0.0f) {
            slider->SetSliderValue(newValue);
            co_return;
        }
        // Dividing by the span makes the time grow with the distance: at 0.166 per second, half a
        // bar takes about 3 seconds.
        t += engine::core::Time::FixedDeltaTime() * sliderAnimatonSpeed / span;
        // Slow at both ends and fast in the middle: t 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75
        // gives 0.9375. The last step can carry t past 1, where the curve exceeds 1, hence the
        // clamp.
        const float eased = t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
        slider->SetSliderValue(oldValue + span * std::clamp(eased, 0.0f, 1.0f));
        co_await engine::async::NextFixedStep();
    }
}
