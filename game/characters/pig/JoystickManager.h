#pragma once
// The HUD's on-screen stick: it owns the stick's logic and draws it, a base and a handle that appear
// where the thumb goes down and follow it until it lifts. The pig reads its direction.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine::input {
class OnScreenJoystick;
}
namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}

class JoystickManager final : public engine::core::Component {
public:
    // Found or added on the same object when not set.
    engine::input::OnScreenJoystick* joystick = nullptr;
    // Null draws flat discs of the colours below.
    std::shared_ptr<const engine::render::Sprite> baseSprite;
    std::shared_ptr<const engine::render::Sprite> handleSprite;

    // The HUD's stick that is switched on now, the one the pig steers by; null when there is none.
    static JoystickManager* Current() { return _current; }

    // Each component in -1..1, y up; zero while released.
    engine::math::Vector2 Direction() const;
    // As if the finger were lifted: direction zero, handle centred.
    void ResetJoystickDirection();

    engine::ui::Image* BaseImage() const { return _base; }
    engine::ui::Image* HandleImage() const { return _handle; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::ui::Image* MakeImage(const char* name,
                                 const std::shared_ptr<const engine::render::Sprite>& sprite);
    void ShowStick(bool shown);

    static JoystickManager* _current;

    engine::ui::Image* _base = nullptr;
    engine::ui::Image* _handle = nullptr;
};
