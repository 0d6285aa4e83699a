/*
 * Keeps one tab of a row selected. Init ties every tab's click to SetTabActive with that tab's
 * index and then makes the first selection, so clicks and callers take the same path: hide the old
 * tab, show the new one, remember it, raise TabSelected, move the marker. Only a weak reference to
 * the selected tab is stored; its index is looked up in the list when asked for.
 */
#include "game/presentation/common/TabContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

#include <string>

using engine::core::Log;

void TabContainer::Init(int selectedTab) {
    if (tabs.empty()) {
        Log::Warning("No tabs in tab container - " + GetGameObject().Name());
        return;
    }
    // A second Init replaces the first one's subscriptions instead of selecting twice per click.
    _tabClicks.DisconnectAll();
    for (const engine::core::WeakRef<Tab>& tab : tabs) {
        if (!tab) {
            continue;
        }
        tab->Init();
        // The index counts empty entries too, so it stays in step with dirtXPositions: with the
        // middle of three tabs empty, the last still gets 2.
        int index = 0;
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i] == tab) {
                index = static_cast<int>(i);
            }
        }
        _tabClicks += tab->tabSelected.Subscribe([this, index] { SetTabActive(index, false); });
    }
    SetTabActive(selectedTab, true);
}

// Also gives -1 when the selected tab is gone or no longer in the list.
int TabContainer::SelectedTabIndex() const {
    if (!_selectedTab) {
        return -1;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] == _selectedTab) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TabContainer::SetTabActive(int index, bool instantly) {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size() || !tabs[static_cast<size_t>(index)]) {
        Log::Warning("No tab " + std::to_string(index) + " in tab container - " + GetGameObject().Name());
        return;
    }
    Tab& tab = *tabs[static_cast<size_t>(index)];
    // The marker already stands under this tab, so only closed content needs showing and
    // announcing again.
    if (index == SelectedTabIndex()) {
        if (tab.content && !tab.content->IsOpened()) {
            tab.SetTabActive(true, instantly);
            TabSelected.Raise(index);
        }
        return;
    }
    if (_selectedTab) {
        _selectedTab->SetTabActive(false, instantly);
    }
    tab.SetTabActive(true, instantly);
    _selectedTab = &tab;
    TabSelected.Raise(index);
    if (dirt && static_cast<size_t>(index) < dirtXPositions.size()) {
        const float x = dirtXPositions[static_cast<size_t>(index)];
        // Ends a slide still under way, so that two tweens do not drive the marker at once.
        engine::tween::TweenSystem::Current().CompleteAll(dirt.Get());
        if (instantly) {
            dirt->anchoredPosition.x = x;
        } else {
            engine::ui::UITweens::DOAnchorPosX(*dirt, x, UIConfig::I().uiFadeTime)
                .SetUpdate(engine::tween::TweenTime::Real);
        }
    }
}
