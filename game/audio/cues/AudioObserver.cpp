/*
 * Sends sound events and two distance parameters to the audio engine, with the observer's own game
 * object as their source. Start looks up the pig and the observed component before the derived
 * class subscribes. From then on events arrive through the stored connections, and Update
 * recomputes the distances only when the flag asks for it.
 */
#include "game/audio/cues/AudioObserver.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/characters/pig/PigController.h"

#include <algorithm>
#include <cmath>

const AudioConfig& AudioObserverBase::Events() {
    // Static, so that the reference returned before a config exists stays valid after the call.
    static const AudioConfig empty;
    const AudioConfig* config = AudioConfig::I();
    return config != nullptr ? *config : empty;
}

void AudioObserverBase::PostEvent(const engine::audio::AudioEventRef& event) {
    if (!event.IsSet()) {
        engine::core::Log::Warning("event was null");
        return;
    }
    engine::audio::AudioEngine::Current().PostEvent(event, &GetGameObject());
}

void AudioObserverBase::CalculateDistanceRTPC() {
    PigController* current = pig.Get();
    if (current == nullptr) {
        engine::core::Log::Warning("Camera was null");
        return;
    }
    const AudioConfig& config = Events();
    const auto here = GetTransform().Position();
    const auto there = current->GetTransform().Position();
    const float dx = here.x - there.x;
    const float dy = here.y - there.y;
    // A radius of zero or less becomes 1, which keeps the divisions below finite.
    const float rx = config.pigDistancesRadius.x > 0.0f ? config.pigDistancesRadius.x : 1.0f;
    const float ry = config.pigDistancesRadius.y > 0.0f ? config.pigDistancesRadius.y : 1.0f;
    // With radii 10 and 5, dx 3 and dy 2 give hypot(0.3, 0.4) = 0.5, hence closeness 50 and side
    // 15.
    const float m = std::hypot(std::fabs(dx) / rx, std::fabs(dy) / ry);
    auto& sound = engine::audio::AudioEngine::Current();
    sound.SetRtpcValue(config.distanceRtpc, std::max(0.0f, (1.0f - m) * 100.0f), GetGameObject());
    sound.SetRtpcValue(config.leftRightDistanceRtpc, std::clamp(dx / rx * 50.0f, -50.0f, 50.0f),
                       GetGameObject());
}

void AudioObserverBase::Start() {
    pig = PigController::Instance();
    BindObservable();
    StartObserving();
    // Most observers (every bush and button) only answer events; their frames need not be visited.
    SetIdle(!recalculateDistanceEveryFrame);
}

void AudioObserverBase::Update() {
    if (recalculateDistanceEveryFrame) {
        CalculateDistanceRTPC();
    }
}

void AudioObserverBase::OnDestroy() {
    // The subscribed callbacks may capture this observer, so none may outlive it.
    connections.DisconnectAll();
}
