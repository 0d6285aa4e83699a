#pragma once
// Starts the account backend and owns the one AccountAuth and the cloud database. The save manager
// waits for Ready. Without a configured server (or when its device files cannot be opened) the
// offline service stands in: nobody can sign in and the progress stays on the device.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/StaticInstance.h"
#include "game/services/AccountAuth.h"
#include "game/services/CloudSettings.h"
#include "game/services/IAuthService.h"
#include "game/services/ISignInDialog.h"

#include <memory>

namespace engine::net {
class AnalyticsClient;
class AuthClient;
class TreeDatabase;
} // namespace engine::net

class CloudServicesManager : public engine::core::Component,
                             public engine::core::StaticInstance<CloudServicesManager> {
public:
    // Set before Init. The server and the providers; the sign-in dialogs default to the system
    // browser's.
    void UseSettings(CloudSettings settings) { _settings = std::move(settings); }
    void UseDialogs(std::shared_ptr<ISignInDialog> google, std::shared_ptr<ISignInDialog> apple);
    // Tests give a service double instead of the server.
    void UseService(std::shared_ptr<IAuthService> service) { _service = std::move(service); }
    // Where the start-up test line of the crash reports goes; its records are kept with the account.
    void UseCrashReports(std::weak_ptr<engine::net::AnalyticsClient> reports) {
        _crashReports = std::move(reports);
    }

    engine::async::Task<> Init();

    bool Ready() const { return _ready; }
    AccountAuth* Auth() const { return _auth.get(); }
    // The cloud database; null while nobody has signed in on this device yet, and offline.
    std::shared_ptr<engine::net::TreeDatabase> Database();
    engine::net::AuthClient* Client() const { return _client.get(); }
    // A read of the cloud database is under way.
    bool Busy() const;

    static constexpr const char* AccountFile = "account.json";
    static constexpr const char* CacheFile = "cloud-cache.db";
    static constexpr const char* CrashReportTestLine = "Crash reporting is set up.";

protected:
    void Awake() override { Register(); }
    void Update() override;
    void OnDestroy() override;

private:
    void StartBackend();
    void ReleaseDrainedSessions();

    CloudSettings _settings;
    std::shared_ptr<IAuthService> _service;
    std::shared_ptr<ISignInDialog> _googleDialog;
    std::shared_ptr<ISignInDialog> _appleDialog;
    std::shared_ptr<engine::net::AuthClient> _client;
    std::shared_ptr<engine::net::TreeDatabase> _database;
    std::unique_ptr<AccountAuth> _auth;
    std::weak_ptr<engine::net::AnalyticsClient> _crashReports;
    engine::core::ConnectionList _connections;
    bool _ready = false;
};
