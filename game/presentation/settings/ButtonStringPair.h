#pragma once
// A language menu entry: its button and the name of the language it chooses ("English").

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

#include <string>

struct ButtonStringPair {
    engine::core::WeakRef<engine::ui::Button> button;
    std::string str;
};
