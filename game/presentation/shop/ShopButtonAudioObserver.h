#pragma once
// The shop's free-tries button: a purchase when it can be used, an error when it cannot.

#include "game/audio/cues/AudioObserver.h"
#include "game/presentation/shop/FreeTriesButton.h"

class ShopButtonAudioObserver final : public AudioObserver<FreeTriesButton> {
protected:
    void StartObserving() override;
};
