/*
 * Turns scene requests into one running load, with a queue for those that come meanwhile. The
 * public calls set the hand-over values they own and reach LoadSceneWithLoader, which either
 * starts the Load routine or appends the name. Load covers the view with the loading screen, lets
 * the scene activate and clears _loadingScene, after which Update takes the next name. That flag
 * is what keeps two loads from overlapping, so it has to be cleared on the early exit of Load as
 * well as at its end.
 */
#include "game/core/SceneManager.h"

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/Format.h"
#include "game/core/LoaderUIController.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace CommonManagers {

std::string SceneManager::WorldSceneName(int number) {
    return engine::text::Format("World{0}", {number});
}

std::string SceneManager::WorldChallangeSceneName(int number) {
    return engine::text::Format("World{0}Challanges", {number});
}

void SceneManager::ToMainMenu() {
    // A plain return to the menu names no world, so a number left by an earlier call must go.
    world.reset();
    LoadSceneWithLoader(MainMenuScene);
}

void SceneManager::ToMainMenu(int worldNumber) {
    world = worldNumber;
    LoadSceneWithLoader(MainMenuScene);
}

void SceneManager::ToMainMenuWithTransition() {
    world.reset();
    worldTransition = true;
    LoadSceneWithLoader(MainMenuScene);
}

void SceneManager::ToTutorial() {
    LoadSceneWithLoader(TutorialScene);
}
void SceneManager::ToWorld(int number) {
    LoadSceneWithLoader(WorldSceneName(number));
}
void SceneManager::ToWorldChallange(int number) {
    LoadSceneWithLoader(WorldChallangeSceneName(number));
}
void SceneManager::ToLoadingScene() {
    LoadSceneWithLoader(LoadingSceneName);
}

void SceneManager::ReloadScene() {
    auto* loader = engine::scene::SceneLoader::Current();
    if (loader == nullptr) {
        engine::core::Log::Error("Cannot reload the scene: there is no scene loader.");
        return;
    }
    LoadSceneWithLoader(loader->ActiveSceneName());
}

bool SceneManager::InMainMenu() const {
    auto* loader = engine::scene::SceneLoader::Current();
    if (loader == nullptr) {
        return false;
    }
    std::string name = loader->ActiveSceneName();
    // Lower case makes the match ignore case, so "MainMenu" is found. The unsigned char matters
    // because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("mainmenu") != std::string::npos;
}

void SceneManager::LoadSceneWithLoader(const std::string& name) {
    if (_loadingScene) {
        sceneQueue.push_back(name);
        return;
    }
    _tokenSource->Cancel();
    // A cancelled source stays cancelled, so the new load needs its own, or its fade would be cut
    // short at once.
    _tokenSource = std::make_shared<engine::async::CancellationTokenSource>();
    _loadingScene = true;
    StartRoutine(Load(name, _tokenSource->Token()));
}

void SceneManager::Update() {
    if (_loadingScene || sceneQueue.empty()) {
        return;
    }
    // Moved out first, because pop_front destroys the element.
    std::string next = std::move(sceneQueue.front());
    sceneQueue.pop_front();
    LoadSceneWithLoader(next);
}

// Takes the name by value: the coroutine can outlive the caller's string, such as the local in
// Update.
engine::async::Routine SceneManager::Load(std::string name, engine::async::CancellationToken token) {
    auto* loader = engine::scene::SceneLoader::Current();
    if (loader == nullptr) {
        engine::core::Log::Error(
            engine::text::Format("Cannot load scene \"{0}\": there is no scene loader.", {name}));
        _loadingScene = false;
        co_return;
    }
    engine::scene::AsyncSceneLoad load = loader->LoadSceneAsync(name);
    // Loading goes on behind the fade, but the new scene may not appear until the screen covers
    // the old one.
    load.SetAllowSceneActivation(false);
    // A failed load must clear the mark, or every later load would wait in the queue for ever.
    try {
        if (LoaderUIController* screen = LoaderUIController::Instance()) {
            co_await screen->TurnOn(token);
        }
        load.SetAllowSceneActivation(true);
        co_await load;
    } catch (const engine::scene::SceneLoadError&) {
        // The loader has logged it.
    } catch (const std::exception& error) {
        engine::core::Log::Error(
            engine::text::Format("Loading scene \"{0}\" failed: {1}", {name, error.what()}));
    }
    _loadingScene = false;
}

} // namespace CommonManagers
