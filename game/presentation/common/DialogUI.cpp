/*
 * Forwards the clicks of two optional buttons to the dialog's events; a missing button gets an
 * empty connection instead.
 */
#include "game/presentation/common/DialogUI.h"

void DialogUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    _yes = yesButton ? yesButton->onClick.Subscribe([this] { OnYes.Raise(); }) : engine::core::Connection();
    _no = noButton ? noButton->onClick.Subscribe([this] { OnNo.Raise(); }) : engine::core::Connection();
}
