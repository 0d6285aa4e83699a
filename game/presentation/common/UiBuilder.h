#pragma once
// Small helpers that screens built by code share: a canvas, a panel, a label (localised or plain) and a
// button, each placed by anchor and size on a 1920 x 1080 reference canvas.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine::core {
class GameObject;
}
namespace engine::ui {
class Button;
class Canvas;
class Image;
class Text;
} // namespace engine::ui

class UiBuilder final {
public:
    UiBuilder() = delete;

    static engine::ui::Canvas& Canvas(engine::core::GameObject& object, int sortOrder);
    // Fills the parent.
    static engine::ui::Image& Panel(engine::core::GameObject& parent, const std::string& name,
                                    engine::math::Color color);
    // A label with its centre at `anchor` (a fraction of the parent). With `localised`, `text` is a key.
    static engine::ui::Text& Label(engine::core::GameObject& parent, const std::string& name,
                                   const std::string& text, bool localised, engine::math::Vector2 anchor,
                                   engine::math::Vector2 size, float fontSize);
    // A coloured button with a plain label.
    static engine::ui::Button& Button(engine::core::GameObject& parent, const std::string& name,
                                      const std::string& label, engine::math::Vector2 anchor,
                                      engine::math::Vector2 size, engine::math::Color color);
};
