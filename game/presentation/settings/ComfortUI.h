#pragma once
// The comfort tab of the settings: full screen, reduced motion, cues by shape as well as colour, and
// the interface's text size. Each switch is stored in the preferences as it changes and takes effect
// at once.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <array>

namespace engine::core {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
class Toggle;
} // namespace engine::ui

class ComfortUI final : public MenuWindow {
public:
    // The sizes the text size button steps through.
    static constexpr std::array<float, 3> TextScales = {1.0f, 1.15f, 1.3f};

    engine::core::WeakRef<engine::ui::Toggle> fullscreenToggle;
    engine::core::WeakRef<engine::core::GameObject> fullscreenRow;
    engine::core::WeakRef<engine::ui::Toggle> reducedMotionToggle;
    engine::core::WeakRef<engine::ui::Toggle> shapeCuesToggle;
    engine::core::WeakRef<engine::ui::Button> textSizeButton;
    engine::core::WeakRef<engine::ui::Text> textSizeText;

    void Init(bool startOpenedValue) override;
    // Shows what the preferences and the window hold.
    void Refresh();
    // The next of TextScales after `current` (back to the first after the last).
    static float NextTextScale(float current);

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;
    void OnDestroy() override;

private:
    engine::core::ConnectionList _connections;
};
