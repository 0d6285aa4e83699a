#pragma once
// Posts the game's sound events. Until the audio work lands it keeps its config and plays nothing.

#include "engine/core/Component.h"
#include "game/audio/AudioConfig.h"

class AudioManager : public engine::core::Component {
public:
    static AudioManager* I() { return _instance; }
    void Init(const AudioConfig& config) {
        _config = config;
        _initialized = true;
    }
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    static inline AudioManager* _instance = nullptr;
    AudioConfig _config;
    bool _initialized = false;
};
