#pragma once
// Lays out a top bar (the tries with their timer and the shop button) along the top of `canvas`; the
// level and the menu's two bars are all built this way.

#include <string>

namespace engine::core {
class GameObject;
}
class TopUIManager;

class TopUIBuilder final {
public:
    TopUIBuilder() = delete;

    static TopUIManager& Build(engine::core::GameObject& canvas, const std::string& name = "TopUI");
};
