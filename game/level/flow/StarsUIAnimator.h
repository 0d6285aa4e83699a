#pragma once
// The star animation after a level's first pass, and the confetti of an improved pass.

#include "engine/core/Component.h"

class StarsUIAnimator final : public engine::core::Component {
public:
    void Init(bool isChallange) { _challange = isChallange; }
    void Play(int stars, int levelNumber);

    int PlayedStars() const { return _stars; }
    int PlayedLevel() const { return _level; }
    int Plays() const { return _plays; }
    bool Challange() const { return _challange; }

private:
    int _stars = 0;
    int _level = 0;
    int _plays = 0;
    bool _challange = false;
};
