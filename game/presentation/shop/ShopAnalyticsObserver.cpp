/*
 * Sends a ShopOpened event each time the observed shop window opens, tagged with a source worked
 * out from the active scene's name.
 */
#include "game/presentation/shop/ShopAnalyticsObserver.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cctype>

void ShopAnalyticsObserver::Start() {
    AnalyticsObserver::Start();
    if (observable == nullptr) {
        return;
    }
    _opened = observable->Opened.Subscribe([this] {
        std::string scene = engine::core::Engine::Current().ActiveScene().Name();
        // Lowercased so the search below ignores case: "MainMenu" and "mainmenu" both match.
        std::transform(scene.begin(), scene.end(), scene.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        LogEvent("ShopOpened",
                 {{"ShopOpenedSource",
                   std::string(scene.find("mainmenu") != std::string::npos ? "MainMenu" : "Game")}});
    });
}
