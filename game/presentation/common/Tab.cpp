/*
 * Ties a tab's button, title and content together. Init connects the button and puts the tab in
 * its unselected state; SetTabActive then switches content and title together, at once or over
 * uiFadeTime of real time.
 */
#include "game/presentation/common/Tab.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"

using engine::tween::TweenTime;
using engine::ui::UITweens;

void Tab::Init() {
    _tabButton = GetComponent<engine::ui::Button>();
    // Assigning the connection anew replaces the previous one, so a repeated Init does not handle
    // one click twice.
    _click = _tabButton ? _tabButton->onClick.Subscribe([this] { TabButtonClicked(); })
                        : engine::core::Connection();
    if (content) {
        content->Init(false);
    }
    // Takes the instant path so that the title starts out with its unselected size and colour
    // instead of fading to them.
    SetTabActive(false, true);
}

engine::ui::Text* Tab::Title() {
    if (!_title) {
        _title = GetGameObject().GetComponentInChildren<engine::ui::Text>(true);
    }
    return _title.Get();
}

void Tab::SetTabActive(bool value, bool instantly) {
    if (content) {
        if (instantly) {
            content->SetOpenedInstantly(value);
        } else {
            content->SetOpened(value);
        }
    }
    engine::ui::Text* title = Title();
    if (title == nullptr) {
        return;
    }
    const UIConfig& config = UIConfig::I();
    const float size = value ? SelectedFontSize : UnselectedFontSize;
    const engine::math::Color color = value ? engine::math::Color::White() : config.halfTransparentColor;
    auto& graphic = static_cast<engine::ui::Graphic&>(*title);
    // The colour tween targets the Graphic part and the font size tween the Text itself, so both
    // targets are completed; a tween left running would overwrite the values set below.
    engine::tween::TweenSystem::Current().CompleteAll(&graphic);
    engine::tween::TweenSystem::Current().CompleteAll(title);
    if (instantly) {
        title->fontSize = size;
        title->color = color;
    } else {
        UITweens::DOFontSize(*title, size, config.uiFadeTime).SetUpdate(TweenTime::Real);
        UITweens::DOColor(graphic, color, config.uiFadeTime).SetUpdate(TweenTime::Real);
    }
}
