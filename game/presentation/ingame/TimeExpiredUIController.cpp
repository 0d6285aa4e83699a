/*
 * Chooses the body line by whether the exit stood open, and does nothing without a body text.
 */
#include "game/presentation/ingame/TimeExpiredUIController.h"

#include "game/presentation/localisation/Localizable.h"

void TimeExpiredUIController::ShowCause(bool exitOpen) {
    if (Localizable* text = body.Get()) {
        text->UpdateKey(exitOpen ? ExitOpenKey : ExitClosedKey);
    }
}
