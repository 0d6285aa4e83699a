#pragma once
// The farmer's cues. Inside the restroom the farmer's object is switched off, which stops this
// observer's own frames, so a routine on the audio manager's object keeps the distance parameters
// following the pig until the farmer comes out (or is destroyed).

#include "engine/async/RoutineOwner.h"
#include "game/audio/cues/AudioObserver.h"
#include "game/characters/farmer/FarmerController.h"

class FarmerAudioObserver final : public AudioObserver<FarmerController> {
public:
    bool DistanceRoutineRunning() const { return _distanceRoutine.IsRunning(); }

protected:
    void StartObserving() override;
    void OnDestroy() override;

private:
    void WentToRestroom();
    void WentOutRestroom();

    engine::async::RoutineHandle _distanceRoutine;
};
