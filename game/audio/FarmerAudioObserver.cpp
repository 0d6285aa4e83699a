/*
 * Maps the farmer's events and footstep animation to cues, and keeps the distances current while
 * the farmer is in the restroom. WentToRestroom starts the FollowThePig routine on the audio
 * manager; WentOutRestroom and OnDestroy stop it through the same handle.
 */
#include "game/audio/FarmerAudioObserver.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/audio/AudioManager.h"

namespace {

engine::async::Routine FollowThePig(engine::core::WeakRef<FarmerAudioObserver> observer) {
    // The weak reference is looked up again after each wait, so the loop ends once the observer is
    // gone.
    while (FarmerAudioObserver* self = observer.Get()) {
        self->CalculateDistanceRTPC();
        co_await engine::async::NextFrame();
    }
}

} // namespace

void FarmerAudioObserver::StartObserving() {
    recalculateDistanceEveryFrame = true;
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "PlayFootstep", [this] { PostEvent(Events().farmerFootstep); }, LifeToken());
    if (observable == nullptr) {
        return;
    }
    connections += observable->ReleasedDog().Subscribe([this] { PostEvent(Events().farmerSpawnDog); });
    connections += observable->Stunned.Subscribe([this] { PostEvent(Events().farmerDamage); });
    connections += observable->WentIdle.Subscribe([this] { PostEvent(Events().farmerRespawn); });
    connections += observable->WentAngry.Subscribe([this] { PostEvent(Events().farmerAttack); });
    connections += observable->WentToRestroom.Subscribe([this] { WentToRestroom(); });
    connections += observable->WentOutRestroom.Subscribe([this] { WentOutRestroom(); });
}

void FarmerAudioObserver::WentToRestroom() {
    PostEvent(Events().farmerInRestroom);
    PostEvent(Events().farmerRespawn);
    // A second entry without an exit must not leave two routines running, as the handle keeps only
    // one.
    _distanceRoutine.Stop();
    if (AudioManager* manager = AudioManager::I()) {
        _distanceRoutine =
            manager->StartRoutine(FollowThePig(engine::core::WeakRef<FarmerAudioObserver>(this)));
    }
}

void FarmerAudioObserver::WentOutRestroom() {
    PostEvent(Events().farmerOutRestroom);
    _distanceRoutine.Stop();
}

void FarmerAudioObserver::OnDestroy() {
    // The routine was started on the audio manager, which can outlive this observer.
    _distanceRoutine.Stop();
    AudioObserver::OnDestroy();
}
