/*
 * Puts an input stick on screen and names the stick the game should read. Awake finds or adds the
 * input component and builds two hidden child images; LateUpdate then polls that component, moves
 * the images to the touch and shows them while it is held. Enabling stores this object in a shared
 * static pointer, and disabling or destroying it clears the pointer if it is still the one stored.
 */
#include "game/characters/pig/JoystickManager.h"

#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::math::Vector2;

JoystickManager* JoystickManager::_current = nullptr;

void JoystickManager::Awake() {
    if (joystick == nullptr) {
        joystick = GetComponent<engine::input::OnScreenJoystick>();
    }
    if (joystick == nullptr) {
        joystick = &GetGameObject().AddComponent<engine::input::OnScreenJoystick>();
    }
    engine::ui::RectTransform::Of(GetGameObject());
    _base = MakeImage("JoystickBase", baseSprite);
    _handle = MakeImage("JoystickHandle", handleSprite);
    _base->color = {1.0f, 1.0f, 1.0f, 0.35f};
    _handle->color = {1.0f, 1.0f, 1.0f, 0.8f};
}

engine::ui::Image* JoystickManager::MakeImage(const char* name,
                                              const std::shared_ptr<const engine::render::Sprite>& sprite) {
    engine::core::GameObject& object = engine::core::GameObject::Create(name, &GetGameObject());
    auto& rect = engine::ui::RectTransform::Of(object);
    // Anchored on the parent's pivot, which is the origin of the space ScreenToLocal answers in.
    const Vector2 pivot = engine::ui::RectTransform::Of(GetGameObject()).pivot;
    rect.SetAnchors(pivot, pivot);
    rect.pivot = {0.5f, 0.5f};
    auto& image = object.AddComponent<engine::ui::Image>();
    image.sprite = sprite;
    // The stick reads the pointer itself; the pictures must not swallow the touch it follows.
    image.raycastTarget = false;
    object.SetActive(false);
    return &image;
}

void JoystickManager::OnEnable() {
    ResetJoystickDirection();
    _current = this;
}

void JoystickManager::OnDisable() {
    ShowStick(false);
    // Another stick may have been enabled since and taken the slot; clearing it without this check
    // would leave that one unreachable through Current().
    if (_current == this) {
        _current = nullptr;
    }
}

void JoystickManager::OnDestroy() {
    if (_current == this) {
        _current = nullptr;
    }
}

Vector2 JoystickManager::Direction() const {
    return joystick != nullptr ? joystick->Direction() : Vector2{};
}

void JoystickManager::ResetJoystickDirection() {
    if (joystick != nullptr) {
        joystick->Reset();
    }
    ShowStick(false);
}

// Places both images before showing them, so a new touch never shows them at the spot of the
// previous one.
void JoystickManager::LateUpdate() {
    if (joystick == nullptr || !joystick->Held()) {
        ShowStick(false);
        return;
    }
    const auto& own = engine::ui::RectTransform::Of(GetGameObject());
    const Vector2 centreScreen = joystick->Centre();
    const Vector2 centre = own.ScreenToLocal(centreScreen);
    // The range is measured between two converted points, so it is in local units like the sizes
    // below. If a handleRange of 100 converts to a distance of 50, the base becomes 100 wide and
    // the handle 50.
    const Vector2 rangeEdge = own.ScreenToLocal(centreScreen + Vector2{joystick->handleRange, 0.0f});
    const float range = (rangeEdge - centre).Magnitude();
    auto& baseRect = engine::ui::RectTransform::Of(_base->GetGameObject());
    baseRect.anchoredPosition = centre;
    baseRect.sizeDelta = {2.0f * range, 2.0f * range};
    auto& handleRect = engine::ui::RectTransform::Of(_handle->GetGameObject());
    handleRect.anchoredPosition = own.ScreenToLocal(centreScreen + joystick->HandleOffset());
    handleRect.sizeDelta = {range, range};
    ShowStick(true);
}

// Runs from LateUpdate on each frame, so SetActive is called only on a real change.
void JoystickManager::ShowStick(bool shown) {
    for (engine::ui::Image* image : {_base, _handle}) {
        if (image != nullptr && image->GetGameObject().ActiveSelf() != shown) {
            image->GetGameObject().SetActive(shown);
        }
    }
}
