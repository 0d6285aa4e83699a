#pragma once
// Moves between the menu, the world scenes and the tutorial, one load at a time behind the loading
// screen, and carries the few values one scene hands to the next. Loads asked for while one runs wait in
// a queue and start one per frame, in the order asked; none is ever dropped.

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace engine::async {
class Routine;
}

namespace CommonManagers {

class SceneManager final : public engine::core::Component {
public:
    static constexpr const char* MainMenuScene = "MainMenu";
    static constexpr const char* TutorialScene = "WorldTutorial";
    static constexpr const char* LoadingSceneName = "LoadingScene";
    static std::string WorldSceneName(int number);
    static std::string WorldChallangeSceneName(int number);

    // Hand-over values, read and reset by the scene that opens next.
    int loadedLevel = 1;
    std::optional<int> world;
    std::optional<int> worldScrollToLevel;
    bool worldTransition = false;
    int openedLevelStart = 0;
    int normalStarsReceived = 0;
    int challangeStarsReceived = 0;

    void Init() {}

    void ToMainMenu();
    void ToMainMenu(int worldNumber);
    void ToMainMenuWithTransition();
    void ToTutorial();
    void ToWorld(int number);
    void ToWorldChallange(int number);
    void ToLoadingScene();
    void ReloadScene();
    bool InMainMenu() const;

    void LoadSceneWithLoader(const std::string& name);

    bool IsLoading() const { return _loadingScene; }
    size_t QueuedLoads() const { return sceneQueue.size(); }

protected:
    void Update() override;

private:
    engine::async::Routine Load(std::string name, engine::async::CancellationToken token);

    std::shared_ptr<engine::async::CancellationTokenSource> _tokenSource =
        std::make_shared<engine::async::CancellationTokenSource>();
    bool _loadingScene = false;
    std::deque<std::string> sceneQueue;
};

} // namespace CommonManagers
