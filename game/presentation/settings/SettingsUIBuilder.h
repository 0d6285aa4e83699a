#pragma once
// Lays out the settings screen with its sub-windows (language menu, profile, developers, privacy policy,
// store warning) and the rate-us window by code; the menu and every level use the same ones.

namespace engine::core {
class GameObject;
}
class RateUsMenu;
class SettingsUIManager;

class SettingsUIBuilder final {
public:
    SettingsUIBuilder() = delete;

    // A "Settings" object under `canvas`; Init is left to the scene.
    static SettingsUIManager& Build(engine::core::GameObject& canvas);
    static RateUsMenu& BuildRateUs(engine::core::GameObject& canvas);
};
