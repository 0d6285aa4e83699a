#pragma once
// One world's plate on the menu: its picture, the world's and the whole game's progress, the lock of a
// world not open yet and, on the last plate, the coming-soon text.

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <string>

namespace engine::ui {
class Text;
}

class WorldPlateController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Text> localProgressText;
    engine::core::WeakRef<engine::ui::Text> comingSoonText;
    engine::core::WeakRef<engine::ui::Text> globalProgressText;
    engine::core::WeakRef<engine::core::GameObject> lockIcon;

    void SetLocalProgress(int starsNormal, int starsChallange, int max);
    void SetGlobalProgress(int stars, int max);
    void SetLocked(bool value);
    bool Locked() const;
    void SetComingSoon(bool value);

    // A whole percentage with a small percent sign: "25<voffset=0.12em><size=20>%</size></voffset>".
    static std::string PercentText(float percent);
};
