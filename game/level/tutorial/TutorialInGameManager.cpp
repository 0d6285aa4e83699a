/*
 * Runs the tutorial as a chain of windows, where the next step waits for a click, a distance
 * walked, a broken bush or a picked-up key. StartScene sets up the level, wires the windows and
 * opens the greetings. From there LessonClicked decides what a click leads to, and the routines
 * open the lessons that wait for the player's own play. Lessons freeze and release the game
 * through their Opened and Closed events. ProcessPassedLevel ends the chain with the complete
 * window.
 */
#include "game/level/tutorial/TutorialInGameManager.h"

#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/characters/pig/PigController.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/tutorial/TutorialInGameUIManager.h"
#include "game/level/tutorial/TutorialLevel.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"

#include <string>

using engine::math::Vector3;

namespace {

CommonManagers::SceneManager* Scenes() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->SceneManager() : nullptr;
}

void SetShown(engine::core::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

template <class T> void SetShown(const engine::core::WeakRef<T>& component, bool shown) {
    if (T* alive = component.Get()) {
        alive->GetGameObject().SetActive(shown);
    }
}

} // namespace

TutorialInGameManager* TutorialInGameManager::Instance() {
    return dynamic_cast<TutorialInGameManager*>(InGameManager::Instance());
}

TutorialLevel* TutorialInGameManager::CurrentTutorialLevel() const {
    return dynamic_cast<TutorialLevel*>(CurrentLevel());
}

const TutorialLevelConfig* TutorialInGameManager::CurrentTutorialConfig() const {
    // Levels count from 1 and records from 0, so level 1 reads record 0. A level number of 0 gives
    // -1, which the cast turns into a huge index, and the bounds check answers null.
    const auto index = static_cast<size_t>(CurrentLevelNumber() - 1);
    return index < tutorialLevelConfigs.size() ? &tutorialLevelConfigs[index] : nullptr;
}

void TutorialInGameManager::OnDestroy() {
    // The handlers hold a bare `this`, so they are cut before the base class clean-up runs.
    _connections.DisconnectAll();
    _bushConnections.DisconnectAll();
    InGameManager::OnDestroy();
}

// The order matters: the tries are filled before the level is set up, the windows get their
// handlers before the first one opens, and the greetings come last, when everything their click
// leads to is wired.
engine::async::Routine TutorialInGameManager::StartScene() {
    if (CommonManagers::SceneManager* scenes = Scenes()) {
        // Another scene asked for before this one came up (a start straight into a level) replaces it at
        // once: no lesson, no tries, and the next scene's hand-over values stay as they were set.
        if (scenes->QueuedLoads() > 0) {
            co_return;
        }
        scenes->loadedLevel = 1;
    }
    if (SaveManager* save = SaveManager::I()) {
        std::shared_ptr<Tutorials> flags = co_await save->GetTutorials();
        // A first tutorial never ends on the no-tries window.
        TriesManager* tries = TriesManager::I();
        // With a maximum of 5 and 2 left, 3 are added; at the maximum nothing is. Once the
        // tutorial has been passed, playing it again refills nothing.
        if (flags != nullptr && !flags->tutorialLevelPassed && tries != nullptr &&
            tries->Tries() < tries->MaxTries()) {
            tries->AddTry(tries->MaxTries() - tries->Tries());
        }
    }
    if (!SetUpScene()) {
        co_return;
    }
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        loader->TurnOff().Forget();
    }
    // TurnOff is not awaited, so the level may come into view while the windows are still being
    // wired; the freeze keeps it still.
    FreezeGame();
    TutorialInGameUIManager* tutorial = tutorialUI.Get();
    InGameUIManager* ui = uiManager.Get();
    if (tutorial == nullptr || ui == nullptr) {
        engine::core::Log::Error("The tutorial world has no tutorial windows.");
        co_return;
    }
    tutorial->Init(ui);
    WireButtons();
    SetButtonsShown(false);
    if (TutorialWindow* greetings = tutorial->greetings.Get()) {
        greetings->Init(false);
        _connections += greetings->Closed.Subscribe([this] { SetButtonsShown(true); });
        _connections += greetings->OnClick.Subscribe([this](engine::ui::PointerEventData&) {
            TutorialInGameUIManager* windows = tutorialUI.Get();
            if (windows == nullptr || !windows->greetings) {
                return;
            }
            windows->greetings->Close();
            OpenLesson(0);
            SetPigControl(true);
        });
    }
    WireLessons();
    if (TutorialWindow* complete = tutorial->complete.Get()) {
        complete->Init(false);
    }
    // The bomb button and the hit points stay hidden until their lessons: CountDistance shows the
    // first, the click on lesson 2 the second.
    SetShown(ui->placeBombButton, false);
    SetShown(ui->hp.Get(), false);
    if (PigController* pig = Pig()) {
        // Nothing may hurt the pig through the first lessons; the click on lesson 4 lifts this.
        pig->SetGodModeWithoutAnimation(true);
    }
    FreezeGame();
    MarkStarted();
    if (TutorialWindow* greetings = tutorial->greetings.Get()) {
        greetings->Open();
    } else {
        engine::core::Log::Error("The tutorial has no greetings window.");
    }
}

// Needs a live tutorialUI, which StartScene has checked. Each button is optional: one the scene
// lacks stays unwired and the rest still work.
void TutorialInGameManager::WireButtons() {
    TutorialInGameUIManager& tutorial = *tutorialUI;
    if (MenuWindowButton* language = tutorial.languageButton.Get(); language && language->Button()) {
        _connections += language->Button()->onClick.Subscribe([this] { OnLanguageClicked(); });
    }
    if (MenuWindow* skip = tutorial.skip.Get()) {
        skip->Init(false);
        _connections += skip->Opened.Subscribe([this] {
            if (InGameUIManager* ui = uiManager.Get()) {
                ui->SetInfoPanelsActive(false);
            }
            FreezeGame();
        });
        _connections += skip->Closed.Subscribe([this] {
            if (InGameUIManager* ui = uiManager.Get()) {
                ui->SetInfoPanelsActive(true);
            }
            UnfreezeGame();
        });
        if (InGameUIManager* ui = uiManager.Get()) {
            // While it asks, the game stays frozen and a return from the background opens no pause menu.
            ui->freezeWindows.emplace_back(skip);
            ui->noPauseWindows.emplace_back(skip);
        }
    }
    if (engine::ui::Button* button = tutorial.skipTutorualButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (TutorialInGameUIManager* windows = tutorialUI.Get(); windows != nullptr && windows->skip) {
                windows->skip->Open();
            }
        });
    }
    if (engine::ui::Button* button = tutorial.tipButton.Get()) {
        _connections += button->onClick.Subscribe([this] { OnTipClicked(); });
    }
    if (engine::ui::Button* button = tutorial.skipYes.Get()) {
        _connections += button->onClick.Subscribe([this] { SkipTutorial(); });
    }
    if (engine::ui::Button* button = tutorial.skipNo.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (TutorialInGameUIManager* windows = tutorialUI.Get(); windows != nullptr && windows->skip) {
                windows->skip->Close();
            }
        });
    }
}

void TutorialInGameManager::WireLessons() {
    TutorialInGameUIManager& tutorial = *tutorialUI;
    // A missing window is skipped but keeps its place, so the index handed to LessonClicked stays
    // the lesson's number: with window 2 gone, window 3 still reports 3.
    for (size_t i = 0; i < tutorial.tutorials.size(); ++i) {
        TutorialWindow* window = tutorial.tutorials[i].Get();
        if (window == nullptr) {
            continue;
        }
        window->Init(false);
        const engine::core::WeakRef<TutorialWindow> weak(window);
        _connections += window->OnClick.Subscribe(
            [this, i](engine::ui::PointerEventData& data) { LessonClicked(i, data); });
        _connections += window->Opened.Subscribe([this] {
            SetButtonsShown(false);
            FreezeGame();
        });
        // The closed lesson is remembered for the tip button. When a click leads straight to the
        // next lesson, that one's Opened handler asks for the freeze again.
        _connections += window->Closed.Subscribe([this, weak] {
            UnfreezeGame();
            _closedTutorial = weak;
            SetButtonsShown(true);
        });
    }
}

void TutorialInGameManager::SetButtonsShown(bool shown) {
    if (InGameUIManager* ui = uiManager.Get()) {
        SetShown(ui->openPauseMenuButton, shown);
    }
    if (TutorialInGameUIManager* tutorial = tutorialUI.Get()) {
        SetShown(tutorial->skipTutorualButton, shown);
        SetShown(tutorial->tipButton, shown);
    }
}

TutorialWindow* TutorialInGameManager::Lesson(size_t index) const {
    TutorialInGameUIManager* tutorial = tutorialUI.Get();
    TutorialWindow* window = nullptr;
    if (tutorial != nullptr && index < tutorial->tutorials.size()) {
        window = tutorial->tutorials[index].Get();
    }
    if (window == nullptr) {
        engine::core::Log::Error("Tutorial window " + std::to_string(index) +
                                 " is missing: the tutorial cannot go on.");
    }
    return window;
}

void TutorialInGameManager::OpenLesson(size_t index) {
    if (TutorialWindow* window = Lesson(index)) {
        window->Open();
    }
}

// Called before a lesson interrupts play, so a direction still held does not go on steering the
// pig once the window closes.
void TutorialInGameManager::ResetJoystick() {
    if (InGameUIManager* ui = uiManager.Get(); ui != nullptr && ui->joystickManager) {
        ui->joystickManager->ResetJoystickDirection();
    }
}

void TutorialInGameManager::SteerWith(TutorialWindow& window, engine::ui::PointerEventData& data) {
    InGameUIManager* ui = uiManager.Get();
    JoystickManager* stick = ui != nullptr ? ui->joystickManager.Get() : nullptr;
    if (stick == nullptr || stick->joystick == nullptr) {
        return;
    }
    // Press runs on every click, but the drag and release handlers are connected once: a steering
    // lesson reopened by the tip button finds `_steering` set, and without it each drag would
    // reach the stick twice.
    stick->joystick->Press(data.position);
    if (_steering) {
        return;
    }
    // The touch that closed the window goes on steering: the window still hears it, the stick does not.
    _steering = true;
    const engine::core::WeakRef<JoystickManager> weak(stick);
    _connections += window.OnDragged.Subscribe([weak](engine::ui::PointerEventData& drag) {
        if (weak && weak->joystick != nullptr) {
            weak->joystick->Drag(drag.position);
        }
    });
    _connections += window.OnPointerReleased.Subscribe([weak](engine::ui::PointerEventData&) {
        if (weak && weak->joystick != nullptr) {
            weak->joystick->Release();
        }
    });
}

// Serves the first click on a lesson and clicks after the tip or language button has brought it
// back, so work that may happen only once is guarded by a flag or a handle. Cases 0, 1 and 4 give
// the game back to the player; 2 and 3 open the next lesson instead.
void TutorialInGameManager::LessonClicked(size_t index, engine::ui::PointerEventData& data) {
    TutorialWindow* window = Lesson(index);
    if (window == nullptr) {
        return;
    }
    window->Close();
    InGameUIManager* ui = uiManager.Get();
    switch (index) {
    case 0:
        UnfreezeGame();
        SteerWith(*window, data);
        // A click on the reopened lesson must not start a second count beside the first: both
        // would share `_distanceTravelled`, and each would open lesson 1 on reaching the goal.
        if (!_countDistanceCoroutine) {
            _countDistanceCoroutine = StartRoutine(CountDistance());
        }
        break;
    case 1:
        UnfreezeGame();
        // The click area lies over the bomb button, so the same tap is passed on to it and the
        // player need not tap twice.
        if (ui != nullptr && ui->placeBombButton) {
            ui->placeBombButton->Press();
        }
        // All bushes are watched because the player may break any of them first. Without the flag,
        // clicking the reopened lesson would subscribe again and bring a second set of enemies.
        if (!_subscribedBushes) {
            _subscribedBushes = true;
            if (Level* level = CurrentLevel(); level != nullptr && level->GetSpawnManager() != nullptr) {
                for (engine::core::GameObject* bush : level->GetSpawnManager()->Bushes()) {
                    if (auto* obstacle = bush->GetComponent<Obstacle>()) {
                        _bushConnections += obstacle->Destroyed.Subscribe([this] { OnBushDestroyed(); });
                    }
                }
            }
        }
        break;
    case 2:
        // No unfreeze here: enemies, hit points and key are explained one after another before
        // play goes on. The hit points appear with the lesson that points at them.
        OpenLesson(3);
        if (ui != nullptr) {
            SetShown(ui->hp.Get(), true);
        }
        break;
    case 3:
        OpenLesson(4);
        break;
    case 4:
        if (!_subscribedKeyPickUp) {
            _subscribedKeyPickUp = true;
            if (PigController* pig = Pig()) {
                // Cut by the first key, so KeyPickedUp runs once.
                _keyConnection = pig->PickedUpKey.Subscribe([this] {
                    _keyConnection.Disconnect();
                    StartRoutine(KeyPickedUp());
                });
            }
        }
        if (PigController* pig = Pig()) {
            pig->SetGodModeWithoutAnimation(false);
        }
        UnfreezeGame();
        break;
    default:
        UnfreezeGame();
        break;
    }
}

engine::async::Routine TutorialInGameManager::CountDistance() {
    PigController* pig = Pig();
    if (pig == nullptr) {
        co_return;
    }
    _lastPosition = pig->GetTransform().Position();
    co_await engine::async::NextFrame();
    const TutorialLevelConfig* config = CurrentTutorialConfig();
    // Without a record for this level the default of TutorialLevelConfig applies, so the lesson
    // can still be reached.
    const float distance =
        config != nullptr ? config->distanceForNextTutorial : TutorialLevelConfig{}.distanceForNextTutorial;
    // The path counts, not the distance from the start: a pig walking in circles gets there too.
    while (_distanceTravelled < distance) {
        co_await engine::async::NextFrame();
        PigController* walking = Pig();
        if (walking == nullptr) {
            co_return;
        }
        const Vector3 now = walking->GetTransform().Position();
        _distanceTravelled += (now - _lastPosition).Magnitude();
        _lastPosition = now;
    }
    ResetJoystick();
    OpenLesson(1);
    if (InGameUIManager* ui = uiManager.Get()) {
        ui->SetInputActive(true);
        SetShown(ui->placeBombButton, true);
    }
}

void TutorialInGameManager::OnBushDestroyed() {
    // The first broken bush is enough: with the others disconnected, a bomb that takes out two
    // bushes still brings the enemies once.
    _bushConnections.DisconnectAll();
    StartRoutine(SpawnEnemies());
}

engine::async::Routine TutorialInGameManager::SpawnEnemies() {
    ResetJoystick();
    Level* level = CurrentLevel();
    if (level != nullptr && level->GetSpawnManager() != nullptr) {
        level->GetSpawnManager()->SpawnCharacters();
        // The enemies stand switched off for a second, so the player sees them arrive before they
        // act.
        level->SetEnemiesEnabled(false);
    }
    co_await engine::async::WaitForSeconds(1.0);
    // The level is looked up again because it may have gone during the wait. The freeze follows in
    // the same step, so the enemies are started but held while the lessons explain them.
    if (Level* current = CurrentLevel()) {
        current->SetEnemiesEnabled(true);
        current->PlayEnemies();
    }
    FreezeGame();
    SetPigControl(true);
    OpenLesson(2);
}

engine::async::Routine TutorialInGameManager::KeyPickedUp() {
    ResetJoystick();
    // Protection covers the wait alone: on for 0.824 game seconds, then off before the exit
    // lesson, so the walk to the exit is played at risk.
    if (PigController* pig = Pig()) {
        pig->SetGodModeWithoutAnimation(true);
    }
    // The gate opens meanwhile; nothing may hurt the pig while it watches.
    co_await engine::async::WaitForSeconds(_gateOpenTime);
    if (PigController* pig = Pig()) {
        pig->SetGodModeWithoutAnimation(false);
    }
    FreezeGame();
    SetPigControl(true);
    OpenLesson(5);
}

// Reopens the lesson closed last; before one has closed there is nothing to show and the click
// does nothing. A click on the reopened window runs LessonClicked again with the same index.
void TutorialInGameManager::OnTipClicked() {
    TutorialWindow* window = _closedTutorial.Get();
    if (window == nullptr) {
        return;
    }
    window->Open();
    FreezeGame();
    SetPigControl(true);
    _tipClosedConnection = window->Closed.Subscribe([this] {
        _tipClosedConnection.Disconnect();
        UnfreezeGame();
    });
}

void TutorialInGameManager::OnLanguageClicked() {
    TutorialInGameUIManager* tutorial = tutorialUI.Get();
    InGameUIManager* ui = uiManager.Get();
    auto* settings = ui != nullptr ? dynamic_cast<SettingsUIManager*>(ui->settingsUI.Get()) : nullptr;
    if (tutorial == nullptr || settings == nullptr) {
        return;
    }
    TutorialWindow* active = tutorial->ActiveTutorialWindow();
    // Remembers the window to bring back. When none is open this clears it, and
    // OnLanguageMenuClosed then reopens nothing.
    _closedTutorial = active;
    if (active != nullptr) {
        active->CloseInstantly(true);
    }
    if (MenuWindow* languages = settings->languageMenu.Get()) {
        // Connected for this visit alone and dropped on the first close; the same menu opened
        // another way must not bring up a lesson.
        _languageClosedConnection = languages->Closed.Subscribe([this] { OnLanguageMenuClosed(); });
    }
    settings->OpenOnLanguageMenu();
}

void TutorialInGameManager::OnLanguageMenuClosed() {
    _languageClosedConnection.Disconnect();
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr && ui->settingsUI) {
        ui->settingsUI->CloseInstantly(true);
    }
    TutorialWindow* window = _closedTutorial.Get();
    if (window == nullptr) {
        return;
    }
    window->OpenInstantly();
    TutorialInGameUIManager* tutorial = tutorialUI.Get();
    // The greetings are left without input, because the pig is handed to the player only by the
    // click on them.
    const bool greetings = tutorial != nullptr && tutorial->greetings.Get() == window;
    if (!greetings && ui != nullptr) {
        ui->SetInputActive(true);
    }
}

void TutorialInGameManager::MarkTutorialPassed() {
    if (SaveManager* save = SaveManager::I()) {
        save->SetTutorialPassed(true);
        // Written now: the next start must open the menu even if this run is killed.
        save->SaveGame();
    }
}

void TutorialInGameManager::SkipTutorial() {
    MarkTutorialPassed();
    if (CommonManagers::SceneManager* scenes = Scenes()) {
        scenes->ToMainMenu();
    }
}

engine::async::Task<> TutorialInGameManager::ProcessPassedLevel() {
    StopLevel();
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr && ui->infoPanelsWindow) {
        ui->infoPanelsWindow->Close();
    }
    PigController* pig = Pig();
    Level* level = CurrentLevel();
    if (pig != nullptr && level != nullptr && level->GetGridManager() != nullptr) {
        // Only x and y come from the tile. With a tile centre of (4, 2) and a pig at z -1 it goes
        // to (4, 2, -1), so its depth does not change.
        const auto exit = level->GetGridManager()->GetTileCenter(level->GetGridManager()->GetPassageTile());
        pig->GetTransform().SetPosition({exit.x, exit.y, pig->GetTransform().Position().z});
        if (pig->GetAnimator() != nullptr) {
            pig->GetAnimator()->SetLevelTransition(true);
        }
    }
    // The component may be destroyed during the wait, and a plain `this` would then dangle.
    const engine::core::WeakRef<TutorialInGameManager> self(this);
    co_await engine::async::WaitForSeconds(_pigLevelTransitionTime);
    if (!self) {
        co_return;
    }
    if (PigController* walked = Pig()) {
        walked->GetTransform().SetPosition(pigAfterLevelPosition);
        if (walked->GetAnimator() != nullptr) {
            walked->GetAnimator()->SetLevelTransition(false);
        }
        walked->ConsumeKey();
    }
    // Saved before the complete window opens, so quitting on that window does not lose the pass.
    MarkTutorialPassed();
    if (InGameUIManager* shown = uiManager.Get()) {
        shown->PlayConfetti();
    }
    // The tutorial is not scored: each pass counts as 3.
    CountPass(3);
    ImprovedStars.Raise(3);
    PassedLevel.Raise(3);
    if (TutorialInGameUIManager* tutorial = tutorialUI.Get(); tutorial != nullptr && tutorial->complete) {
        tutorial->complete->Open();
    }
}
