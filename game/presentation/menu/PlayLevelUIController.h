#pragma once
// The level window: which world and level, the star times of its normal and challenge variants, and
// the two play buttons. Playing needs a try; without one the window says so through NoTriedLeft.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/level/contents/WorldConfig.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/progress/LevelSave.h"

#include <vector>

namespace engine::ui {
class Button;
}
class Localizable;
class RequirementsUIController;

class PlayLevelUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> closeButton;
    engine::core::WeakRef<MenuWindow> content;
    engine::core::WeakRef<Localizable> worldHeader;
    engine::core::WeakRef<Localizable> levelHeader;
    engine::core::WeakRef<engine::ui::Button> playNormalButton;
    engine::core::WeakRef<engine::ui::Button> playChallangeButton;
    engine::core::WeakRef<RequirementsUIController> normalRequirementsUI;
    engine::core::WeakRef<RequirementsUIController> challangeRequirementsUI;
    engine::core::Event<> NoTriedLeft;
    // Said instead of the challenge's star times while the challenge is still closed.
    engine::core::WeakRef<engine::core::GameObject> challangeLockedHint;

    // The worlds whose level configs the window shows; the global manager's when none are given.
    const std::vector<WorldConfig>* worldConfigs = nullptr;

    using MenuWindow::Open;
    void Open(int worldNumber, int levelNumber, const LevelSave& levelSave);
    void PlayNormal();
    void PlayChallange();

    int WorldNumber() const { return _worldNumber; }

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;

private:
    void Play(bool challenge);
    const std::vector<WorldConfig>* Worlds() const;

    int _worldNumber = 0;
    engine::core::ConnectionList _openListeners;
};
