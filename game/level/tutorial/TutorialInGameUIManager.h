#pragma once
// The tutorial world's windows and buttons over the in-game interface: the greetings, the lessons in
// their order, the complete window, the skip dialog, the tip button that reopens the last lesson and
// the language button. Every tutorial window keeps the game frozen while open and keeps the pause menu
// away when the application comes back from the background.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine::ui {
class Button;
}
class InGameUIManager;
class MenuWindow;
class MenuWindowButton;
class TutorialWindow;

class TutorialInGameUIManager final : public engine::core::Component {
public:
    template <class T> using Ref = engine::core::WeakRef<T>;

    Ref<TutorialWindow> greetings;
    // Used by index: 0 steer, 1 bomb, 2 enemies, 3 hit points, 4 key, 5 exit.
    std::vector<Ref<TutorialWindow>> tutorials;
    Ref<TutorialWindow> complete;
    Ref<engine::ui::Button> skipTutorualButton;
    Ref<engine::ui::Button> tipButton;
    Ref<engine::ui::Button> beginButton;
    Ref<engine::ui::Button> restartButton;
    Ref<MenuWindow> skip;
    Ref<engine::ui::Button> skipNo;
    Ref<engine::ui::Button> skipYes;
    Ref<MenuWindowButton> languageButton;

    void Init(InGameUIManager* uiManager);
    InGameUIManager* UIManager() const { return _uiManager.Get(); }

    // The greetings if open, else the first open lesson, else the complete window if open; else null.
    TutorialWindow* ActiveTutorialWindow() const;
    // The greetings, the lessons and the complete window, those that exist.
    std::vector<TutorialWindow*> AllWindows() const;

protected:
    void OnDestroy() override;

private:
    Ref<InGameUIManager> _uiManager;
    engine::core::ConnectionList _connections;
};
