#pragma once
// Local notifications: scheduled when the game goes to the background, cancelled when it returns.
// Scheduling arrives with the notifications work; start-up already calls Init in its place.

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"

class NotificationManager : public engine::core::Component,
                            public engine::core::StaticInstance<NotificationManager> {
public:
    void Init();
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override { Register(); }
    void OnDestroy() override { Forget(); }

private:
    bool _initialized = false;
};
