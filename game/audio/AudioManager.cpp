/*
 * Keeps the two volumes in step across listeners, the sound engine and the preferences, and turns
 * changes of the time scale into pause cues. Init installs this object's copy of the config as the
 * shared one and applies the stored volumes; until then Update does nothing. OnDestroy withdraws
 * the config.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/Preferences.h"
#include "game/progress/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using engine::audio::AudioEngine;

void AudioManager::Awake() {
    Register();
}

void AudioManager::OnDestroy() {
    Forget();
    // Cleared only if still ours, so a config installed by another manager stays.
    if (AudioConfig::I() == &_config) {
        AudioConfig::SetInstance(nullptr);
    }
}

void AudioManager::Init(const AudioConfig& config, Preferences* preferences) {
    _config = config;
    AudioConfig::SetInstance(&_config);
    _preferences = preferences;
    if (_preferences == nullptr) {
        try {
            _preferences = &SaveManager::Preferences();
        } catch (const std::logic_error&) {
            _preferences = nullptr; // no save manager: the volumes last for this run only
        }
    }
    // Taken now so that the scale in force at start-up doesn't count as a change in Update.
    _lastTimeScale = engine::core::Time::TimeScale();
    const float music = _preferences != nullptr ? _preferences->musicVolume : _musicVolume;
    const float effects = _preferences != nullptr ? _preferences->effectsVolume : _effectsVolume;
    // Both fields start at 0, so on the first Init a stored 0.7 raises the change event, while a
    // stored 0 sets the parameter without one.
    SetMusicVolume(music);
    SetEffectsVolume(effects);
    _initialized = true;
}

// The event is raised before the field changes: a listener gets the new volume as its argument,
// while MusicVolume() still returns the old one. The parameter and the preference are written even
// when nothing changed. A volume of 0.5 sets the parameter to 50.
void AudioManager::SetMusicVolume(float volume) {
    if (std::fabs(_musicVolume - volume) > std::numeric_limits<float>::denorm_min()) {
        MusicVolumeChanged.Raise(volume);
    }
    _musicVolume = volume;
    AudioEngine::Current().SetRtpcValue(_config.musicVolumeRtpc, volume * 100.0f);
    Store(true, volume);
}

void AudioManager::SetEffectsVolume(float volume) {
    if (std::fabs(_effectsVolume - volume) > std::numeric_limits<float>::denorm_min()) {
        EffectsVolumeChanged.Raise(volume);
    }
    _effectsVolume = volume;
    AudioEngine::Current().SetRtpcValue(_config.fxVolumeRtpc, volume * 100.0f);
    Store(false, volume);
}

void AudioManager::Store(bool music, float volume) {
    if (_preferences == nullptr) {
        return;
    }
    if (music) {
        _preferences->SetMusicVolume(volume);
    } else {
        _preferences->SetEffectsVolume(volume);
    }
}

void AudioManager::PostEvent(const engine::audio::AudioEventRef& event) {
    if (!event.IsSet()) {
        engine::core::Log::Warning("event was null");
        return;
    }
    AudioEngine::Current().PostEvent(event, &GetGameObject());
}

void AudioManager::Update() {
    if (!_initialized) {
        return;
    }
    const float scale = engine::core::Time::TimeScale();
    // Going to 0 plays the pause cue; any other change, such as 0 to 1, plays the unpause cue.
    if (scale != _lastTimeScale) {
        PostEvent(scale == 0.0f ? _config.uiPause : _config.uiUnpause);
        _lastTimeScale = scale;
    }
}
