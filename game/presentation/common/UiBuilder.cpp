/*
 * Creates simple interface pieces for screens laid out in code. Panel, Label and Button each make
 * a child object, set its rectangle and add the components, then return the main one so that the
 * caller can adjust it; Canvas works on an existing object instead. Button builds its caption
 * through Label, so both follow the same shrinking rule. No state is kept between calls.
 */
#include "game/presentation/common/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/UiTextTarget.h"

using engine::core::GameObject;

engine::ui::Canvas& UiBuilder::Canvas(GameObject& object, int sortOrder) {
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::ui::Image& UiBuilder::Panel(GameObject& parent, const std::string& name, engine::math::Color color) {
    GameObject& panel = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(panel);
    // The anchors span the parent and the zero sizeDelta below adds nothing, so the panel follows
    // the parent's size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, 0.0f};
    auto& image = panel.AddComponent<engine::ui::Image>();
    image.color = color;
    return image;
}

engine::ui::Text& UiBuilder::Label(GameObject& parent, const std::string& name, const std::string& text,
                                   bool localised, engine::math::Vector2 anchor, engine::math::Vector2 size,
                                   float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(object);
    // With both anchors on one point, sizeDelta is the label's real size, whatever the parent
    // measures.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    auto& label = object.AddComponent<engine::ui::Text>();
    label.fontSize = fontSize;
    label.alignment = engine::ui::TextAlignment::MiddleCenter;
    // Some language always runs longer than the box was drawn for; below half its size a label stops
    // reading as the same label.
    label.bestFit = true;
    label.minFontSize = fontSize * 0.5f;
    // A key is handed to Localizable after the text target has been added; plain text is written
    // straight into the label.
    if (localised) {
        object.AddComponent<UiTextTarget>();
        object.AddComponent<Localizable>().UpdateKey(text);
    } else {
        label.text = text;
    }
    return label;
}

engine::ui::Button& UiBuilder::Button(GameObject& parent, const std::string& name, const std::string& label,
                                      engine::math::Vector2 anchor, engine::math::Vector2 size,
                                      engine::math::Color color) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = engine::ui::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    object.AddComponent<engine::ui::Image>().color = color;
    auto& button = object.AddComponent<engine::ui::Button>();
    // The caption is plain text, not a key, and its box is the whole button. A button 100 high
    // gets a font size of 45, which may shrink to 22.5.
    auto& text = Label(object, "Label", label, false, {0.5f, 0.5f}, size, size.y * 0.45f);
    text.color = engine::math::Color::White();
    return button;
}
