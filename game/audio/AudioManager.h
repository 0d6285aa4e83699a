#pragma once
// Posts the game's sound events. Until the audio work lands it keeps its config and plays nothing.

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "game/audio/AudioConfig.h"

class AudioManager : public engine::core::Component, public engine::core::StaticInstance<AudioManager> {
public:
    void Init(const AudioConfig& config) {
        _config = config;
        _initialized = true;
    }
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override { Register(); }
    void OnDestroy() override { Forget(); }

private:
    AudioConfig _config;
    bool _initialized = false;
};
