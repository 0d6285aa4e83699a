#pragma once
// A key announces itself when it appears in the level.

#include "game/audio/cues/AudioObserver.h"
#include "game/level/contents/Key.h"

class KeyAudioObserver final : public AudioObserver<Key> {
protected:
    void StartObserving() override;
};
