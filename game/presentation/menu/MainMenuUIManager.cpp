/*
 * Runs the main menu: a start-up coroutine prepares the windows, wires their events, works out
 * which worlds are locked from the saves and shows the starting world. After that, arrow buttons,
 * swipes and keys lead to one transition coroutine, which refreshes the locks, hides the common
 * windows, swaps the plate and shows them again. The events of the shop, the settings, the level
 * window and the no-tries window hand the two top bars back and forth. The current world, the lock
 * list and the transition flag are the state these paths share, so the locks must be refreshed
 * before anything asks whether a plate is open.
 */
#include "game/presentation/menu/MainMenuUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeDetector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldPlateController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/SaveManager.h"

#include <algorithm>

using engine::input::Input;
using engine::input::KeyCode;
using engine::input::SwipeDirection;

namespace {

// A reference that was not set is skipped, so a menu built with only some of its buttons still
// starts. The connection goes into the given list with the others.
template <class W> void Subscribe(engine::core::ConnectionList& list, engine::ui::Button* button, W handler) {
    if (button != nullptr) {
        list += button->onClick.Subscribe(std::move(handler));
    }
}

// Null when there is no global manager yet, so callers must test the result.
CommonManagers::SceneManager* Scenes() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->SceneManager() : nullptr;
}

} // namespace

void MainMenuUIManager::Awake() {
    // Tests build the menu without a scene start of its own.
    _instance = this;
}

void MainMenuUIManager::Start() {
    StartRoutine(SceneStart());
}

// Clears the shared pointer only while it still names this menu; a newer menu that has already
// registered itself keeps its place.
void MainMenuUIManager::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Only normal stars count here, not challenge stars. A world with no save entry, or with no levels
// in it, counts as not passed.
bool MainMenuUIManager::LastLevelPassed(const std::vector<WorldSave>& saves, size_t world) {
    return world < saves.size() && !saves[world].levelSaves.empty() &&
           saves[world].levelSaves.back().normalStars > 0;
}

// An index outside the list reads as open, which also means that every plate reads as open until
// RefreshLocks has run once.
bool MainMenuUIManager::PlateLocked(size_t index) const {
    return index < _locked.size() && _locked[index];
}

void MainMenuUIManager::RefreshLocks(const std::vector<WorldSave>& saves) {
    _worldSaveCount = saves.size();
    _world1LastLevelPassed = LastLevelPassed(saves, 0);
    // A world opens with the last level of the one before it; the coming-soon plate follows the last
    // configured world. With one world this is the first world's last level, as it always was.
    _locked.assign(worldPlates.size(), false);
    // Plate 0 is left out and so stays open. With three plates, plate 1 looks at the last level of
    // save 0 and plate 2 at that of save 1; a missing save leaves the plate after it locked.
    for (size_t i = 1; i < worldPlates.size(); ++i) {
        _locked[i] = !LastLevelPassed(saves, i - 1);
    }
}

// The answer is passed on as the exceptTries argument of SetCommonUIActive, so that the top bar is
// kept closed on a locked world while the other windows open.
bool MainMenuUIManager::ExceptTries(int world) const {
    return world >= 0 && PlateLocked(static_cast<size_t>(world));
}

engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> MainMenuUIManager::WorldSaves() {
    if (SaveManager* save = SaveManager::I()) {
        co_return co_await save->GetWorldSaves();
    }
    // Without a save manager the callers still get a list they can dereference. Being empty, it
    // makes RefreshLocks lock each plate but the first.
    co_return std::make_shared<std::vector<WorldSave>>();
}

// Gate for swipes and for the world keys: false while the settings, the shop, a world menu or a
// tutorial card is open.
bool MainMenuUIManager::ShowingMainScreen() const {
    if ((settingsUI && settingsUI->IsOpened()) || (shopUI && shopUI->IsOpened())) {
        return false;
    }
    if (OpenWorldMenu() != nullptr) {
        return false;
    }
    return std::none_of(tutorials.begin(), tutorials.end(),
                        [](const Ref<TutorialWindow>& tutorial) { return tutorial && tutorial->IsOpened(); });
}

WorldUIManager* MainMenuUIManager::OpenWorldMenu() const {
    for (const auto& menu : worldMenus) {
        if (menu && menu->IsOpened()) {
            return menu.Get();
        }
    }
    return nullptr;
}

// The named windows come after the hideable list, so one that is in both is given its own start
// value last. These values fit world 0: no previous arrow, but a next arrow and a play button.
void MainMenuUIManager::InitCommonUI() {
    for (const auto& window : hideableElements) {
        if (window) {
            window->Init(false);
        }
    }
    for (const auto& plate : worldPlates) {
        if (plate) {
            plate->Init(false);
        }
    }
    if (playButtonObject) {
        playButtonObject->Init(true);
    }
    if (previousWorldButtonObject) {
        previousWorldButtonObject->Init(false);
    }
    if (nextWorldButtonObject) {
        nextWorldButtonObject->Init(true);
    }
    if (topUI) {
        topUI->Init(true);
    }
}

// Without exceptTries the top bar changes only if it is in the hideable list. With it, the bar is
// set at once to the opposite of the others: (true, true) opens the rest and closes the bar, as on
// a locked world, while (false, true) closes the rest and opens the bar, as under the shop.
void MainMenuUIManager::SetCommonUIActive(bool value, bool exceptTries) {
    MenuWindow* top = topUI.Get();
    for (const auto& window : hideableElements) {
        if (window && !(exceptTries && window.Get() == top)) {
            window->SetOpened(value);
        }
    }
    if (exceptTries && top != nullptr) {
        top->SetOpenedInstantly(!value);
    }
    // The loop above may just have opened the settings button, which has to stay closed as long as
    // the level window is open.
    if (value && playLevelUI && playLevelUI->IsOpened() && openSettingsButton) {
        openSettingsButton->Close();
    }
}

engine::async::Routine MainMenuUIManager::SceneStart() {
    // The configurations read below belong to the global manager, so nothing can be set up before
    // it is ready.
    co_await engine::async::WaitUntil([] { return GlobalManager::Initialized(); });
    _instance = this;
    InitCommonUI();

    GlobalManager* global = GlobalManager::Instance();
    // This is a reference, and playLevelUI is given a pointer to the same list. The list must stay
    // in place for as long as the menu uses it.
    const std::vector<WorldConfig>& configs = global->commonConfigs.worldConfigs;
    std::shared_ptr<std::vector<WorldSave>> saves = co_await WorldSaves();
    if (playLevelUI) {
        playLevelUI->worldConfigs = &configs;
    }

    int total = 0;
    int stars = 0;
    for (size_t i = 0; i < configs.size() && i < worldMenus.size(); ++i) {
        WorldUIManager* menu = worldMenus[i].Get();
        if (menu == nullptr) {
            continue;
        }
        // Must run before the star counts of the menu are read below. A configured world without a
        // save entry gets null for its save.
        menu->Init(&configs[i], i < saves->size() ? &(*saves)[i] : nullptr, playLevelUI.Get());
        if (i < worldPlates.size() && worldPlates[i]) {
            worldPlates[i]->SetLocalProgress(menu->starsNormal, menu->starsChallange, menu->max);
        }
        // Each level star can be earned twice, as a normal and as a challenge one. A world with a
        // max of 30, 20 normal and 5 challenge stars adds 60 to the total and 25 to the stars.
        total += 2 * menu->max;
        stars += menu->starsNormal + menu->starsChallange;
    }
    for (const auto& menu : worldMenus) {
        if (menu) {
            _connections += menu->Opened.Subscribe([this] {
                if (worldMenusTopUI) {
                    worldMenusTopUI->Open();
                }
            });
            _connections += menu->Closed.Subscribe([this] {
                if (worldMenusTopUI) {
                    worldMenusTopUI->Close();
                }
            });
        }
    }
    RefreshLocks(*saves);
    // A loop of its own, because the global progress needs the sums over all the worlds, which are
    // complete only after the loop over the configurations.
    for (size_t i = 0; i < worldPlates.size(); ++i) {
        if (WorldPlateController* plate = worldPlates[i].Get()) {
            plate->SetGlobalProgress(stars, total);
            plate->SetLocked(PlateLocked(i));
            plate->SetComingSoon(i + 1 == worldPlates.size());
        }
    }
    // A menu beyond the configured worlds has neither a configuration nor a save, so it is
    // initialised with null for both.
    if (!worldMenus.empty() && worldMenus.back() && worldMenus.size() > configs.size()) {
        worldMenus.back()->Init(nullptr, nullptr, playLevelUI.Get());
    }

    if (TopUIManager* bar = worldMenusTopUI.Get()) {
        bar->Init(false);
        Subscribe(_connections, bar->openShopButton.Get(), [this] {
            if (shopUI) {
                shopUI->Open();
            }
        });
    }
    // These handlers read currentWorld when clicked, not when subscribed. A step past either end
    // is dropped by AnimateWorldTransition.
    Subscribe(_connections, playButton.Get(), [this] { OpenCurrentWorld(); });
    Subscribe(_connections, nextWorldButton.Get(), [this] { AnimateWorldTransition(currentWorld + 1); });
    Subscribe(_connections, previousWorldButton.Get(), [this] { AnimateWorldTransition(currentWorld - 1); });
    if (MenuWindowButton* settingsButton = openSettingsButton.Get()) {
        settingsButton->Init(true);
        Subscribe(_connections, settingsButton->Button(), [this] {
            if (settingsUI) {
                settingsUI->Open();
            }
        });
    }
    if (SettingsUIManager* settings = settingsUI.Get()) {
        _connections += settings->Opened.Subscribe([this] { SetCommonUIActive(false); });
        _connections += settings->Closed.Subscribe([this] { OnSettingsClosed(); });
    }

    if (TopUIManager* bar = topUI.Get()) {
        bar->Init(false);
        Subscribe(_connections, bar->openShopButton.Get(), [this] {
            if (shopUI) {
                shopUI->Open();
            }
        });
    }
    if (SettingsUIManager* settings = settingsUI.Get()) {
        settings->Init();
    }
    if (ShopMenuUIController* shop = shopUI.Get()) {
        shop->Init(topUI.Get());
        _connections += shop->Opened.Subscribe([this] { OnShopOpened(); });
        // Closing needs a coroutine, since part of the work must wait until the fade time has
        // passed; opening is handled at once.
        _connections += shop->Closed.Subscribe([this] { StartRoutine(ShopClosed()); });
    }

    if (PlayLevelUIController* level = playLevelUI.Get()) {
        level->Init(false);
        _connections += level->Opened.Subscribe([this] {
            if (openSettingsButton) {
                openSettingsButton->Close();
            }
            if (worldMenusTopUI) {
                worldMenusTopUI->Close();
            }
        });
        // Also brings back the settings button after the menu tutorial, whose cards never reopen
        // it themselves.
        _connections += level->Closed.Subscribe([this] {
            if (openSettingsButton) {
                openSettingsButton->Open();
            }
            if (worldMenusTopUI) {
                worldMenusTopUI->Open();
            }
        });
        _connections += level->NoTriedLeft.Subscribe([this] {
            if (noTriesLeftUI) {
                noTriesLeftUI->Open();
            }
        });
    }

    if (NoTriesLeftUIController* noTries = noTriesLeftUI.Get()) {
        noTries->Init(false);
        // The bar is closed at once first, so that Open starts from the closed state even if the
        // bar was showing already.
        _connections += noTries->Opened.Subscribe([this] {
            if (topUI) {
                topUI->CloseInstantly();
                topUI->Open();
            }
        });
        _connections += noTries->Closed.Subscribe([this] { StartRoutine(NoTriesClosed()); });
        Subscribe(_connections, noTries->restoreTryButton.Get(), [this] {
            if (shopUI) {
                shopUI->Open();
            }
        });
        Subscribe(_connections, noTries->toMainMenuButton.Get(), [this] {
            if (noTriesLeftUI) {
                noTriesLeftUI->Close();
            }
        });
    }

    if (RateUsMenu* rate = rateUsMenu.Get()) {
        rate->Init(false);
        _connections += rate->RateClicked.Subscribe([this] {
            if (settingsUI) {
                settingsUI->Rate(true);
            }
        });
    }

    for (const auto& tutorial : tutorials) {
        if (tutorial) {
            tutorial->Init(false);
        }
    }
    // Has to come before SetCurrentWorld, which then corrects the arrows and the play button for
    // the world that is shown.
    SetCommonUIActive(true);

    CommonManagers::SceneManager* scenes = Scenes();
    const int menus = static_cast<int>(worldMenus.size());
    // The test for no menus also protects the clamp below, whose upper bound would otherwise be
    // -1, less than its lower bound.
    if (scenes == nullptr || !scenes->world.has_value() || menus == 0) {
        co_await SetCurrentWorld(0);
    } else {
        // The stored world counts from 1, the lists from 0. With two menus, world 2 gives index 1,
        // and world 3 gives 2, which is clamped to 1.
        const int index = std::clamp(*scenes->world - 1, 0, menus - 1);
        co_await SetCurrentWorld(index);
        if (worldMenus[static_cast<size_t>(index)]) {
            worldMenus[static_cast<size_t>(index)]->OpenInstantly();
        }
    }

    if (scenes != nullptr && scenes->worldTransition) {
        // The furthest world the player may now enter: the one the last play opened.
        int target = 1;
        // The highest open index wins. With plates 0 to 2 open and plate 3 locked, the target is
        // 2. If only plate 0 is open the target stays 1, and the limit below brings it to 0 when
        // there is just one plate.
        for (size_t i = 1; i < worldPlates.size(); ++i) {
            if (!PlateLocked(i)) {
                target = static_cast<int>(i);
            }
        }
        WorldOpenAnimation(std::min(target, static_cast<int>(worldPlates.size()) - 1));
        // The request is used up here, so the next visit to the menu does not play the opening
        // again. The tutorial is checked only when there was no such request.
        scenes->worldTransition = false;
    } else if (SaveManager* save = SaveManager::I()) {
        std::shared_ptr<Tutorials> flags = co_await save->GetTutorials();
        if (!flags->menuTutorialPassed) {
            PlayTutorial();
        }
    }

    engine::core::Time::SetTimeScale(1.0f);
    if (engine::input::SwipeDetector* swipes = swipeDetector.Get()) {
        _connections +=
            swipes->OnSwipe.Subscribe([this](SwipeDirection swipe) { SwipeDetector_OnSwipe(swipe); });
    }
    // From here on Update handles keys. Like the swipe subscription above, this comes after the
    // starting world is set, so neither input can start a move while that world is still being
    // chosen.
    _started = true;
    // Done last, so that the loader goes only when the menu is in its final state. The task is not
    // awaited.
    if (LoaderUIController* loader = LoaderUIController::Instance()) {
        loader->TurnOff().Forget();
    }
}

void MainMenuUIManager::OnSettingsClosed() {
    SetCommonUIActive(true, ExceptTries(currentWorld));
}

// Closes the no-tries window and the close buttons of open world menus, then leaves the top bar as
// the one common window showing. Over a world menu the menu's own bar gives way to it. ShopClosed
// undoes these steps.
void MainMenuUIManager::OnShopOpened() {
    if (noTriesLeftUI) {
        noTriesLeftUI->Close();
    }
    for (const auto& menu : worldMenus) {
        if (menu && menu->IsOpened() && menu->closeButton) {
            menu->closeButton->Close();
        }
    }
    // The second argument turns the meaning round for the top bar, which opens at once while the
    // other common windows close.
    SetCommonUIActive(false, true);
    DrawTopUIAbove(true);
    TopUIManager* bar = topUI.Get();
    if (bar == nullptr) {
        return;
    }
    if (OpenWorldMenu() != nullptr) {
        if (worldMenusTopUI) {
            worldMenusTopUI->Close();
        }
        // With the level window open the bar needs no second opening; the call above has already
        // shown it.
        if (!(playLevelUI && playLevelUI->IsOpened())) {
            bar->HideShop(true);
            bar->CloseInstantly();
            bar->Open();
        }
        return;
    }
    bar->HideShop(false);
}

engine::async::Routine MainMenuUIManager::ShopClosed() {
    SetCommonUIActive(true, ExceptTries(currentWorld));
    // Read once, before the wait, so the steps up to the fade agree with each other. With the
    // level window still open, the world menu's close button and bar stay closed; the bar returns
    // when that window closes.
    const bool levelOpen = playLevelUI && playLevelUI->IsOpened();
    if (!levelOpen) {
        for (const auto& menu : worldMenus) {
            if (menu && menu->IsOpened() && menu->closeButton) {
                menu->closeButton->Open();
            }
        }
    }
    if (OpenWorldMenu() != nullptr) {
        if (topUI) {
            topUI->Close();
        }
        if (!levelOpen && worldMenusTopUI) {
            worldMenusTopUI->Open();
        }
    } else if (topUI) {
        topUI->ShowShop(false);
    }
    co_await engine::async::WaitForSeconds(UIConfig::I().uiFadeTime);
    // Asked again, because a world menu may have been opened or closed during the wait.
    if (OpenWorldMenu() != nullptr && topUI) {
        topUI->ShowShop(true);
    }
    // The bar goes back to its old drawing place only after the fade time, so it does not drop
    // behind the shop while the shop is fading.
    DrawTopUIAbove(false);
    if (topUI && !ExceptTries(currentWorld)) {
        topUI->OpenInstantly();
    }
}

engine::async::Routine MainMenuUIManager::NoTriesClosed() {
    // When the window closed because the shop was opened, the bar now serves the shop and must not
    // be closed here.
    if (shopUI && shopUI->IsOpened()) {
        co_return;
    }
    if (topUI) {
        topUI->Close();
    }
    co_await engine::async::WaitForSecondsRealtime(UIConfig::I().uiFadeTime);
    if (topUI) {
        topUI->OpenInstantly();
    }
}

void MainMenuUIManager::DrawTopUIAbove(bool value) {
    TopUIManager* bar = topUI.Get();
    // A repeated call with the same value must do nothing: a second raise would store the raised
    // position as the old one, and the bar could not return to its place.
    if (bar == nullptr || value == _topUIAbove) {
        return;
    }
    engine::core::GameObject& object = bar->GetGameObject();
    if (value) {
        _topUIIndex = object.SiblingIndex();
        // The cast gives the largest size_t, used to ask for the last place among the siblings.
        object.SetSiblingIndex(static_cast<size_t>(-1));
    } else {
        object.SetSiblingIndex(_topUIIndex);
    }
    _topUIAbove = value;
}

// A swipe to the right goes back a world and one to the left goes forward, as if the plates
// followed the finger. Swipes during a move are dropped, not queued.
void MainMenuUIManager::SwipeDetector_OnSwipe(SwipeDirection swipe) {
    if (_animatingTransition || !ShowingMainScreen()) {
        return;
    }
    if (swipe == SwipeDirection::Right && currentWorld > 0) {
        AnimateWorldTransition(currentWorld - 1);
    } else if (swipe == SwipeDirection::Left && currentWorld < static_cast<int>(worldPlates.size()) - 1) {
        AnimateWorldTransition(currentWorld + 1);
    }
}

// The one entry to a move. Callers may pass currentWorld plus or minus 1 unchecked, as an index
// without a plate is ignored here.
void MainMenuUIManager::AnimateWorldTransition(int world, bool ignorePlayButton, bool ignoreTries) {
    if (world < 0 || world >= static_cast<int>(worldPlates.size())) {
        return;
    }
    StartRoutine(Transition(world, ignorePlayButton, ignoreTries));
}

engine::async::Routine MainMenuUIManager::Transition(int world, bool ignorePlayButton, bool ignoreTries) {
    // Stays set until the last wait is over. Swipes and the play key test it, and OpenAnimation
    // waits for it to clear.
    _animatingTransition = true;
    // The direction raised is that of the world order, not of the finger: a left swipe from world
    // 0 to world 1 raises Right.
    StartedAnimatingWorldTransition.Raise(currentWorld < world ? SwipeDirection::Right
                                                               : SwipeDirection::Left);
    std::shared_ptr<std::vector<WorldSave>> saves = co_await WorldSaves();
    // Fresh locks are needed before ExceptTries is asked about the new world further down.
    RefreshLocks(*saves);
    if (backgroundAnimator) {
        // The animator counts worlds from 1, so plate 0 is sent as 1. It is told before the
        // windows close, so the background starts to change ahead of the plate.
        backgroundAnimator->SetInteger("world", world + 1);
    }
    SetCommonUIActive(false);
    co_await engine::async::WaitForSeconds(0.5);
    // The plates are swapped between the two waits, after the common windows have had half a
    // second to close.
    co_await SetCurrentWorld(world, ignorePlayButton);
    SetCommonUIActive(true, ExceptTries(world) || ignoreTries);
    co_await engine::async::WaitForSeconds(0.5);
    _animatingTransition = false;
}

engine::async::Task<> MainMenuUIManager::SetCurrentWorld(int world, bool ignorePlayButton) {
    // The read of the saves below can outlast the menu, so the weak reference is tested before any
    // member is touched again.
    engine::core::WeakRef<MainMenuUIManager> self(this);
    const int plates = static_cast<int>(worldPlates.size());
    if (currentWorld >= 0 && currentWorld < plates && worldPlates[static_cast<size_t>(currentWorld)]) {
        worldPlates[static_cast<size_t>(currentWorld)]->CloseInstantly();
    }
    currentWorld = world;
    if (world >= 0 && world < plates && worldPlates[static_cast<size_t>(world)]) {
        worldPlates[static_cast<size_t>(world)]->OpenInstantly();
    }
    if (backgroundAnimator) {
        backgroundAnimator->SetInteger("world", world + 1);
    }
    if (world >= static_cast<int>(worldMenus.size()) && topUI) {
        topUI->CloseInstantly();
    }
    if (previousWorldButtonObject) {
        // The arrows stop at the ends. With three plates, world 0 has no previous arrow, and world
        // 2 has no next one since 2 < 2 is false.
        previousWorldButtonObject->SetOpenedInstantly(world > 0);
    }
    if (nextWorldButtonObject) {
        nextWorldButtonObject->SetOpenedInstantly(world < plates - 1);
    }
    if (!ignorePlayButton) {
        // Only the world of the last menu reads the saves again here; the others use the locks
        // from the latest refresh.
        if (world == static_cast<int>(worldMenus.size()) - 1) {
            std::shared_ptr<std::vector<WorldSave>> saves = co_await WorldSaves();
            if (!self) {
                co_return;
            }
            RefreshLocks(*saves);
        }
        // A plate shows its play button once its world is open: the coming-soon plate once the last
        // world's last level has a star.
        if (playButtonObject) {
            playButtonObject->SetOpenedInstantly(!PlateLocked(static_cast<size_t>(std::max(world, 0))));
        }
    }
    // Raised last, when currentWorld, the plate, the arrows and the play button already fit the
    // new world.
    WorldChanged.Raise(world);
}

// A plate without a menu behind it does nothing.
void MainMenuUIManager::OpenCurrentWorld() {
    if (currentWorld >= 0 && currentWorld < static_cast<int>(worldMenus.size()) &&
        worldMenus[static_cast<size_t>(currentWorld)]) {
        worldMenus[static_cast<size_t>(currentWorld)]->Open();
    }
}

void MainMenuUIManager::WorldOpenAnimation(int world) {
    StartRoutine(OpenAnimation(world));
}

// Plays the opening of a new world: the plate is shown locked although its world may be open, the
// menu moves to it, the lock fades out, and then the true lock state is set.
engine::async::Routine MainMenuUIManager::OpenAnimation(int world) {
    if (playButtonObject) {
        playButtonObject->CloseInstantly();
    }
    WorldPlateController* plate = world >= 0 && world < static_cast<int>(worldPlates.size())
                                      ? worldPlates[static_cast<size_t>(world)].Get()
                                      : nullptr;
    if (plate != nullptr) {
        plate->SetLocked(true);
    }
    co_await engine::async::WaitForSeconds(UIConfig::I().uiFadeTime);
    // The two flags keep the move from touching the play button and from opening the top bar,
    // since both are opened below once the move is over.
    AnimateWorldTransition(world, true, true);
    co_await engine::async::WaitForSeconds(0.5);
    // The move's own wait lets the plate appear before the top bar and the play button come back.
    co_await engine::async::WaitUntil([this] { return !_animatingTransition; });
    if (topUI) {
        topUI->Open();
    }
    if (playButtonObject) {
        playButtonObject->Open();
    }
    co_await engine::async::WaitForSeconds(1.0);
    engine::ui::Image* lock = nullptr;
    if (plate != nullptr && plate->lockIcon) {
        lock = plate->lockIcon->GetComponent<engine::ui::Image>();
    }
    if (lock != nullptr) {
        // The fade lasts one second, the same as the wait after LockDisappeared, so the lock is
        // gone before the plate is set to its true state.
        engine::ui::UITweens::DOFade(*lock, 0.0f, 1.0f).SetUpdate(engine::tween::TweenTime::Real);
    }
    LockDisappeared.Raise();
    co_await engine::async::WaitForSeconds(1.0);
    if (plate != nullptr) {
        plate->SetLocked(PlateLocked(static_cast<size_t>(world)));
        if (lock != nullptr) {
            // The fade left the icon transparent; without this a lock shown later on the same
            // plate could not be seen.
            lock->color.a = 1.0f;
        }
    }
    if (SaveManager* save = SaveManager::I();
        save != nullptr && !save->GetPreferences().rated && rateUsMenu) {
        rateUsMenu->Open();
    }
}

// Strips the screen down to the first card. The cards then bring the parts back one by one in
// TutorialClicked, and the first plate returns with the last card.
void MainMenuUIManager::PlayTutorial() {
    for (size_t i = 0; i < tutorials.size(); ++i) {
        if (tutorials[i]) {
            _connections += tutorials[i]->OnClick.Subscribe(
                [this, i](engine::ui::PointerEventData&) { TutorialClicked(static_cast<int>(i)); });
        }
    }
    if (!worldPlates.empty() && worldPlates.front()) {
        worldPlates.front()->CloseInstantly();
    }
    for (MenuWindow* window :
         {static_cast<MenuWindow*>(topUI.Get()), static_cast<MenuWindow*>(nextWorldButtonObject.Get()),
          static_cast<MenuWindow*>(playButtonObject.Get()),
          static_cast<MenuWindow*>(openSettingsButton.Get())}) {
        if (window != nullptr) {
            window->CloseInstantly();
        }
    }
    if (!tutorials.empty() && tutorials.front()) {
        tutorials.front()->Open();
    }
}

// Closing card n opens card n + 1 and does the menu step that the next card needs: the bar, the
// play button, the first world's menu, then its first level.
void MainMenuUIManager::TutorialClicked(int index) {
    if (index < 0 || index >= static_cast<int>(tutorials.size())) {
        return;
    }
    auto open = [this](size_t i) {
        if (i < tutorials.size() && tutorials[i]) {
            tutorials[i]->Open();
        }
    };
    if (tutorials[static_cast<size_t>(index)]) {
        tutorials[static_cast<size_t>(index)]->Close();
    }
    WorldUIManager* first = worldMenus.empty() ? nullptr : worldMenus.front().Get();
    switch (index) {
    case 0:
        open(1);
        if (topUI) {
            topUI->Open();
        }
        break;
    case 1:
        open(2);
        if (playButtonObject) {
            playButtonObject->Open();
        }
        break;
    case 2:
        OpenCurrentWorld();
        if (nextWorldButtonObject) {
            nextWorldButtonObject->Open();
        }
        if (first != nullptr && first->closeButton) {
            // The close button is taken away so that the player cannot leave the world menu before
            // the next card.
            first->closeButton->CloseInstantly();
        }
        open(3);
        break;
    case 3:
        if (first != nullptr) {
            first->ClickLevel(0);
        }
        if (playLevelUI && playLevelUI->content) {
            // The level window is opened, but its content stays closed until the last card is
            // clicked.
            playLevelUI->content->CloseInstantly();
        }
        open(4);
        break;
    case 4:
        if (SaveManager* save = SaveManager::I()) {
            // Saved only at the last card, so a player who quits halfway gets the tutorial from
            // the first card again.
            save->SetMenuTutorialPassed(true);
        }
        if (playLevelUI && playLevelUI->content) {
            playLevelUI->content->Open();
        }
        if (!worldPlates.empty() && worldPlates.front()) {
            worldPlates.front()->Open();
        }
        break;
    default:
        break;
    }
}

void MainMenuUIManager::Update() {
    if (_started) {
        HandleKeys();
    }
}

// Offers the keys in a fixed order: an open tutorial card first, then a screen with its own
// navigator, then the main screen. At most one main-screen action runs in a frame.
void MainMenuUIManager::HandleKeys() {
    using engine::input::GamepadButton;
    const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
                       Input::GetGamepadButtonDown(GamepadButton::A);
    for (const auto& tutorial : tutorials) {
        if (tutorial && tutorial->IsOpened()) {
            if (press && tutorial->Press()) {
                // The card may have uncovered a window whose navigator would take the same key.
                KeyboardNavigator::KeyUsedThisFrame();
            }
            // Leaves even when no key was pressed, so the world and settings keys do nothing while
            // a card is open.
            return;
        }
    }
    // Screens with a navigator of their own take the keys.
    if (KeyboardNavigator::Top() != nullptr || !ShowingMainScreen()) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetGamepadButtonDown(GamepadButton::DPadLeft)) {
        // Sent as a swipe to share its checks. The left key means the previous world, which is a
        // swipe to the right.
        SwipeDetector_OnSwipe(SwipeDirection::Right);
    } else if (Input::GetKeyDown(KeyCode::RightArrow) ||
               Input::GetGamepadButtonDown(GamepadButton::DPadRight)) {
        SwipeDetector_OnSwipe(SwipeDirection::Left);
    } else if (press && !_animatingTransition && playButtonObject && playButtonObject->IsOpened() &&
               playButton) {
        playButton->Press();
    } else if ((Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::S) ||
                Input::GetGamepadButtonDown(GamepadButton::Start)) &&
               openSettingsButton && openSettingsButton->IsOpened() && settingsUI) {
        settingsUI->Open();
    }
}
