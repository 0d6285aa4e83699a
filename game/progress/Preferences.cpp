/*
 * Loads the player's settings from a key/value store, puts them into effect and writes the whole
 * record back on each change. Init must run once before the values mean anything: it copies a
 * stored record or falls back to defaults, then passes language, controls, text size and easing to
 * their systems. The setters change a field and save; those for controls, motion and text size
 * also apply the new value at once.
 */
#include "game/progress/Preferences.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/StorageHealth.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/SetAside.h"
#include "game/progress/SystemLanguage.h"

using engine::core::Log;

namespace {
// A stored size the interface was never laid out for (0, huge, not a number) reads as the normal one.
float ClampedTextScale(float value) {
    // Both comparisons are false for NaN, so it needs no test of its own. 1.15 is kept, while 1.5
    // becomes 1, not 1.3.
    return value >= 1.0f && value <= 1.3f ? value : 1.0f;
}
} // namespace

void Preferences::Init() {
    if (_initialized) {
        return;
    }
    bool loaded = false;
    // Empty text counts as no record and leads to the defaults without an error.
    if (const std::optional<std::string> text = Store().Get(PreferencesKey); text && !text->empty()) {
        try {
            // The text is parsed into a separate record first, so text that fails to parse leaves
            // the fields here unchanged.
            Copy(FromText(*text));
            loaded = true;
        } catch (const engine::assets::AssetError&) {
            Log::Error("Invalid save string format: " + *text);
            SetAside(Store(), PreferencesKey, *text);
            Store().Delete(PreferencesKey);
        }
    }
    // This also writes the defaults, so the next start finds a valid record.
    if (!loaded) {
        SetDefaultPrefs();
    }
    Localization::Instance().SetLanguage(language);
    ApplyControls();
    engine::ui::Text::SetSizeScale(textScale);
    engine::tween::SetGentleEasing(reducedMotion);
    // Set last: if a step above throws, a later call runs the whole load again.
    _initialized = true;
}

void Preferences::SetNotificationsEnabled(bool enabled) {
    notificationsEnabled = enabled;
    SavePreferences();
}

void Preferences::SetMusicVolume(float volume) {
    musicVolume = volume;
    SavePreferences();
}

void Preferences::SetEffectsVolume(float volume) {
    effectsVolume = volume;
    SavePreferences();
}

void Preferences::SetLanguage(LanguageId value) {
    language = value;
    SavePreferences();
}

void Preferences::SetBananaSkinEnabled(bool enabled) {
    bananaSkinEnabled = enabled;
    SavePreferences();
}

void Preferences::SetRated(bool value) {
    rated = value;
    SavePreferences();
}

// SavePreferences absorbs a storage failure, so the new bindings reach the input system even when
// they cannot be kept.
void Preferences::SetControls(const ControlBindings& value) {
    controls = value;
    SavePreferences();
    ApplyControls();
}

void Preferences::SetFullscreen(bool value) {
    fullscreen = value;
    SavePreferences();
}

void Preferences::SetWindow(const WindowPlacement& value) {
    window = value;
    SavePreferences();
}

void Preferences::SetReducedMotion(bool value) {
    reducedMotion = value;
    SavePreferences();
    engine::tween::SetGentleEasing(reducedMotion);
}

void Preferences::SetShapeCues(bool value) {
    shapeCues = value;
    SavePreferences();
}

void Preferences::SetTextScale(float value) {
    // The clamped value is what gets saved and applied below, not the argument.
    textScale = ClampedTextScale(value);
    SavePreferences();
    engine::ui::Text::SetSizeScale(textScale);
}

// Without a running input system this does nothing, so it has to be called again once there is
// one.
void Preferences::ApplyControls() const {
    if (auto* input = engine::input::InputSystem::Current()) {
        input->SetBindings(controls.ToInputBindings());
    }
}

void Preferences::SavePreferences() {
    // A setting changed on a full disk or a broken store still holds for this run; the player is told
    // once that nothing is kept.
    try {
        // Only a PlatformError is absorbed; anything else reaches the setter's caller.
        Store().Set(PreferencesKey, ToText());
    } catch (const engine::platform::PlatformError& failure) {
        engine::platform::StorageHealth::ReportFailure(failure.what());
    }
}

// Leaves out _store and _initialized on purpose: a record from FromText has no store, and taking
// that over would switch this object to the device's store.
void Preferences::Copy(const Preferences& other) {
    notificationsEnabled = other.notificationsEnabled;
    musicVolume = other.musicVolume;
    effectsVolume = other.effectsVolume;
    bananaSkinEnabled = other.bananaSkinEnabled;
    rated = other.rated;
    controls = other.controls;
    fullscreen = other.fullscreen;
    window = other.window;
    reducedMotion = other.reducedMotion;
    shapeCues = other.shapeCues;
    textScale = ClampedTextScale(other.textScale);
    // A language the table lacks (another build's, a damaged number) would make every text a miss:
    // such a player starts from the device's language like a new one.
    const bool chosen = static_cast<int32_t>(other.language) != 0;
    // With no Localization instance to ask, a nonzero language is taken unchecked.
    if (chosen && (!Localization::HasInstance() || Localization::Instance().HasLanguage(other.language))) {
        language = other.language;
    } else {
        SetSystemLanguage();
    }
}

// A default record has language 0, so Copy picks the device's language, and the record saved here
// holds that choice instead of 0.
void Preferences::SetDefaultPrefs() {
    Copy(Preferences());
    SavePreferences();
}

void Preferences::SetSystemLanguage() {
    const LanguageId device = SystemLanguage::Current();
    if (device != LanguageId::Unknown && Localization::Instance().HasLanguage(device)) {
        Log::Info("Setting system language: " + LanguageName(device));
        language = device;
    } else {
        Log::Warning("Language not supported: " + LanguageName(device));
        language = LanguageId::English;
    }
}

std::string Preferences::ToText() const {
    return engine::assets::ToJson(*this).dump();
}

// The result has no store of its own and serves as a source for Copy; saving it would write to the
// device's store.
Preferences Preferences::FromText(std::string_view text) {
    const nlohmann::json json = engine::assets::JsonAsset::Parse(text, PreferencesKey);
    Preferences record;
    engine::assets::FromJson(json, record, PreferencesKey);
    return record;
}

engine::platform::IKeyValueStore& Preferences::Store() const {
    return _store != nullptr ? *_store : engine::platform::KeyValueStore::Device();
}
