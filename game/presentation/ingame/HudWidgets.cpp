/*
 * Builds interface objects in code, each helper resting on the smaller ones. Place creates a child
 * and sets its rectangle; Icon, Button and Text add components to such a child, and Card combines
 * them into a full-screen layout. Pictures are loaded through Sprite, which falls back to a
 * placeholder. The helpers return references to what they made, so a caller can adjust it
 * afterwards, as Card does with its title.
 */
#include "game/presentation/ingame/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/UiTextTarget.h"

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;

std::shared_ptr<const engine::render::Sprite> HudWidgets::Sprite(const std::string& resourcePath) {
    std::string error;
    auto sprite = engine::render::SpriteLibrary::Shared().TryLoad(resourcePath, error);
    if (sprite == nullptr) {
        engine::core::Log::Error(error);
        return engine::render::SpriteLibrary::Placeholder();
    }
    return sprite;
}

GameObject& HudWidgets::Place(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              Vector2 offset) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(object);
    // With both anchors on one point the rectangle does not stretch with the parent, so sizeDelta
    // is its whole size.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return object;
}

engine::ui::Image& HudWidgets::Icon(GameObject& parent, const std::string& name, const std::string& sprite,
                                    Vector2 anchor, Vector2 size, Vector2 offset) {
    auto& image = Place(parent, name, anchor, size, offset).AddComponent<engine::ui::Image>();
    image.sprite = Sprite(sprite);
    // An icon is only decoration and must not take a tap meant for what lies under it.
    image.raycastTarget = false;
    return image;
}

engine::ui::Button& HudWidgets::Button(GameObject& parent, const std::string& name, const std::string& sprite,
                                       const std::string& labelKey, Vector2 anchor, Vector2 size) {
    GameObject& object = Place(parent, name, anchor, size);
    object.AddComponent<engine::ui::Image>().sprite = Sprite(sprite);
    auto& button = object.AddComponent<engine::ui::Button>();
    // An empty key means a picture-only button, with no label object at all. For a 400 by 150
    // button the label box is 332.5 by 105 and the font size 51.
    if (!labelKey.empty()) {
        // Inside the face of the picture: clear of its rounded ends and of the shadow along its bottom.
        Text(object, "Label", labelKey, true, {0.5f, 0.55f}, {size.x - size.y * 0.45f, size.y * 0.7f},
             size.y * 0.34f)
            .raycastTarget = false;
    }
    return button;
}

engine::ui::Text& HudWidgets::Text(GameObject& parent, const std::string& name, const std::string& key,
                                   bool localised, Vector2 anchor, Vector2 size, float fontSize,
                                   Color color) {
    GameObject& object = Place(parent, name, anchor, size);
    auto& text = object.AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.raycastTarget = false;
    // Some language always runs longer than the box was drawn for.
    text.bestFit = true;
    // The floor follows the requested size: the card title, at 64, may shrink to 32.
    text.minFontSize = fontSize * MinFontScale;
    if (localised) {
        object.AddComponent<UiTextTarget>();
        object.AddComponent<Localizable>().UpdateKey(key);
    } else {
        // Here `key` is not looked up but shown as it stands.
        text.text = key;
    }
    return text;
}

GameObject& HudWidgets::Card(GameObject& screen, const std::string& titleKey, Vector2 size) {
    auto& rect = engine::ui::RectTransform::Of(screen);
    // Anchors in opposite corners with a zero sizeDelta make the screen exactly as large as its
    // parent; the dim below fills the screen the same way.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, 0.0f};
    // The dim catches taps so nothing behind a screen can be pressed through it.
    GameObject& dim = GameObject::Create("Dim", &screen);
    auto& dimRect = engine::ui::RectTransform::Of(dim);
    dimRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dimRect.sizeDelta = {0.0f, 0.0f};
    dim.AddComponent<engine::ui::Image>().color = Color(0.05f, 0.06f, 0.1f, 0.72f);
    GameObject& card = Place(screen, "Card", {0.5f, 0.5f}, size);
    card.AddComponent<engine::ui::Image>().sprite = Sprite("ui/Card");
    Text(card, "Title", titleKey, true, {0.5f, 1.0f}, {size.x - 80.0f, 110.0f}, 64.0f, Ink);
    // Text takes no offset, so the title starts centred on the card's top edge and is moved down
    // here. Its 110-high box then spans 25 to 135 units below that edge. The name must match the
    // one passed to Text above, since the result is dereferenced at once.
    engine::ui::RectTransform::Of(*card.FindChild("Title")).anchoredPosition = {0.0f, -80.0f};
    return card;
}
