/*
 * Creates and initialises the tries manager first and the level interface after it, then collects
 * the events of three buttons in one string. Tests act on ui, call Settle to get past the fades
 * and look at heard to see what was raised.
 */
#pragma once
// A level's interface as the world scene lays it out, with a tries manager, in the headless harness.

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/ingame/InGameUIBuilder.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/TriesManager.h"

#include <string>

struct HudFixture {
    explicit HudFixture(uint32_t triesLeft = 3, engine::testing::Harness::Options options = {})
        : harness(options) {
        tries = &engine::core::GameObject::Create("Tries").AddComponent<TriesManager>();
        TriesConfig config;
        config.currentTries = triesLeft;
        config.maxTries = 2; // the timer restores up to 4
        config.triesPerFreeRestorationVideo = 2;
        config.freeTryRestorsLeft = 2;
        config.maxFreeTryRestors = 2;
        config.timeForRestoration = 600.0f;
        config.timeUntilRestoration = 64.2f;
        tries->Init(config);
        ui = &InGameUIBuilder::Build();
        ui->Init(false);
        heard.clear();
        // Each event appends its word, so reload followed by menu reads "reload;menu;" and one
        // comparison covers both order and count. The handlers hold this, so the fixture must stay
        // at its address.
        ui->ReloadButtonClicked.Subscribe([this] { heard += "reload;"; });
        ui->ReviveButtonClicked.Subscribe([this] { heard += "revive;"; });
        ui->ToMainMenuButtonClicked.Subscribe([this] { heard += "menu;"; });
        harness.RunFrames(1);
    }
    ~HudFixture() { Localization::DestroyInstance(); }

    // Past every fade.
    void Settle() { harness.RunFor(1.0); }

    // A null window counts as closed.
    static bool Open(const MenuWindow* window) { return window != nullptr && window->IsOpened(); }

    // Declared first, so it is destroyed last. The two pointers below own nothing and refer to
    // objects created while it is running.
    engine::testing::Harness harness;
    TriesManager* tries = nullptr;
    InGameUIManager* ui = nullptr;
    std::string heard;
};
