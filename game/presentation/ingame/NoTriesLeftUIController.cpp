/*
 * Puts this window in place of the screen it was asked from, closing that one first.
 */
#include "game/presentation/ingame/NoTriesLeftUIController.h"

void NoTriesLeftUIController::Open(MenuWindow* returnTo) {
    menuToReturn = returnTo;
    if (returnTo != nullptr) {
        returnTo->Close();
    }
    MenuWindow::Open();
}
