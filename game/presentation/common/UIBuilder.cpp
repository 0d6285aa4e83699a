/*
 * Builds interface objects in layers: Place and FullScreen make the rectangle, the panel, icon,
 * label and button functions put components on it, and Card combines them into a titled dialog.
 * Apart from Canvas, which extends the object it is given, the builders create new children under
 * a parent and return a reference for further adjusting. Nothing is remembered between calls.
 * Pictures go through Sprite, whose placeholder lets a screen be built even when a file cannot be
 * read.
 */
#include "game/presentation/common/UIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/cues/ButtonAudioObserver.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/UITextTarget.h"

using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;

engine::ui::Canvas& UIBuilder::Canvas(GameObject& object, int sortOrder) {
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

GameObject& UIBuilder::FullScreen(GameObject& parent, const std::string& name) {
    GameObject& object = GameObject::Create(name, &parent);
    engine::ui::RectTransform::Of(object).StretchToParent();
    return object;
}

engine::ui::Image& UIBuilder::Panel(GameObject& parent, const std::string& name, Color color) {
    auto& image = FullScreen(parent, name).AddComponent<engine::ui::Image>();
    image.color = color;
    return image;
}

std::shared_ptr<const engine::render::Sprite> UIBuilder::Sprite(const std::string& resourcePath) {
    std::string error;
    auto sprite = engine::render::SpriteLibrary::Shared().TryLoad(resourcePath, error);
    if (sprite == nullptr) {
        engine::core::Log::Error(error);
        return engine::render::SpriteLibrary::Placeholder();
    }
    return sprite;
}

GameObject& UIBuilder::Place(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                             Vector2 offset) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(object);
    // Both anchors on one point make sizeDelta the size itself; with anchors apart it would be
    // added to the parent's extent.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return object;
}

engine::ui::Image& UIBuilder::Icon(GameObject& parent, const std::string& name, const std::string& sprite,
                                   Vector2 anchor, Vector2 size, Vector2 offset) {
    auto& image = Place(parent, name, anchor, size, offset).AddComponent<engine::ui::Image>();
    image.sprite = Sprite(sprite);
    // An icon is only looked at: presses go to whatever lies beneath it, such as a button it
    // decorates.
    image.raycastTarget = false;
    return image;
}

engine::ui::Text& UIBuilder::Label(GameObject& parent, const std::string& name, const std::string& text,
                                   bool localised, Vector2 anchor, Vector2 size, float fontSize,
                                   Color color) {
    GameObject& object = Place(parent, name, anchor, size);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::ui::TextAlignment::MiddleCenter;
    label.raycastTarget = false;
    // Some language always runs longer than the box was drawn for.
    label.bestFit = true;
    // A title of 64 may shrink to 32 and no further.
    label.minFontSize = fontSize * MinFontScale;
    // A localised label gets no text here: the key goes to Localizable, with the text target
    // already on the object.
    if (localised) {
        object.AddComponent<UITextTarget>();
        object.AddComponent<Localizable>().UpdateKey(text);
    } else {
        label.text = text;
    }
    return label;
}

engine::ui::Button& UIBuilder::Button(GameObject& parent, const std::string& name, const std::string& sprite,
                                      const std::string& labelKey, Vector2 anchor, Vector2 size) {
    GameObject& object = Place(parent, name, anchor, size);
    object.AddComponent<engine::ui::Image>().sprite = Sprite(sprite);
    auto& button = object.AddComponent<engine::ui::Button>();
    object.AddComponent<ButtonAudioObserver>();
    // An empty key leaves a button with a picture only. On a BigButton of 460 by 170 the label box
    // is 383.5 by 119 and the font size 57.8.
    if (!labelKey.empty()) {
        // Inside the face of the picture: clear of its rounded ends and of the shadow along its bottom.
        // One line: a label broken in two reads as two buttons.
        Label(object, "Label", labelKey, true, {0.5f, 0.55f}, {size.x - size.y * 0.45f, size.y * 0.7f},
              size.y * 0.34f)
            .wrapping = false;
    }
    return button;
}

engine::ui::Button& UIBuilder::FlatButton(GameObject& parent, const std::string& name,
                                          const std::string& label, Vector2 anchor, Vector2 size,
                                          Color color) {
    GameObject& object = Place(parent, name, anchor, size);
    object.AddComponent<engine::ui::Image>().color = color;
    auto& button = object.AddComponent<engine::ui::Button>();
    object.AddComponent<ButtonAudioObserver>();
    // The label is shown as given, without a lookup. Its box is the whole button, and a height of
    // 150 gives a font size of 67.5.
    Label(object, "Label", label, false, {0.5f, 0.5f}, size, size.y * 0.45f);
    return button;
}

// The dim is created before the card, so it lies over the level but under the card.
GameObject& UIBuilder::Card(GameObject& screen, const std::string& titleKey, Vector2 size) {
    engine::ui::RectTransform::Of(screen).StretchToParent();
    // The dim catches taps so nothing behind a screen can be pressed through it.
    GameObject& dim = GameObject::Create("Dim", &screen);
    engine::ui::RectTransform::Of(dim).StretchToParent();
    dim.AddComponent<engine::ui::Image>().color = Color(0.05f, 0.06f, 0.1f, 0.72f);
    GameObject& card = Place(screen, "Card", {0.5f, 0.5f}, size);
    card.AddComponent<engine::ui::Image>().sprite = Sprite("ui/Card");
    // The box is anchored to the card's top edge. At the default 1100 by 700 it is 1020 wide and
    // about 107.7 high, the height of the band.
    Label(card, "Title", titleKey, true, {0.5f, 1.0f}, {size.x - 80.0f, size.y * CardBandHeight}, 64.0f, Ink)
        .wrapping = false;
    // Label takes no offset, so the title is found again by its name and moved down to the middle
    // of the band, about 96.9 units below the top of a card 700 high. Renaming the label above
    // means changing the name here too.
    engine::ui::RectTransform::Of(*card.FindChild("Title")).anchoredPosition = {0.0f,
                                                                                -size.y * CardBandMiddle};
    return card;
}
