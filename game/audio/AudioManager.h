#pragma once
// The game's sound service on the global manager. For now it keeps its config and the music and
// effects volumes (stored in the preferences); posting sound events comes with the sound bank.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/audio/AudioConfig.h"

class Preferences;

class AudioManager : public engine::core::Component {
public:
    static AudioManager* I() { return _instance; }

    // `preferences` null: the save manager's, when there is one.
    void Init(const AudioConfig& config, Preferences* preferences = nullptr);
    bool Initialized() const { return _initialized; }

    engine::core::Event<float> MusicVolumeChanged;
    engine::core::Event<float> EffectsVolumeChanged;
    // 0..1.
    float MusicVolume() const { return _musicVolume; }
    float EffectsVolume() const { return _effectsVolume; }
    // 0..1: raise the change event when the value moved, then store it.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    Preferences* PreferencesOrNull() const;

    static inline AudioManager* _instance = nullptr;
    AudioConfig _config;
    Preferences* _preferences = nullptr;
    float _musicVolume = 0.0f;
    float _effectsVolume = 0.0f;
    bool _initialized = false;
};
