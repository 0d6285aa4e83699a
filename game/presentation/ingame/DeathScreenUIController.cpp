/*
 * Builds two localisation keys from the cause of a death, a prefix for each label plus a shared
 * cause suffix, and gives them to whichever of the two labels still exists.
 */
#include "game/presentation/ingame/DeathScreenUIController.h"

#include "game/presentation/localisation/Localizable.h"

namespace {

const char* CauseName(DeathSource source) {
    switch (source) {
    case DeathSource::Dog:
        return "dog";
    case DeathSource::Bomb:
        return "bomb";
    case DeathSource::Farmer:
        break;
    }
    // Reached by the farmer case and by a value outside the enum.
    return "farmer";
}

} // namespace

std::string DeathScreenUIController::TitleKey(DeathSource source) {
    return std::string("str_death_title_") + CauseName(source);
}

std::string DeathScreenUIController::TextKey(DeathSource source) {
    return std::string("str_death_text_") + CauseName(source);
}

void DeathScreenUIController::ShowCause(DeathSource source) {
    if (Localizable* text = title.Get()) {
        text->UpdateKey(TitleKey(source));
    }
    if (Localizable* text = body.Get()) {
        text->UpdateKey(TextKey(source));
    }
}
