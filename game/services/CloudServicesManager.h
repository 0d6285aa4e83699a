#pragma once
// Starts the account backend and owns the one AccountAuth. The save manager waits for Ready.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "game/services/AccountAuth.h"
#include "game/services/IAuthService.h"

#include <memory>

class CloudServicesManager : public engine::core::Component,
                             public engine::core::StaticInstance<CloudServicesManager> {
public:
    // Which service to talk to; set before Init (tests give doubles). Offline when none is given.
    void UseService(std::shared_ptr<IAuthService> service) { _service = std::move(service); }

    engine::async::Task<> Init();

    bool Ready() const { return _ready; }
    AccountAuth* Auth() const { return _auth.get(); }

protected:
    void Awake() override { Register(); }
    void OnDestroy() override;

private:
    std::shared_ptr<IAuthService> _service;
    std::unique_ptr<AccountAuth> _auth;
    bool _ready = false;
};
