/*
 * Connects the window's buttons and lets it give way to the redirection warning. The visit button
 * only opens the warning, whose Opened and Closed events fade this window's canvas group out and
 * in.
 */
#include "game/presentation/settings/DevelopersUIController.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/settings/LinksConfig.h"
#include "game/presentation/settings/RedirectionWarningUI.h"

void DevelopersUIController::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    _connections.DisconnectAll();
    if (RedirectionWarningUI* warning = redirectionWarning.Get()) {
        // Initialised before the subscriptions below, so nothing it raises while starting can fade
        // this window. The address is read here once; a later change of links needs another Init.
        warning->Init(false);
        warning->SetURL(LinksConfig::I().developersPage);
        _connections += warning->Opened.Subscribe([this] { Hide(); });
        _connections += warning->Closed.Subscribe([this] { Show(); });
    }
    if (engine::ui::Button* close = closeButton.Get()) {
        _connections += close->onClick.Subscribe([this] { Close(); });
    }
    if (engine::ui::Button* visit = visitWebsiteButton.Get()) {
        _connections += visit->onClick.Subscribe([this] {
            if (redirectionWarning) {
                redirectionWarning->Open();
            }
        });
    }
}

void DevelopersUIController::FadeTo(float alpha) {
    engine::ui::CanvasGroup& group = Group();
    // Earlier fades on the group are completed first, so that a quick Hide and Show do not leave
    // two tweens driving the same alpha.
    engine::tween::TweenSystem::Current().CompleteAll(&group);
    engine::ui::UITweens::DOFade(group, alpha, UIConfig::I().uiFadeTime)
        .SetUpdate(engine::tween::TweenTime::Real);
}

void DevelopersUIController::Hide() {
    FadeTo(0.0f);
}

void DevelopersUIController::Show() {
    FadeTo(1.0f);
}
