#pragma once
// One tab of a tab container: its button, its title (the first text at or below the tab's object) and
// the window it shows while selected.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/common/MenuWindow.h"

class Tab final : public engine::core::Component {
public:
    static constexpr float SelectedFontSize = 52.0f;
    static constexpr float UnselectedFontSize = 42.0f;

    engine::core::WeakRef<MenuWindow> content;
    // Raised when the tab's button is clicked; the container decides what selecting means.
    engine::core::Event<> tabSelected;

    void Init();
    // Shows or hides the content without its events, and restyles the title: at once, or over
    // uiFadeTime of real time.
    void SetTabActive(bool value, bool instantly = false);
    void TabButtonClicked() { tabSelected.Raise(); }

    engine::ui::Text* Title();

private:
    engine::core::WeakRef<engine::ui::Button> _tabButton;
    engine::core::WeakRef<engine::ui::Text> _title;
    engine::core::ScopedConnection _click;
};
