#pragma once
// The pieces every screen built by code is laid out from, by anchor and size on the reference canvas
// of UIConfig: a canvas, a panel, pictures from content/sprites/ui, labels (localised or plain),
// buttons big enough for a thumb, and the card that every level screen shows over a dimmed level.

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
class Canvas;
class Image;
class Text;
} // namespace engine::ui

class UIBuilder final {
public:
    UIBuilder() = delete;

    // Smallest side of anything tapped, in reference units (about 9 mm on a phone).
    static constexpr float ThumbSize = 150.0f;
    // The buttons the screens share: a row of choices on a card, and the one a screen leads with.
    static constexpr engine::math::Vector2 WideButton{330.0f, ThumbSize};
    static constexpr engine::math::Vector2 BigButton{460.0f, 170.0f};
    // How far a text may shrink to fit its box: below half its size it stops reading as the same label.
    static constexpr float MinFontScale = 0.5f;
    // The title band of ui/Card, as fractions of the card's height from its top: a title is centred on
    // it.
    static constexpr float CardBandMiddle = 36.0f / 260.0f;
    static constexpr float CardBandHeight = 40.0f / 260.0f;
    // Text colour on the light cards.
    static constexpr engine::math::Color Ink{0.29f, 0.18f, 0.08f, 1.0f};

    static engine::ui::Canvas& Canvas(engine::core::GameObject& object, int sortOrder);
    // An empty rectangle covering its parent: the root of a screen or a layer of one.
    static engine::core::GameObject& FullScreen(engine::core::GameObject& parent, const std::string& name);
    // Fills the parent.
    static engine::ui::Image& Panel(engine::core::GameObject& parent, const std::string& name,
                                    engine::math::Color color);

    // A sprite of the interface ("ui/Heart"); the placeholder, logged, when it cannot be read.
    static std::shared_ptr<const engine::render::Sprite> Sprite(const std::string& resourcePath);

    // A rectangle of `size` with its centre at `anchor` (a fraction of the parent) moved by `offset`.
    static engine::core::GameObject& Place(engine::core::GameObject& parent, const std::string& name,
                                           engine::math::Vector2 anchor, engine::math::Vector2 size,
                                           engine::math::Vector2 offset = {});
    static engine::ui::Image& Icon(engine::core::GameObject& parent, const std::string& name,
                                   const std::string& sprite, engine::math::Vector2 anchor,
                                   engine::math::Vector2 size, engine::math::Vector2 offset = {});
    // A centred label; with `localised`, `text` is a key of the localisation table.
    static engine::ui::Text& Label(engine::core::GameObject& parent, const std::string& name,
                                   const std::string& text, bool localised, engine::math::Vector2 anchor,
                                   engine::math::Vector2 size, float fontSize,
                                   engine::math::Color color = engine::math::Color::White());
    // A picture button; `labelKey` (may be empty) is looked up in the localisation table.
    static engine::ui::Button& Button(engine::core::GameObject& parent, const std::string& name,
                                      const std::string& sprite, const std::string& labelKey,
                                      engine::math::Vector2 anchor, engine::math::Vector2 size);
    // A button of one colour with a plain white label.
    static engine::ui::Button& FlatButton(engine::core::GameObject& parent, const std::string& name,
                                          const std::string& label, engine::math::Vector2 anchor,
                                          engine::math::Vector2 size, engine::math::Color color);
    // A full-screen dim over the level with a card in the middle, titled by `titleKey`; the card is
    // returned, the window goes on `screen`.
    static engine::core::GameObject& Card(engine::core::GameObject& screen, const std::string& titleKey,
                                          engine::math::Vector2 size = {1100.0f, 700.0f});
};
