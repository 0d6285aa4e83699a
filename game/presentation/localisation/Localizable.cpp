/*
 * Fetches the text for the key from the shared table and writes it to the text target on the same
 * object. Enabling, a language change and an update of the key or parameters all end in
 * UpdateText, which reads both fields afresh.
 */
#include "game/presentation/localisation/Localizable.h"

#include "game/presentation/localisation/IContentSizeFitter.h"
#include "game/presentation/localisation/Localization.h"

#include <span>
#include <utility>

void Localizable::UpdateText() {
    const Localization& table = Localization::Instance();
    const std::string text =
        parameters ? table.Get(key, std::span<const engine::text::FormatArg>(*parameters)) : table.Get(key);
    ITextTarget* target = FindText();
    if (target == nullptr) {
        return;
    }
    target->SetText(text);
    // Has to follow SetText, or the fitter would measure the old text.
    if (auto* fitter = GetComponent<IContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
    }
}

void Localizable::UpdateKey(std::string newKey) {
    key = std::move(newKey);
    UpdateText();
}

void Localizable::UpdateParams(Parameters newParameters) {
    parameters = std::move(newParameters);
    UpdateText();
}

void Localizable::UpdateParams(std::initializer_list<engine::text::FormatArg> newParameters) {
    // Built in place, the optional holds a value even for an empty list, so the text is still
    // formatted.
    UpdateParams(Parameters(std::in_place, newParameters));
}

void Localizable::OnEnable() {
    FindText();
    UpdateText();
    _languageChange = Localization::Instance().OnLanguageChange.Subscribe([this] { UpdateText(); });
}

// The connection lets go on its own when the table is already gone.
void Localizable::OnDisable() {
    _languageChange.Disconnect();
}

// The raw pointer is reused only while the weak reference shows its component alive; otherwise
// both are looked up again.
ITextTarget* Localizable::FindText() {
    if (_text != nullptr && _textComponent) {
        return _text;
    }
    _text = GetComponent<ITextTarget>();
    _textComponent = dynamic_cast<engine::core::Component*>(_text);
    return _text;
}
