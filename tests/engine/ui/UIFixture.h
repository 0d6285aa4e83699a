#pragma once
// A canvas of 800 x 600 units on an 800 x 600 screen (scale 1) and helpers that place rectangles by
// their lower-left corner in canvas units. Screen pixels count y from the top: canvas (x, y) is screen
// (x, 600 - y).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>
#include <string>

namespace ui_test {

using engine::core::Engine;
using engine::core::GameObject;
using engine::math::Color;
using engine::math::Rect;
using engine::math::Vector2;
using namespace engine::ui;

// A rectangle with its lower-left corner at `at` in its parent, `size` big.
inline GameObject& Place(const std::string& name, GameObject& parent, Vector2 at, Vector2 size) {
    auto& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return object;
}

// A flat-coloured image that catches pointers.
inline Image& Panel(const std::string& name, GameObject& parent, Vector2 at, Vector2 size,
                    Color color = Color::White()) {
    auto& image = Place(name, parent, at, size).AddComponent<Image>();
    image.color = color;
    return image;
}

class UIScene {
public:
    explicit UIScene(Vector2 screen = {800, 600}) {
        ui.SetScreenSize(screen);
        canvasObject = &GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->referenceResolution = screen;
    }

    Vector2 Screen(float x, float y) const { return {x, ui.ScreenSize().y - y}; }

    void Click(Vector2 screen, int pointer = 0) {
        ui.Events().PointerDown(pointer, screen);
        ui.Events().PointerUp(pointer, screen);
    }

    Engine engine;
    UISystem& ui = engine.AddSystem<UISystem>();
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

class UIFixture : public ::testing::Test, public UIScene {};

} // namespace ui_test
