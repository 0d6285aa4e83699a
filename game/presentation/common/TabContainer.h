#pragma once
// A row of tabs of which one is selected: its content is shown, the others' hidden, and the marker
// under the tabs (the "dirt") slides to it.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/common/Tab.h"

#include <vector>

class TabContainer final : public engine::core::Component {
public:
    engine::core::Event<int> TabSelected;
    std::vector<engine::core::WeakRef<Tab>> tabs;
    engine::core::WeakRef<engine::ui::RectTransform> dirt;
    std::vector<float> dirtXPositions; // the marker's anchored X per tab

    // Initialises every tab, lets their buttons select them and selects `selectedTab` at once.
    void Init(int selectedTab = 0);
    // Selects the tab at `index`, or shows its content again when it is selected but closed.
    void SetTabActive(int index, bool instantly = false);
    // -1 while no tab is selected.
    int SelectedTabIndex() const;

private:
    engine::core::WeakRef<Tab> _selectedTab;
    engine::core::ConnectionList _tabClicks;
};
