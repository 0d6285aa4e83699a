#pragma once
// Lets a Localizable write into the interface text on its object; the engine's text knows nothing of
// the game's localisation.

#include "engine/core/Component.h"
#include "game/presentation/localisation/ITextTarget.h"

#include <string>

class UITextTarget final : public engine::core::Component, public ITextTarget {
public:
    // Does nothing while the object has no engine::ui::Text.
    void SetText(std::string text) override;
};
