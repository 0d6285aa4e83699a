/*
 * Answers two yes-or-no comfort questions from the save manager's preferences, giving false while
 * these are not loaded.
 */
#include "game/progress/ComfortPreferences.h"

#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

namespace {
// The manager is tested first, so its preferences are not asked for while it is missing.
const Preferences* Loaded() {
    if (SaveManager::I() == nullptr || !SaveManager::Preferences().Initialized()) {
        return nullptr;
    }
    return &SaveManager::Preferences();
}
} // namespace

bool ComfortPreferences::ReducedMotion() {
    const Preferences* prefs = Loaded();
    return prefs != nullptr && prefs->reducedMotion;
}

bool ComfortPreferences::ShapeCues() {
    const Preferences* prefs = Loaded();
    return prefs != nullptr && prefs->shapeCues;
}
