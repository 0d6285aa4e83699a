/*
 * Keeps the star result, and lets a continue click through only while the window is open too.
 */
#include "game/level/flow/LevelPassedUIController.h"

void LevelPassedUIController::SetStars(int count, bool isChallange) {
    _stars = count;
    _challangeStars = isChallange;
}

void LevelPassedUIController::ClickContinue() {
    if (_continueActive && IsOpened()) {
        ContinueClicked.Raise();
    }
}
