#pragma once
// One world's level map: a row of level buttons to scroll through, the clouds over the levels not open
// yet, and the world's normal and challenge progress on two curved bars that fill up with the stars the
// last play gained. The coming-soon world's map has no levels.

#include "engine/async/Routine.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/level/contents/WorldConfig.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/progress/WorldSave.h"

#include <optional>
#include <vector>

namespace engine::ui {
class ScrollRect;
}
class CurvedSliderUI;
class MenuWindowButton;
class PlayLevelUIController;
class PosNegButton;
class WorldMenuCloudsController;

class WorldUIManager final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::ScrollRect> scroll;
    engine::core::WeakRef<MenuWindowButton> closeButton;
    std::vector<engine::core::WeakRef<PosNegButton>> levelButtons;
    engine::core::WeakRef<WorldMenuCloudsController> cloudsController;
    engine::core::WeakRef<CurvedSliderUI> normalProgressBar;
    engine::core::WeakRef<CurvedSliderUI> challangeProgressBar;
    float sliderAnimatonSpeed = 0.166f; // of the bar's length per second
    int starsNormal = 0;
    int starsChallange = 0;
    int max = 0;

    // No config: the coming-soon world.
    void Init(const WorldConfig* config, const WorldSave* worldSave, PlayLevelUIController* playLevelUI);
    using MenuWindow::Init;

    void OnPlayLevelOpened();
    void OnPlayLevelClosed();
    void AnimateSlider(CurvedSliderUI& slider, float oldValue, float newValue);
    void AdjustScroll(int level);

    const WorldConfig* Config() const { return _config ? &*_config : nullptr; }
    // Clicks level button `index` (0-based) as a tap would.
    void ClickLevel(size_t index);
    // The scroll position the map chose when it was initialised (0..1).
    float ScrollPosition() const;

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;

private:
    engine::async::Routine Animate(engine::core::WeakRef<CurvedSliderUI> slider, float oldValue,
                                   float newValue);

    engine::core::WeakRef<PlayLevelUIController> _playLevelUI;
    std::optional<WorldConfig> _config;
    std::vector<LevelSave> _levelSaves;
    engine::core::ConnectionList _connections;
};
