#pragma once
// A scene that shows every interface widget of the game at once and keeps them moving: windows fading
// in and out, tabs, switches, a slider, a progress path, a toast, buttons, a half-filled picture, a
// scroll view and a line of text in every language of the table. Built by code, so one screenshot of
// it shows at a glance whether the interface still draws.

#include <string_view>

namespace engine::core {
class Scene;
}

class UIGallery final {
public:
    static constexpr std::string_view SceneName = "UIGallery";

    // Fills `scene` (the active one while a scene builder runs) with a canvas built for 1920 x 1080.
    static void Build(engine::core::Scene& scene);
};
