#pragma once
// The tutorial world until its lessons arrive: a title card that waits for a key press or a tap, then
// marks the tutorial passed and goes to the main menu.

#include "engine/core/Component.h"

class TutorialGate final : public engine::core::Component {
public:
    void Init();
    // What a key press or a tap does; once.
    void Pass();
    bool Passed() const { return _passed; }

protected:
    void Update() override;

private:
    bool _passed = false;
    bool _ready = false;
};
