/*
 * Ties the tutorial windows to the in-game interface and answers which of them is open. Init
 * registers the windows as ones that freeze the game and bar the pause menu, makes the language
 * button follow them, and wires the two buttons of the complete window. AllWindows and
 * ActiveTutorialWindow walk the same order: greetings, lessons, complete.
 */
#include "game/level/tutorial/TutorialInGameUIManager.h"

#include "engine/ui/Button.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/ingame/InGameUIManager.h"

namespace {

CommonManagers::SceneManager* Scenes() {
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->SceneManager() : nullptr;
}

} // namespace

// Missing lessons are left out, so a position in this list is not a lesson number; `tutorials`
// keeps the gaps.
std::vector<TutorialWindow*> TutorialInGameUIManager::AllWindows() const {
    std::vector<TutorialWindow*> windows;
    if (greetings) {
        windows.push_back(greetings.Get());
    }
    for (const auto& tutorial : tutorials) {
        if (tutorial) {
            windows.push_back(tutorial.Get());
        }
    }
    if (complete) {
        windows.push_back(complete.Get());
    }
    return windows;
}

void TutorialInGameUIManager::Init(InGameUIManager* uiManager) {
    _uiManager = uiManager;
    _connections.DisconnectAll();
    // The skip dialog is not in this list; TutorialInGameManager registers it itself.
    for (TutorialWindow* window : AllWindows()) {
        if (uiManager != nullptr) {
            uiManager->freezeWindows.emplace_back(window);
            uiManager->noPauseWindows.emplace_back(window);
        }
        // The language button stands beside whichever tutorial window is up.
        _connections += window->Opened.Subscribe([this] {
            if (languageButton) {
                languageButton->Open();
            }
        });
        _connections += window->Closed.Subscribe([this] {
            if (languageButton) {
                languageButton->Close();
            }
        });
    }
    if (engine::ui::Button* button = beginButton.Get()) {
        // The scene manager is looked up at the click, not held from Init.
        _connections += button->onClick.Subscribe([] {
            if (CommonManagers::SceneManager* scenes = Scenes()) {
                scenes->ToMainMenu();
            }
        });
    }
    if (engine::ui::Button* button = restartButton.Get()) {
        _connections += button->onClick.Subscribe([] {
            if (CommonManagers::SceneManager* scenes = Scenes()) {
                scenes->ReloadScene();
            }
        });
    }
    if (MenuWindowButton* language = languageButton.Get()) {
        language->GetGameObject().SetActive(true);
        language->Init(true);
    }
}

TutorialWindow* TutorialInGameUIManager::ActiveTutorialWindow() const {
    if (greetings && greetings->IsOpened()) {
        return greetings.Get();
    }
    for (const auto& tutorial : tutorials) {
        if (tutorial && tutorial->IsOpened()) {
            return tutorial.Get();
        }
    }
    if (complete && complete->IsOpened()) {
        return complete.Get();
    }
    return nullptr;
}

void TutorialInGameUIManager::OnDestroy() {
    // The window handlers hold a bare `this` and would call into a destroyed component if a window
    // outlived it.
    _connections.DisconnectAll();
}
