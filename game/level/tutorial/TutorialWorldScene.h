#pragma once
// Builds the tutorial world's scene: a world scene of its one level, driven by the tutorial's own flow
// manager, with the tutorial's windows laid into the level's interface.

struct TutorialWorldConfig;
class TutorialInGameManager;

class TutorialWorldScene final {
public:
    TutorialWorldScene() = delete;

    static TutorialInGameManager& Build(const TutorialWorldConfig& world);
};
