#pragma once
// The game's sound service on the global manager: the music and effects volumes (kept in the
// preferences and applied to the sound bank's bus parameters), the pause and unpause cues that follow
// the game's time scale, and posting on its own object for cues that belong to no scene object.

#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/StaticInstance.h"
#include "game/audio/cues/AudioConfig.h"

class Preferences;

class AudioManager : public engine::core::Component, public engine::core::StaticInstance<AudioManager> {
public:
    // `preferences` null: the save manager's, when there is one.
    void Init(const AudioConfig& config, Preferences* preferences = nullptr);
    bool Initialized() const { return _initialized; }
    const AudioConfig& Config() const { return _config; }

    engine::core::Event<float> MusicVolumeChanged;
    engine::core::Event<float> EffectsVolumeChanged;
    // 0..1.
    float MusicVolume() const { return _musicVolume; }
    float EffectsVolume() const { return _effectsVolume; }
    // 0..1: raise the change event when the value moved, set the bus parameter to v × 100 and store v.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

    void PostEvent(const engine::audio::AudioEventRef& event);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Store(bool music, float volume);

    AudioConfig _config;
    Preferences* _preferences = nullptr;
    float _musicVolume = 0.0f;
    float _effectsVolume = 0.0f;
    float _lastTimeScale = 1.0f;
    bool _initialized = false;
};
