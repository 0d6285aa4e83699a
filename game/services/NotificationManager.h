#pragma once
// Local notifications: scheduled when the game goes to the background, cancelled when it returns.
// Scheduling arrives with the notifications work; start-up already calls Init in its place.

#include "engine/core/Component.h"

class NotificationManager : public engine::core::Component {
public:
    static NotificationManager* I() { return _instance; }
    void Init();
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    static inline NotificationManager* _instance = nullptr;
    bool _initialized = false;
};
