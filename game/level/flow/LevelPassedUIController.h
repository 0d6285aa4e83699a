#pragma once
// The level-passed screen: the stars won and a continue button that the level flow wires to the move
// on to the next level.

#include "engine/core/Event.h"
#include "game/presentation/common/MenuWindow.h"

class LevelPassedUIController final : public MenuWindow {
public:
    // The continue button's click; raised only while the button is shown.
    engine::core::Event<> ContinueClicked;
    engine::core::Event<> RestartClicked;
    engine::core::Event<> ToMainMenuClicked;

    void SetContinueButtonActive(bool value) { _continueActive = value; }
    bool ContinueButtonActive() const { return _continueActive; }
    void SetStars(int count, bool isChallange);
    int Stars() const { return _stars; }
    bool ChallangeStars() const { return _challangeStars; }

    void ClickContinue();

private:
    bool _continueActive = false;
    int _stars = 0;
    bool _challangeStars = false;
};
