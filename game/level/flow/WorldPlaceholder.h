#pragma once
// A world scene until level play arrives: names the world and level asked for and goes back to the
// main menu on Escape or a tap.

#include "engine/core/Component.h"

class WorldPlaceholder final : public engine::core::Component {
public:
    void Init(int world, bool challenge);

protected:
    void Update() override;

private:
    bool _leaving = false;
    bool _ready = false;
};
