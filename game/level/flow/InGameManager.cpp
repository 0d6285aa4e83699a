/*
 * Runs a world scene: sets up levels, pig, camera and UI, then starts, stops, rates and changes
 * levels. StartLevel and StopLevel bracket play; in between, events of the pig and the timer lead
 * to death and revive, to extra time or to PassLevel. A pass opens the next level, stores the
 * stars, and either moves on at once or waits for the continue button. MoveToNextLevel advances
 * the level number that the other methods share, and LevelTransition ends in StartLevel again.
 * Freezing works through one global time scale, so windows must close before UnfreezeGame can take
 * effect.
 */
#include "game/level/flow/InGameManager.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweener.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/characters/pig/PigController.h"
#include "game/characters/pig/PigMovement.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/level/camera/CameraFollow.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/timer/LevelTimer.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/StarsUIAnimator.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

using engine::math::Vector3;

namespace {

CommonManagers::SceneManager* Scenes() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->SceneManager() : nullptr;
}

// Throws instead of returning null. PassLevel catches this for a whole pass, while StartScene
// checks for the manager before it calls.
SaveManager& Saves() {
    SaveManager* save = SaveManager::I();
    if (save == nullptr) {
        throw std::logic_error("No save manager in the world scene");
    }
    return *save;
}

bool ActiveSceneIsTutorial() {
    auto* loader = engine::scene::SceneLoader::Current();
    if (loader == nullptr) {
        return false;
    }
    std::string name = loader->ActiveSceneName();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("tutorial") != std::string::npos;
}

} // namespace

// The config holds time used, the timer time left, so each limit is a difference. With
// timeFor1Star 60, timeFor2Stars 40 and timeFor3Stars 20, more than 40 left gives 3 stars, more
// than 20 gives 2, and exactly 20 gives 1. With starsLimited the best result is 2.
int InGameManager::StarsFor(const LevelConfig& config, float timeLeft, bool starsLimited) {
    if (!starsLimited && timeLeft > config.timeFor1Star - config.timeFor3Stars) {
        return 3;
    }
    if (timeLeft > config.timeFor1Star - config.timeFor2Stars) {
        return 2;
    }
    return 1;
}

void InGameManager::Start() {
    StartRoutine(StartScene());
}

void InGameManager::OnDestroy() {
    // The time scale is global, so a flow that is not registered leaves it alone.
    if (IsRegistered()) {
        Forget();
        // The scene goes; the next one starts unfrozen.
        engine::core::Time::SetTimeScale(1.0f);
    }
}

Level* InGameManager::LevelAt(int number) const {
    // Callers pass neighbours such as number - 1 or number + 1 unchecked and rely on null for
    // those off either end.
    if (number < 1 || number > static_cast<int>(levelConfigs.size())) {
        return nullptr;
    }
    return levelConfigs[static_cast<size_t>(number - 1)].level.Get();
}

engine::async::Routine InGameManager::StartScene() {
    if (!SetUpScene()) {
        co_return;
    }
    if (SaveManager::I() != nullptr) {
        // SetUpScene has already started the level, so the loader is turned off only after this
        // wait, once the tutorial question is settled.
        std::shared_ptr<Tutorials> tutorials = co_await Saves().GetTutorials();
        if (tutorials != nullptr && !tutorials->firstLevelTutorialPassed) {
            StartRoutine(FirstLevelTutorial());
        }
    }
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        loader->TurnOff().Forget();
    }
    _started = true;
}

// The order matters: levels are initialised, the pig is spawned on the current one, the UI is
// wired to that pig, the neighbours are preloaded, and StartLevel comes last because it uses them
// all. Returns false when there is no level or no pig to play with.
bool InGameManager::SetUpScene() {
    Register();
    // Asked of whichever flow runs when the pig reads its keys, as the flows come and go.
    PigController::SetInputGate({
        [] {
            const InGameManager* flow = InGameManager::Instance();
            const InGameUIManager* ui = flow != nullptr ? flow->uiManager.Get() : nullptr;
            // No flow or no UI counts as open, so the pig can be steered without an in-game UI.
            return ui == nullptr || (ui->InputActive() && !ui->FreezeMenuOpened());
        },
        [] {
            const InGameManager* flow = InGameManager::Instance();
            const InGameUIManager* ui = flow != nullptr ? flow->uiManager.Get() : nullptr;
            // This gate follows the bomb button's own active flag: while the button is switched
            // off, it stays shut.
            return ui == nullptr || !ui->placeBombButton || ui->placeBombButton->GetGameObject().ActiveSelf();
        },
    });
    _mainCamera = GetGameObject().GetComponentInChildren<engine::render::Camera>(true);
    _levelTimer = GetComponent<::LevelTimer>();

    if (CommonManagers::SceneManager* scenes = Scenes()) {
        _currentLevelNumber = scenes->loadedLevel;
    }
    // A number outside the world, such as 9 with 8 levels, falls back to 1. An empty world comes
    // through here too and is turned away by the next check.
    if (_currentLevelNumber < 1 || _currentLevelNumber > static_cast<int>(levelConfigs.size())) {
        engine::core::Log::Error("Level " + std::to_string(_currentLevelNumber) +
                                 " is not in this world; starting level 1.");
        _currentLevelNumber = 1;
    }
    if (levelConfigs.empty()) {
        engine::core::Log::Error("A world scene without levels.");
        return false;
    }

    // Each placed level learns its config and 1-based number, then goes inactive. PreloadLevel
    // later wakes only those near the pig.
    for (size_t i = 0; i < levelConfigs.size(); ++i) {
        if (Level* level = levelConfigs[i].level.Get()) {
            level->Init(levelConfigs[i].config, static_cast<int>(i) + 1);
            level->GetGameObject().SetActive(false);
        }
    }
    _currentLevel = LevelAt(_currentLevelNumber);
    Level* current = _currentLevel.Get();
    if (current == nullptr) {
        engine::core::Log::Error("The level to start has no level object.");
        return false;
    }

    // The pig's level must be active for its spawn manager to place it.
    current->GetGameObject().SetActive(true);
    const PigConfig& pigConfig = CurrentLevelConfig().pigConfig;
    engine::core::GameObject& pigRoot = engine::core::GameObject::Create("PigRoot");
    engine::core::GameObject* pigObject = nullptr;
    if (SpawnManager* spawn = current->GetSpawnManager()) {
        pigObject = spawn->InstantiateOnGrid(pigConfig.spawnConfig, pigConfig.spawnConfig.position, &pigRoot);
    }
    if (pigObject == nullptr) {
        engine::core::Log::Error("The pig could not be spawned.");
        return false;
    }
    pigObject->SetName("Pig");
    _pig = pigObject->GetComponent<PigController>();
    if (!_pig) {
        // A template of the pig's picture and body alone still gives a playable pig.
        engine::core::Log::Warning("The pig's template has no PigController; adding the pig's components.");
        if (pigObject->GetComponent<PigMovement>() == nullptr) {
            pigObject->AddComponent<PigMovement>();
        }
        if (pigObject->GetComponent<PigAnimator>() == nullptr) {
            pigObject->AddComponent<PigAnimator>();
        }
        _pig = &pigObject->AddComponent<PigController>();
    }
    _pig->Init(pigConfig, current);

    if (InGameUIManager* ui = uiManager.Get()) {
        // Through a weak reference: a button pressed while the scene goes finds no flow.
        const engine::core::WeakRef<InGameManager> self(this);
        ui->Init(isChallenge, _pig.Get(),
                 {worldConfig.number, [self] { return self ? self->CurrentLevelNumber() : 0; },
                  [self] {
                      if (self) {
                          self->ShowAdsForTimeRestore();
                      }
                  }});
        _uiConnections += ui->ReloadButtonClicked.Subscribe([this] { ReloadGame(); });
        _uiConnections += ui->ReviveButtonClicked.Subscribe([this] { ShowAdsForRevive(); });
        _uiConnections += ui->PauseButtonClicked.Subscribe([this] { FreezeGame(); });
        _uiConnections += ui->PauseDuringTransitionButtonClicked.Subscribe([this] { FreezeGame(); });
        _uiConnections += ui->PauseMenuCloseClicked.Subscribe([this] { UnfreezeGame(); });
        if (MenuWindow* rate = ui->rateUsMenu.Get()) {
            _uiConnections += rate->Opened.Subscribe([this] { FreezeGame(); });
            _uiConnections += rate->Closed.Subscribe([this] { UnfreezeGame(); });
        }
    }

    // With level 3 current this prepares 2, 3 and 4; numbers off either end find no level and are
    // skipped.
    PreloadLevel(_currentLevelNumber - 1);
    PreloadLevel(_currentLevelNumber);
    PreloadLevel(_currentLevelNumber + 1);
    if (_currentLevelNumber >= 2) {
        // Its enemies move but cannot hurt.
        if (Level* previous = LevelAt(_currentLevelNumber - 1)) {
            previous->StartLevel();
            previous->StopLevel();
        }
    }
    // This is the view of a fixed camera. When the config follows the player, SetUpCamera replaces
    // the position during StartLevel.
    if (engine::render::Camera* camera = _mainCamera.Get()) {
        camera->GetTransform().SetPosition(current->GetTransform().Position() + Vector3(0, 0, -1));
    }
    StartLevel();
    return true;
}

// Holds the game frozen behind the lesson's window until the click. The window closes before
// UnfreezeGame, which gives up while a freezing menu is open.
engine::async::Routine InGameManager::FirstLevelTutorial() {
    InGameUIManager* ui = uiManager.Get();
    MenuWindow* window = ui != nullptr ? ui->firstLevelTutorial.Get() : nullptr;
    if (window == nullptr) {
        co_return;
    }
    window->Open();
    FreezeGame();
    // Lives in the coroutine's frame, so the references both lambdas hold stay valid during the
    // wait. The connection is declared after it and is therefore destroyed first.
    bool clicked = false;
    engine::core::ScopedConnection click =
        ui->FirstLevelTutorialClicked.Subscribe([&clicked] { clicked = true; });
    co_await engine::async::WaitUntil([&clicked] { return clicked; });
    window->Close();
    UnfreezeGame();
    // Saved only after the click, so a scene left earlier shows the lesson again next time.
    Saves().SetFirstLevelTutorialPassed(true);
}

void InGameManager::PreloadLevel(int number) {
    if (Level* level = LevelAt(number)) {
        level->GetGameObject().SetActive(true);
        level->PreloadLevel();
    }
}

// Run at each level start. A camera without a CameraFollow is left where it stands.
void InGameManager::SetUpCamera() {
    engine::render::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) {
        return;
    }
    auto* follow = camera->GetComponent<CameraFollow>();
    if (follow == nullptr) {
        return;
    }
    const CameraConfig& config = CurrentLevelConfig().cameraConfig;
    // With following off, the camera keeps the place that SetUpScene or the transition's move gave
    // it.
    if (!config.followPlayer) {
        follow->SetEnabled(false);
        return;
    }
    follow->SetEnabled(true);
    // Each corner serves two walls: the lower left one is both left and low, the upper right one
    // both right and high.
    follow->leftWall = follow->lowWall = config.borderLeftBottomCorner;
    follow->rightWall = follow->highWall = config.borderRightUpperCorner;
    follow->player = &_pig->GetGameObject();
    follow->Init();
    camera->GetTransform().SetPosition(
        follow->GetInitialPosition(config.borderLeftBottomCorner, _pig->GetTransform().Position().y));
}

// Runs at each level start, and the pig is normally the same one as before. Dropping the old
// connections first keeps one handler per event, so a single death cannot start two Death
// routines.
void InGameManager::SubscribePig() {
    _pigConnections.DisconnectAll();
    PigController* pig = _pig.Get();
    if (pig == nullptr) {
        return;
    }
    _pigConnections += pig->PickedUpKey.Subscribe([this] {
        // Remembered beside the passage itself because OnTimerExpired tells the time-expired
        // window whether the exit was open.
        _exitOpen = true;
        if (Level* level = CurrentLevel()) {
            level->OpenNextLevelPassage();
        }
    });
    _pigConnections += pig->DroppedKey.Subscribe([this] {
        _exitOpen = false;
        if (Level* level = CurrentLevel()) {
            level->CloseNextLevelPassage();
        }
    });
    _pigConnections += pig->Died.Subscribe([this](DeathSource source) { StartRoutine(Death(source)); });
}

// Begins play on the current level, at scene start and after each transition. The whole level is
// wired up even when no try is left; it then stands frozen until OnShopClosed finds one. The flags
// of the previous level are cleared here, so limited stars do not carry over.
void InGameManager::StartLevel() {
    SetUpCamera();
    SubscribePig();
    SetPigControl(true);
    _starsLimited = false;
    _timeExpired = false;
    _exitOpen = false;
    Level* level = CurrentLevel();
    level->StartLevel();
    InGameUIManager* ui = uiManager.Get();
    if (::LevelTimer* timer = _levelTimer.Get()) {
        timer->Init(CurrentLevelConfig(), ui != nullptr ? ui->levelTimer.Get() : nullptr,
                    ui != nullptr ? ui->timerStarsController.Get() : nullptr);
        _expiredConnection = timer->Expired.Subscribe([this] { OnTimerExpired(); });
    }
    _nextLevelConnection = level->NextLevel.Subscribe([this] { OnNextLevel(); });
    // Set by CalculateStars on a first pass, which moves straight on. The rating window thus opens
    // on the next level and not in the middle of the transition.
    if (_openRateAtStart) {
        OpenRateUs();
        _openRateAtStart = false;
    }
    TriesManager* tries = TriesManager::I();
    // Without a tries manager play is free. A noConsumeTry level still needs a try to be available
    // but does not use it up.
    if (tries == nullptr || tries->TryAvailable()) {
        if (tries != nullptr && !CurrentLevelConfig().noConsumeTry) {
            tries->ConsumeTry();
        }
        UnfreezeGame();
        StartedNewLevel.Raise();
        return;
    }
    FreezeGame();
    if (ui != nullptr && ui->noTriesLeftUI) {
        ui->noTriesLeftUI->Open();
    }
    // Closing the shop is the moment to look again for a try, so the flow listens for it only
    // while it lacks one.
    if (ui != nullptr && ui->shopUI) {
        _shopClosedConnection = ui->shopUI->Closed.Subscribe([this] { OnShopClosed(); });
    }
}

// Stays subscribed when the shop closes without a try, so the player can go back as often as
// needed. The first try found ends the subscription, is consumed and lets the waiting level run.
void InGameManager::OnShopClosed() {
    TriesManager* tries = TriesManager::I();
    if (tries == nullptr || !tries->TryAvailable()) {
        return;
    }
    _shopClosedConnection.Disconnect();
    if (InGameUIManager* ui = uiManager.Get(); ui != nullptr && ui->noTriesLeftUI) {
        ui->noTriesLeftUI->CloseInstantly();
    }
    tries->ConsumeTry();
    UnfreezeGame();
}

// Takes back the timer and exit wiring of StartLevel. The pig's connections stay until
// MoveToNextLevel drops them.
void InGameManager::StopLevel() {
    if (Level* level = CurrentLevel()) {
        level->StopLevel();
    }
    SetPigControl(false);
    if (::LevelTimer* timer = _levelTimer.Get()) {
        timer->Stop();
    }
    _expiredConnection.Disconnect();
    _nextLevelConnection.Disconnect();
}

// Switches the pig's place in the grid, the UI input, the physics body and the controller
// together. It can run twice in a row with the same value, as when Death and then Revive both take
// control away.
void InGameManager::SetPigControl(bool value) {
    PigController* pig = _pig.Get();
    if (pig == nullptr) {
        return;
    }
    if (PositionInGridController* position = pig->GetPositionController()) {
        if (value) {
            position->AddSelfToGrid();
        } else {
            // Movement is halted while the pig is still in the grid, before its entry is removed.
            if (PigMovement* movement = pig->GetMovement()) {
                movement->StopMovement();
            }
            position->RemoveSelfFromGrid();
        }
    }
    if (InGameUIManager* ui = uiManager.Get()) {
        ui->SetInputActive(value);
    }
    if (auto* body = pig->GetComponent<engine::physics::Rigidbody2D>()) {
        body->SetSimulated(value);
    }
    pig->SetEnabled(value);
}

// Freezes are not counted: two calls are undone by a single UnfreezeGame, provided no freezing
// menu is open by then.
void InGameManager::FreezeGame() {
    engine::core::Time::SetTimeScale(0.0f);
    if (InGameUIManager* ui = uiManager.Get()) {
        ui->SetInputActive(false);
    }
}

// Does nothing while a freezing menu is still open, so closing one window above another keeps the
// game still. Callers therefore close their own window first.
void InGameManager::UnfreezeGame() {
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr && ui->FreezeMenuOpened()) {
        return;
    }
    engine::core::Time::SetTimeScale(1.0f);
    if (ui != nullptr) {
        ui->SetInputActive(true);
    }
}

void InGameManager::ReloadGame() {
    // Raised before the scene is replaced, while its observers still exist to hear it. The number
    // stored below is what SetUpScene reads after the reload.
    ReloadClicked.Raise();
    if (CommonManagers::SceneManager* scenes = Scenes()) {
        scenes->loadedLevel = _currentLevelNumber;
        scenes->ReloadScene();
    }
}

void InGameManager::OnNextLevel() {
    // Raised before the pass is rated, so listeners hear this ahead of PassedLevel and the star
    // events.
    WentToNextLevel.Raise();
    StartRoutine(PassLevel());
}

// The outermost step of a pass: a missing save manager, a missing timer or a record index out of
// range surfaces here as a logged error.
engine::async::Routine InGameManager::PassLevel() {
    try {
        co_await ProcessPassedLevel();
    } catch (const std::exception& error) {
        engine::core::Log::Error(std::string("Passing the level failed: ") + error.what());
    }
}

// A pass ends in one of three ways. A challenge, or a level that already had stars, opens the
// passed window and waits for the button. A first pass moves on by itself, and after the last
// level it shows the coming-soon screen instead. StopLevel runs first so that the timer stands
// still for the rating.
engine::async::Task<> InGameManager::ProcessPassedLevel() {
    StopLevel();
    // Only the normal row opens levels by passing them; a challenge is earned with three stars in
    // CalculateStars.
    if (!isChallenge) {
        co_await OpenNextLevel();
    }
    const int world = worldConfig.number;
    const int number = _currentLevelNumber;
    // A copy taken before CalculateStars stores anything, so stars found in it below mean an
    // earlier pass.
    const LevelSave record = co_await Saves().GetLevelSave(world, number);
    const bool last = number >= static_cast<int>(levelConfigs.size());
    InGameUIManager* ui = uiManager.Get();
    LevelPassedUIController* passed = ui != nullptr ? ui->levelPassedUI.Get() : nullptr;
    auto openPassedWindow = [this, passed](bool continueActive) {
        if (passed == nullptr) {
            return;
        }
        passed->Open();
        passed->SetContinueButtonActive(continueActive);
        _continueConnection = passed->ContinueClicked.Subscribe([this] { MoveToNextLevel(); });
    };
    if (isChallenge) {
        co_await CalculateStars();
        bool continueActive = false;
        if (!last) {
            const LevelSave next = co_await Saves().GetLevelSave(world, number + 1);
            // The button leads on only if the next challenge has already been earned.
            continueActive = next.challangeAvailable;
        }
        openPassedWindow(continueActive);
        co_return;
    }
    if (record.normalStars > 0) {
        co_await CalculateStars();
        openPassedWindow(!last);
        co_return;
    }
    const int stars = co_await CalculateStars();
    if (!last) {
        MoveToNextLevel();
        co_return;
    }
    if (PigController* pig = _pig.Get()) {
        pig->SetEnabled(false);
    }
    if (ui != nullptr) {
        // The record was read before this pass's stars were stored; a first pass always stores them.
        ui->ShowComingSoonScreen(true, stars).Forget();
    }
}

// Rates the pass by the time left, stores the result only when it beats the saved one, plays the
// matching effects and returns the stars. PassedLevel goes out before the saves are awaited, so
// its listeners cannot count on the new record.
engine::async::Task<int> InGameManager::CalculateStars() {
    ::LevelTimer* timer = _levelTimer.Get();
    if (timer == nullptr) {
        throw std::logic_error("No level timer to rate the pass");
    }
    const int stars = StarsFor(CurrentLevelConfig(), timer->TimeLeft(), _starsLimited);
    _lastStars = stars;
    ++_levelsPassed;
    PassedLevel.Raise(stars);

    const int world = worldConfig.number;
    const int number = _currentLevelNumber;
    std::shared_ptr<std::vector<WorldSave>> worlds = co_await Saves().GetWorldSaves();
    // Worlds and levels count from 1 but records from 0: world 2, level 3 is entry [1][2]. An
    // index out of range throws and ends the pass in PassLevel's log.
    LevelSave& record =
        worlds->at(static_cast<size_t>(world - 1)).levelSaves.at(static_cast<size_t>(number - 1));
    // Both values are copied before the setters below run, since the comparisons further down need
    // the state before this pass.
    const int old = isChallenge ? record.challangeStars : record.normalStars;
    const bool challangeAvailable = record.challangeAvailable;
    bool improved = false;
    // Only the gain is added to the received stars: going from 1 to 3 adds 2, and an equal or
    // worse repeat adds and stores nothing.
    if (stars > old) {
        improved = true;
        if (CommonManagers::SceneManager* scenes = Scenes()) {
            (isChallenge ? scenes->challangeStarsReceived : scenes->normalStarsReceived) += stars - old;
        }
        if (isChallenge) {
            Saves().SetChallangeLevelStars(world - 1, number - 1, stars);
        } else {
            Saves().SetNormalLevelStars(world - 1, number - 1, stars);
        }
    }
    // Three stars on a normal level open the challenge of that same level, not of the next one.
    if (stars == 3 && !isChallenge && !challangeAvailable) {
        Saves().SetChallangeLevelAvailable(world - 1, number - 1, true);
    }
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr && ui->levelPassedUI) {
        ui->levelPassedUI->SetStars(stars, isChallenge);
    }
    // A challenge is handled as an improvement even on its first pass. Only a first normal pass
    // plays the star animation; a repeat without gain raises neither event.
    if (old > 0 || isChallenge) {
        if (stars > old) {
            if (ui != nullptr) {
                ui->PlayConfetti();
            }
            ImprovedStars.Raise(stars);
        }
    } else {
        if (ui != nullptr && ui->starsAnimator) {
            ui->starsAnimator->Play(stars, number);
        }
        PassedStarsFirstTime.Raise(stars);
    }

    const bool rated = SaveManager::I() != nullptr && Saves().GetPreferences().rated;
    if (improved && !rated && stars == 3 && !worlds->empty()) {
        int threeStarLevels = 0;
        for (const LevelSave& level : worlds->front().levelSaves) {
            threeStarLevels += (isChallenge ? level.challangeStars : level.normalStars) == 3 ? 1 : 0;
        }
        if (isChallenge) {
            if (threeStarLevels == 5 || threeStarLevels == 10) {
                OpenRateUs();
            }
        } else if (threeStarLevels == 5) {
            // A repeated level stops at the passed window, so the rating window can open now. A
            // first pass moves on at once, so the request waits for StartLevel.
            if (old > 0) {
                OpenRateUs();
            } else {
                _openRateAtStart = true;
            }
        }
    }
    co_return stars;
}

void InGameManager::OpenRateUs() {
    if (InGameUIManager* ui = uiManager.Get(); ui != nullptr && ui->rateUsMenu) {
        ui->rateUsMenu->Open();
    }
}

// Only marks the next level as available in the saves; MoveToNextLevel does the moving. An already
// open level is left untouched.
engine::async::Task<> InGameManager::OpenNextLevel() {
    const int world = worldConfig.number;
    const int number = _currentLevelNumber;
    if (static_cast<int>(worldConfig.levelConfigs.size()) >= number + 1) {
        std::shared_ptr<std::vector<WorldSave>> worlds = co_await Saves().GetWorldSaves();
        const auto& levels = worlds->at(static_cast<size_t>(world - 1)).levelSaves;
        // The 1-based number of this level is the 0-based index of the next: after level 3, index
        // 3 holds level 4.
        if (static_cast<size_t>(number) < levels.size() &&
            !levels[static_cast<size_t>(number)].normalAvailable) {
            Saves().SetNormalLevelAvailable(world - 1, number, true);
            // Written only while it is 0, so when several levels open one after another it keeps
            // the first of them.
            if (CommonManagers::SceneManager* scenes = Scenes();
                scenes != nullptr && scenes->openedLevelStart == 0) {
                scenes->openedLevelStart = number + 1;
            }
        }
        co_return;
    }
    // The last level opens the next world, whose record sits at index `world`. Comparing world + 1
    // with the record count here would leave the last configured world closed for ever.
    std::shared_ptr<std::vector<WorldSave>> worlds = co_await Saves().GetWorldSaves();
    // With 2 world records, passing the end of world 2 gives index 2, which equals the size, so
    // there is nothing to open.
    if (static_cast<size_t>(world) >= worlds->size()) {
        co_return;
    }
    worlds = co_await Saves().GetWorldSaves();
    const auto& next = worlds->at(static_cast<size_t>(world)).levelSaves;
    if (!next.empty() && !next.front().normalAvailable) {
        Saves().SetNormalLevelAvailable(world, 0, true);
    }
}

// Called by the continue button or directly after a first pass. It closes the window, unfreezes,
// places the pig at the exit, switches to the next level and leaves the rest to LevelTransition.
void InGameManager::MoveToNextLevel() {
    _continueConnection.Disconnect();
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr && ui->levelPassedUI) {
        ui->levelPassedUI->Close();
    }
    UnfreezeGame();
    PigController* pig = _pig.Get();
    Level* passed = CurrentLevel();
    // Checked before anything advances, so without a next level the number, the pig and its key
    // stay as they are.
    if (pig == nullptr || passed == nullptr || LevelAt(_currentLevelNumber + 1) == nullptr) {
        return;
    }
    if (GridManager* grid = passed->GetGridManager()) {
        // Tiles count from 0, so on a grid 10 wide with the passage at y = 4 the exit is tile {9,
        // 4}. The pig's z is kept.
        const auto exit = grid->GetTileCenter({grid->GridSize().x - 1, grid->PassagePositionY()});
        pig->GetTransform().SetPosition({exit.x, exit.y, pig->GetTransform().Position().z});
    }
    // With the handlers gone first, a DroppedKey raised while the key is taken could not shut the
    // passage. LevelTransition shuts it later.
    _pigConnections.DisconnectAll();
    pig->ConsumeKey();
    // From here on the number means the level ahead, and the one just left is number - 1, which is
    // how LevelTransition counts back.
    ++_currentLevelNumber;
    _currentLevel = LevelAt(_currentLevelNumber);
    pig->Init(CurrentLevelConfig().pigConfig, CurrentLevel());
    // The level being entered was prepared one step earlier: on the way to 3, this readies 4.
    PreloadLevel(_currentLevelNumber + 1);
    StartRoutine(LevelTransition());
}

// Moves the camera to the next level while the pig is out of control, then sets the pig on its
// spawn tile, tidies up the levels behind and calls StartLevel, which hands control back.
engine::async::Routine InGameManager::LevelTransition() {
    _inTransition = true;
    engine::render::Camera* camera = _mainCamera.Get();
    auto* follow = camera != nullptr ? camera->GetComponent<CameraFollow>() : nullptr;
    // Following is switched off so it cannot pull against the camera's move. SetUpCamera sets it
    // again from the new level's config.
    if (follow != nullptr) {
        follow->SetEnabled(false);
    }
    const LevelConfig& config = CurrentLevelConfig();
    Vector3 target = CurrentLevel()->GetTransform().Position() + Vector3(0, 0, -1);
    // A following camera heads for a start position worked out by the same method SetUpCamera
    // uses, here from the pig's height at the exit.
    if (config.cameraConfig.followPlayer && follow != nullptr && _pig) {
        target = follow->GetInitialPosition(config.cameraConfig.borderLeftBottomCorner,
                                            _pig->GetTransform().Position().y);
    }
    // Also takes back the input that UnfreezeGame turned on in MoveToNextLevel.
    SetPigControl(false);
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr) {
        if (ui->infoPanelsWindow) {
            ui->infoPanelsWindow->Close();
        }
        if (ui->openPauseMenuDuringTransitionButton) {
            ui->openPauseMenuDuringTransitionButton->Open();
        }
        if (ui->pauseMenuUI) {
            // The transition's pause button mirrors the pause menu: it goes away while the menu is
            // open and returns when the menu closes.
            _pauseSetOpenedConnection = ui->pauseMenuUI->WasSetOpened.Subscribe([ui](bool opened) {
                if (ui->openPauseMenuDuringTransitionButton) {
                    ui->openPauseMenuDuringTransitionButton->SetOpened(!opened);
                }
                if (ui->infoPanelsWindow) {
                    ui->infoPanelsWindow->CloseInstantly();
                }
            });
        }
    }
    if (_pig && _pig->GetAnimator() != nullptr) {
        _pig->GetAnimator()->SetLevelTransition(true);
    }
    if (camera != nullptr) {
        engine::tween::Tween move =
            engine::tween::Tweener::Move(camera->GetTransform(), target, levelTransitionTime)
                .SetEase(engine::tween::Ease::InOutCubic);
        co_await move.AsTask();
    } else {
        co_await engine::async::WaitForSeconds(levelTransitionTime);
    }
    _inTransition = false;
    // Looked up again because the pig may have been destroyed during the wait.
    PigController* pig = _pig.Get();
    if (pig == nullptr) {
        co_return;
    }
    if (pig->GetAnimator() != nullptr) {
        pig->GetAnimator()->SetLevelTransition(false);
    }
    if (GridManager* grid = CurrentLevel()->GetGridManager()) {
        const auto spawn = grid->GetTileCenter(config.pigConfig.spawnConfig.position);
        pig->GetTransform().SetPosition({spawn.x, spawn.y, pig->GetTransform().Position().z});
    }
    // The passage stays open for the whole transition and is closed once the pig stands on its new
    // level.
    if (Level* left = LevelAt(_currentLevelNumber - 1)) {
        left->CloseNextLevelPassage();
    }
    try {
        // Arriving at level 3 unloads level 1 and keeps level 2 loaded.
        if (Level* twoBack = LevelAt(_currentLevelNumber - 2)) {
            twoBack->UnloadLevel();
        }
    } catch (const std::exception&) {
        // Nothing behind to unload is as good as unloaded.
    }
    // Disconnected before the button closes, so the pause menu cannot bring it back during normal
    // play.
    _pauseSetOpenedConnection.Disconnect();
    if (ui != nullptr) {
        if (ui->openPauseMenuDuringTransitionButton) {
            ui->openPauseMenuDuringTransitionButton->Close();
        }
        if (ui->infoPanelsWindow) {
            ui->infoPanelsWindow->Open();
        }
    }
    StartLevel();
}

void InGameManager::OnTimerExpired() {
    _timeExpired = true;
    FreezeGame();
    if (InGameUIManager* ui = uiManager.Get(); ui != nullptr && ui->timeExpiredUI) {
        // The cause is set before the window opens: it depends on whether the pig had the exit
        // open when time ran out.
        ui->timeExpiredUI->ShowCause(_exitOpen);
        ui->timeExpiredUI->Open();
    }
}

// Gives the level more time at the price of the third star. The window closes and the timer is
// refilled before the game runs again.
void InGameManager::ShowAdsForTimeRestore() {
    FreezeGame();
    AddTimeClicked.Raise();
    // StarsFor reads this flag when the level is passed; the timer is told separately below.
    _starsLimited = true;
    ::LevelTimer* timer = _levelTimer.Get();
    if (timer != nullptr) {
        timer->LimitStars();
    }
    if (InGameUIManager* ui = uiManager.Get(); ui != nullptr && ui->timeExpiredUI) {
        ui->timeExpiredUI->Close();
    }
    if (timer != nullptr) {
        timer->RestoreTime();
        timer->Resume();
    }
    _timeExpired = false;
    UnfreezeGame();
}

// Stops the timer and the pig but not the level, whose exit and timer connections stay in place so
// that Revive can carry on from here.
engine::async::Routine InGameManager::Death(DeathSource source) {
    if (::LevelTimer* timer = _levelTimer.Get()) {
        timer->Stop();
    }
    SetPigControl(false);
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr) {
        ui->SetInfoPanelsActive(false);
    }
    // The wait is shortened by the fade: with a deathTime of 2 and a uiFadeTime of 0.5, the screen
    // is called up after 1.5 seconds.
    co_await engine::async::WaitForSeconds(PigController::deathTime - UIConfig::I().uiFadeTime);
    // Fetched anew, as the UI may have gone during the wait.
    if (InGameUIManager* shown = uiManager.Get()) {
        shown->ShowDeathScreen(true, source);
    }
}

// Outside tutorial scenes the game freezes first; Revive lifts the freeze itself.
void InGameManager::ShowAdsForRevive() {
    if (!ActiveSceneIsTutorial()) {
        FreezeGame();
    }
    StartRoutine(Revive());
}

// Brings the pig back on the same level with the stars limited. The death screen and the pause
// menu close before UnfreezeGame, and control returns only after reviveTime.
engine::async::Routine InGameManager::Revive() {
    ReviveClicked.Raise();
    _starsLimited = true;
    if (::LevelTimer* timer = _levelTimer.Get()) {
        timer->LimitStars();
    }
    PigController* pig = _pig.Get();
    if (pig == nullptr) {
        co_return;
    }
    pig->AddHP(1);
    pig->Revive();
    InGameUIManager* ui = uiManager.Get();
    if (ui != nullptr) {
        ui->ShowDeathScreen(false, DeathSource::Bomb);
        if (ui->pauseMenuUI) {
            ui->pauseMenuUI->Close();
        }
    }
    UnfreezeGame();
    // UnfreezeGame has just turned input on again, so control is taken away once more for the
    // length of the revive.
    SetPigControl(false);
    co_await engine::async::WaitForSeconds(PigController::reviveTime);
    SetPigControl(true);
    // Death stopped the timer. It resumes only when the pig can move again, so the revive itself
    // costs no time.
    if (::LevelTimer* timer = _levelTimer.Get()) {
        timer->Resume();
    }
}
