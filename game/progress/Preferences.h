#pragma once
// The player's settings, always on the device under "preferences", whatever account is signed in.
// Every setter writes the whole record at once. Nobody is told of a change: the services that act on
// one (audio, notifications, texts) are called by whoever changed it.

#include "engine/platform/IKeyValueStore.h"
#include "game/presentation/localisation/LanguageId.h"
#include "game/progress/ControlBindings.h"
#include "game/progress/WindowPlacement.h"

#include <cstdint>
#include <string>
#include <string_view>

class Preferences {
public:
    static constexpr const char* PreferencesKey = "preferences";

    // No store means the device's (engine::platform::KeyValueStore::Device()).
    explicit Preferences(engine::platform::IKeyValueStore* store = nullptr) : _store(store) {}

    bool notificationsEnabled = true;
    float musicVolume = 0.9f;   // fraction of full volume
    float effectsVolume = 0.9f; // fraction of full volume
    // 0 is never a choice: it stands for "the device's language".
    LanguageId language = static_cast<LanguageId>(0);
    bool bananaSkinEnabled = false;
    bool rated = false;
    ControlBindings controls;
    // The desktop window fills its screen (borderless).
    bool fullscreen = false;
    // The window's place and size out of full screen, kept as the player moves it.
    WindowPlacement window;
    // No camera shake or confetti, gentler interface tweens.
    bool reducedMotion = false;
    // The timer's last seconds and the key's state are shown by shape and text too, not by colour alone.
    bool shapeCues = false;
    // Interface text drawn at this multiple of its size (1, 1.15 or 1.3).
    float textScale = 1.0f;

    template <class V> void Describe(V& v) {
        v("notificationsEnabled", notificationsEnabled);
        v("musicVolume", musicVolume);
        v("effectsVolume", effectsVolume);
        // Stored as its number, whatever names the enumeration may gain.
        auto number = static_cast<int32_t>(language);
        v("language", number);
        language = static_cast<LanguageId>(number);
        v("bananaSkinEnabled", bananaSkinEnabled);
        v("rated", rated);
        v("controls", controls);
        v("fullscreen", fullscreen);
        v("window", window);
        v("reducedMotion", reducedMotion);
        v("shapeCues", shapeCues);
        v("textScale", textScale);
    }

    // Loads the stored record once a run and applies its language to the texts; later calls do nothing.
    void Init();
    bool Initialized() const { return _initialized; }

    void SetNotificationsEnabled(bool enabled);
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void SetLanguage(LanguageId value);
    void SetBananaSkinEnabled(bool enabled);
    void SetRated(bool value);
    void SetControls(const ControlBindings& value);
    void SetFullscreen(bool value);
    void SetWindow(const WindowPlacement& value);
    void SetReducedMotion(bool value);
    void SetShapeCues(bool value);
    void SetTextScale(float value);
    // The keys and buttons of `controls` to the running input system.
    void ApplyControls() const;

    void SavePreferences();
    // Takes every stored field; a language of 0 is replaced by the device's.
    void Copy(const Preferences& other);
    void SetDefaultPrefs();
    // The device's language when the texts have it, else English.
    void SetSystemLanguage();

    std::string ToText() const;
    // Throws engine::assets::AssetError for text that is not a preferences record.
    static Preferences FromText(std::string_view text);

private:
    engine::platform::IKeyValueStore& Store() const;

    engine::platform::IKeyValueStore* _store;
    bool _initialized = false;
};
