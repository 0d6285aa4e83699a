#pragma once
// The pieces the level screens and the shop are laid out from, on the reference canvas of UIConfig
// (phone landscape): pictures from content/sprites/ui, buttons big enough for a thumb, and the card
// that every level screen shows over a dimmed level.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace engine::core {
class GameObject;
}
namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class HudWidgets final {
public:
    HudWidgets() = delete;

    // Smallest side of anything tapped, in reference units (about 9 mm on a phone).
    static constexpr float ThumbSize = 150.0f;
    // How far a text may shrink to fit its box: below half its size it stops reading as the same label.
    static constexpr float MinFontScale = 0.5f;

    // A sprite of the interface ("ui/Heart"); the placeholder, logged, when it cannot be read.
    static std::shared_ptr<const engine::render::Sprite> Sprite(const std::string& resourcePath);

    // A rectangle of `size` with its centre at `anchor` (a fraction of the parent) moved by `offset`.
    static engine::core::GameObject& Place(engine::core::GameObject& parent, const std::string& name,
                                           engine::math::Vector2 anchor, engine::math::Vector2 size,
                                           engine::math::Vector2 offset = {});
    static engine::ui::Image& Icon(engine::core::GameObject& parent, const std::string& name,
                                   const std::string& sprite, engine::math::Vector2 anchor,
                                   engine::math::Vector2 size, engine::math::Vector2 offset = {});
    // A picture button; `labelKey` (may be empty) is looked up in the localisation table.
    static engine::ui::Button& Button(engine::core::GameObject& parent, const std::string& name,
                                      const std::string& sprite, const std::string& labelKey,
                                      engine::math::Vector2 anchor, engine::math::Vector2 size);
    static engine::ui::Text& Text(engine::core::GameObject& parent, const std::string& name,
                                  const std::string& key, bool localised, engine::math::Vector2 anchor,
                                  engine::math::Vector2 size, float fontSize,
                                  engine::math::Color color = engine::math::Color::White());
    // A full-screen dim over the level with a card in the middle, titled by `titleKey`; the card is
    // returned, the window goes on `screen`.
    static engine::core::GameObject& Card(engine::core::GameObject& screen, const std::string& titleKey,
                                          engine::math::Vector2 size = {1100.0f, 700.0f});
    // Text colour on the light cards.
    static constexpr engine::math::Color Ink{0.29f, 0.18f, 0.08f, 1.0f};
};
