#pragma once
// Shows the localised text of `key` on the text beside it, and shows it again whenever the language
// changes while the object is active. An object that was inactive during a change catches up when it
// becomes active.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/text/FormatArg.h"
#include "game/presentation/localisation/ITextTarget.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class Localizable final : public engine::core::Component {
public:
    using Parameters = std::optional<std::vector<engine::text::FormatArg>>;

    std::string key;
    // Values for the text's placeholders; none (not an empty list) shows the text as stored.
    Parameters parameters;

    void UpdateText();
    void UpdateKey(std::string newKey);
    void UpdateParams(Parameters newParameters);
    void UpdateParams(std::initializer_list<engine::text::FormatArg> newParameters);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ITextTarget* FindText();

    // The text may be a component of its own that is destroyed before us.
    engine::core::WeakRef<engine::core::Component> _textComponent;
    ITextTarget* _text = nullptr;
    engine::core::ScopedConnection _languageChange;
};
