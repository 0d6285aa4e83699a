#pragma once
// Base of the components that turn what an object does into sound: placed beside the component they
// listen to (T), they post on their own object, so that the sound comes from where the object is, and
// set the object's distance parameters from where it stands relative to the pig.

#include "engine/audio/AudioEngine.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/audio/cues/AudioConfig.h"

class PigController;

// What does not depend on T, compiled once.
class AudioObserverBase : public engine::core::Component {
public:
    // Read when the observer starts (its template, or its own StartObserving, sets it).
    bool recalculateDistanceEveryFrame = false;

    template <class V> void Describe(V& v) {
        v("recalculateDistanceEveryFrame", recalculateDistanceEveryFrame);
    }

    // The global audio config; an empty one (every event unset) before the audio manager starts.
    static const AudioConfig& Events();

    // A reference nobody set warns "event was null" and plays nothing.
    void PostEvent(const engine::audio::AudioEventRef& event);
    // The source's closeness to the pig (100 at the pig, 0 at the edge of the range ellipse and beyond)
    // and its side (-50 left .. 50 right); "Camera was null" without a pig.
    void CalculateDistanceRTPC();

protected:
    void Start() final;
    void Update() override;
    void OnDestroy() override;
    // The observer's own start: subscribe to `observable` here.
    virtual void StartObserving() {}
    virtual void BindObservable() = 0;

    engine::core::WeakRef<PigController> pig;
    engine::core::ConnectionList connections;
};

template <class T> class AudioObserver : public AudioObserverBase {
protected:
    void BindObservable() final { observable = GetComponent<T>(); }

    T* observable = nullptr;
};
