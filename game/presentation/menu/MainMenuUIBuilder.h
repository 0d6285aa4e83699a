#pragma once
// Lays out the main-menu scene by code, as the authors would in the engine's editor: the background,
// one plate and one level map per configured world plus the coming-soon world, the arrows and the play
// button, both top bars, the level window, the shop, the settings, the no-tries-left and rate-us
// windows and the five cards of the menu tutorial, every reference of MainMenuUIManager set.

#include <vector>

struct WorldConfig;
class MainMenuUIManager;

class MainMenuUIBuilder final {
public:
    MainMenuUIBuilder() = delete;

    // Creates the "MainMenu" canvas in the active scene; its manager starts with the scene.
    static MainMenuUIManager& Build(const std::vector<WorldConfig>& worldConfigs);

    // Canvas units between two level buttons on a map.
    static constexpr float LevelSpacing = 300.0f;
};
