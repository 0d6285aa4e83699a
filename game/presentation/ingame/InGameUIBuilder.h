#pragma once
// Lays out a level's interface by code, as the authors would in the engine's editor: the HUD, the
// level screens, the shop and the top bar on one canvas, every reference of InGameUIManager set.

class InGameUIManager;

class InGameUIBuilder final {
public:
    InGameUIBuilder() = delete;

    // Creates the "InGameUI" canvas in the active scene.
    static InGameUIManager& Build();
};
