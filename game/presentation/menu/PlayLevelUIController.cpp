/*
 * Fills the level window for one world and level and turns its play buttons into a scene change.
 * Open stores the world number, writes the headers, subscribes the buttons and hands the star
 * times to the two requirement panels. A play click goes through Play, which checks for a try
 * before asking the scene manager for the world. The button subscriptions last from one Open to
 * the next, or until the window closes.
 */
#include "game/presentation/menu/PlayLevelUIController.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/menu/RequirementsUIController.h"
#include "game/progress/TriesManager.h"

void PlayLevelUIController::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    // The state is read before the base call changes it, so the listeners are dropped only on a
    // real change from open to closed.
    const bool wasOpened = IsOpened();
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (wasOpened && !value) {
        _openListeners.DisconnectAll();
    }
}

// Null when no configs were assigned and there is no global manager; Open then leaves the
// requirement panels as they are.
const std::vector<WorldConfig>* PlayLevelUIController::Worlds() const {
    if (worldConfigs != nullptr) {
        return worldConfigs;
    }
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? &global->commonConfigs.worldConfigs : nullptr;
}

void PlayLevelUIController::Open(int worldNumber, int levelNumber, const LevelSave& levelSave) {
    Open();
    _worldNumber = worldNumber;
    // Open can be called again for another level while the window is showing. Without this, the
    // old subscriptions would remain and one click would run its handler twice.
    _openListeners.DisconnectAll();
    if (engine::ui::Button* close = closeButton.Get()) {
        _openListeners += close->onClick.Subscribe([this] { Close(); });
    }
    if (Localizable* header = worldHeader.Get()) {
        header->UpdateKey(engine::text::Format("str_world{0}_name", {worldNumber}));
    }
    if (Localizable* header = levelHeader.Get()) {
        header->UpdateParams({static_cast<int64_t>(levelNumber)});
    }
    // The level is recorded here, on opening, because Play passes only the world number to the
    // scene manager.
    if (GlobalManager* global = GlobalManager::Instance(); global != nullptr && global->SceneManager()) {
        global->SceneManager()->loadedLevel = levelNumber;
    }
    if (engine::ui::Button* play = playNormalButton.Get()) {
        play->interactable = levelSave.normalAvailable;
        _openListeners += play->onClick.Subscribe([this] { PlayNormal(); });
    }
    if (engine::ui::Button* play = playChallangeButton.Get()) {
        play->interactable = levelSave.challangeAvailable;
        _openListeners += play->onClick.Subscribe([this] { PlayChallange(); });
    }
    if (engine::core::GameObject* hint = challangeLockedHint.Get()) {
        hint->SetActive(!levelSave.challangeAvailable);
    }
    const std::vector<WorldConfig>* worlds = Worlds();
    // Numbers start at 1 and indices at 0, so world 3 is entry 2. Number 0 would wrap to a huge
    // index, which is why the test below also checks both numbers against 1.
    const size_t world = static_cast<size_t>(worldNumber - 1);
    const size_t level = static_cast<size_t>(levelNumber - 1);
    if (worlds == nullptr || worldNumber < 1 || world >= worlds->size() || levelNumber < 1) {
        return;
    }
    const WorldConfig& config = (*worlds)[world];
    // The level's upper bound is checked against each list separately, since the normal and
    // challenge lists may differ in length.
    if (RequirementsUIController* normal = normalRequirementsUI.Get();
        normal && level < config.levelConfigs.size()) {
        normal->Init(config.levelConfigs[level], levelSave.normalStars > 0);
    }
    if (RequirementsUIController* challenge = challangeRequirementsUI.Get()) {
        if (level < config.challangeLevelConfigs.size()) {
            challenge->Init(config.challangeLevelConfigs[level], levelSave.challangeStars > 0);
        }
        // The star times give way to the locked hint set above, so only one of the two is visible.
        challenge->GetGameObject().SetActive(levelSave.challangeAvailable);
    }
}

void PlayLevelUIController::PlayNormal() {
    Play(false);
}

void PlayLevelUIController::PlayChallange() {
    Play(true);
}

void PlayLevelUIController::Play(bool challenge) {
    GlobalManager* global = GlobalManager::Instance();
    TriesManager* tries = global != nullptr ? global->TriesManager() : TriesManager::I();
    // With no try, the event is raised and the scene stays; this window does not close itself, so
    // whoever listens decides what to show.
    if (tries == nullptr || !tries->TryAvailable()) {
        NoTriedLeft.Raise();
        return;
    }
    CommonManagers::SceneManager* scenes = global != nullptr ? global->SceneManager() : nullptr;
    if (scenes == nullptr) {
        return;
    }
    if (challenge) {
        scenes->ToWorldChallange(_worldNumber);
    } else {
        scenes->ToWorld(_worldNumber);
    }
}
