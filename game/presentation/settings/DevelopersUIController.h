#pragma once
// About the developers, with a button to their web site behind the redirection warning. While the
// warning is up this window fades itself out, and back in when it goes.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}
class RedirectionWarningUI;

class DevelopersUIController final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> closeButton;
    engine::core::WeakRef<engine::ui::Button> visitWebsiteButton;
    engine::core::WeakRef<RedirectionWarningUI> redirectionWarning;

    void Init(bool startOpenedValue = false) override;
    void Hide();
    void Show();

private:
    void FadeTo(float alpha);

    engine::core::ConnectionList _connections;
};
