#pragma once
// A run started in one of the game's own scenes (--scene MainMenu): those scenes need the global
// manager, so the run goes through the normal start-up first and then opens the named scene.

#include "engine/core/Component.h"

#include <string>

class SceneRun final : public engine::core::Component {
public:
    // Whether the named scene needs the start-up before it (every scene but the first and the gallery).
    static bool NeedsStartUp(const std::string& scene);

    void Init(std::string scene);
    bool Launched() const { return _launched; }

protected:
    void Update() override;

private:
    std::string _scene;
    bool _launched = false;
};
