#include "game/audio/AudioManager.h"

#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

#include <cmath>
#include <limits>

void AudioManager::Init(const AudioConfig& config, Preferences* preferences) {
    _config = config;
    _preferences = preferences;
    if (Preferences* stored = PreferencesOrNull()) {
        SetMusicVolume(stored->musicVolume);
        SetEffectsVolume(stored->effectsVolume);
    }
    _initialized = true;
}

Preferences* AudioManager::PreferencesOrNull() const {
    if (_preferences != nullptr) {
        return _preferences;
    }
    SaveManager* save = SaveManager::I();
    return save != nullptr ? &save->GetPreferences() : nullptr;
}

void AudioManager::SetMusicVolume(float volume) {
    if (std::fabs(_musicVolume - volume) > std::numeric_limits<float>::denorm_min()) {
        MusicVolumeChanged.Raise(volume);
    }
    _musicVolume = volume;
    if (Preferences* stored = PreferencesOrNull()) {
        stored->SetMusicVolume(volume);
    }
}

void AudioManager::SetEffectsVolume(float volume) {
    if (std::fabs(_effectsVolume - volume) > std::numeric_limits<float>::denorm_min()) {
        EffectsVolumeChanged.Raise(volume);
    }
    _effectsVolume = volume;
    if (Preferences* stored = PreferencesOrNull()) {
        stored->SetEffectsVolume(volume);
    }
}
