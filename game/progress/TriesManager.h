#pragma once
// The live tries: playing a level costs one, the timer restores them one at a time up to MaxTries, and
// the shop's free restores add a batch at once (and may go past the maximum). The HUD and the shop
// listen to the events. The state comes from TriesConfig, where the offline restoration left it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/StaticInstance.h"
#include "game/progress/TriesConfig.h"

#include <cstdint>

class TriesManager : public engine::core::Component, public engine::core::StaticInstance<TriesManager> {
public:
    engine::core::Event<> TryConsumed;
    engine::core::Event<uint32_t> TriesCountChanged;
    engine::core::Event<uint32_t> FreeTryRestorsLeftChanged;
    engine::core::Event<float> TimeUntilRestorationChanged;
    engine::core::Event<bool> RestoringChanged;

    void Init(const TriesConfig& config);

    uint32_t Tries() const { return _tries; }
    uint32_t MaxTries() const { return _maxTries; }
    uint32_t FreeTryRestorsLeft() const { return _freeTryRestorsLeft; }
    uint32_t MaxFreeTryRestors() const { return _maxFreeTryRestors; }
    float TimeUntilRestoration() const { return _timeUntilRestoration; }
    float TimeForRestoration() const { return _timeForRestoration; }
    bool Restoring() const { return _restoring; }
    const TriesConfig& Config() const { return _config; }

    // Throws NoRevivesLeftException with no tries left.
    void ConsumeTry();
    bool TryAvailable() const { return _tries > 0; }
    void AddTry(uint32_t count = 1);
    // False, and nothing changes, when today's free restores are used up.
    bool ConsumeFreeRestor();
    void ResetFreeRestors();

    void SetTriesCount(uint32_t value);
    void SetTimeUntilRestoration(float value);
    void SetRestoring(bool value);

    // Frames longer than this are a return from the background or a stall; RestoreTries covers them.
    static constexpr float LongestFrame = 1.0f;

protected:
    void Awake() override { Register(); }
    void Update() override;
    void OnDestroy() override { Forget(); }

private:
    TriesConfig _config;
    uint32_t _tries = 0;
    uint32_t _maxTries = 0;
    uint32_t _freeTryRestorsLeft = 0;
    uint32_t _maxFreeTryRestors = 0;
    float _timeUntilRestoration = 0.0f;
    float _timeForRestoration = 0.0f;
    bool _restoring = false;
};
