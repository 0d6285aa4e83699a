#pragma once
// The bar along the top of the menu and of a level: the tries with the time until the next one comes
// back, and the shop button. The tries display follows the tries manager for as long as it is shown.

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <cstdint>
#include <string>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui
class TimerUI;

class TopUIManager final : public MenuWindow {
public:
    // Anchored X of the tries while the shop button is hidden and shown.
    static constexpr float TriesXShopHidden = 4.0f;
    static constexpr float TriesXShopShown = 170.0f;

    engine::core::WeakRef<engine::ui::RectTransform> triesContainer;
    engine::core::WeakRef<engine::core::GameObject> triesObject;
    engine::core::WeakRef<engine::ui::Text> triesCountText;
    engine::core::WeakRef<TimerUI> triesTimer;
    engine::core::WeakRef<MenuWindow> shop;
    engine::core::WeakRef<engine::ui::Button> openShopButton;

    void Init(bool startOpenedValue = false) override;

    void HideShop(bool instantly = false);
    void ShowShop(bool instantly = false);
    void EnableTries();
    void DisableTries();

    void OnRestoringChanged(bool restoring);
    void OnTriesCountChanged(uint32_t tries);
    void OnTimeUntilRestorationChanged(float seconds);

    // "<size=20>x</size> 3 <size=20>/</size> 5": shared with the HP display.
    static std::string CountText(int64_t count, int64_t maximum);

protected:
    void OnDestroy() override { DisableTries(); }

private:
    void MoveTries(float x, bool instantly);
    void ShowTimer(bool value);

    engine::core::WeakRef<engine::anim::Animator> _animator;
    engine::core::ConnectionList _triesConnections;
};
