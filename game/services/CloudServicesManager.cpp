/*
 * Builds the account service, the cloud database and the sign-in providers, and connects them with
 * each other and with the crash reports. Init starts the backend, falls back to an offline service
 * when that yields none, and then creates AccountAuth; the database is made on first need.
 * Accounts that were signed out but still have unsent writes or reports stay with the client as
 * retired users until ReleaseDrainedSessions finds nothing left for them.
 */
#include "game/services/CloudServicesManager.h"

#include "engine/core/Log.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/net/AuthClient.h"
#include "engine/net/CloudError.h"
#include "engine/net/TreeDatabase.h"
#include "engine/net/TreeJson.h"
#include "engine/platform/ExternalPages.h"
#include "engine/platform/ProfileDirectory.h"
#include "game/services/AppleAuth.h"
#include "game/services/CloudAuthService.h"
#include "game/services/GoogleAuth.h"
#include "game/services/OfflineAuthService.h"
#include "game/services/OidcSignInDialog.h"

using engine::async::Task;
using engine::core::Log;

// Takes effect only before the backend starts and Init hands the dialogs on. A null dialog leaves
// its place to the browser-based one made in StartBackend.
void CloudServicesManager::UseDialogs(std::shared_ptr<ISignInDialog> google,
                                      std::shared_ptr<ISignInDialog> apple) {
    _googleDialog = std::move(google);
    _appleDialog = std::move(apple);
}

void CloudServicesManager::StartBackend() {
    // A second call does nothing once a service exists. Without a database URL no service is made,
    // which Init takes as offline.
    if (_service || _settings.databaseUrl.empty()) {
        return;
    }
    try {
        _client = std::make_shared<engine::net::AuthClient>(engine::net::AuthClient::Settings{
            _settings.databaseUrl, engine::platform::ProfileDirectory::File(AccountFile)});
    } catch (const std::exception& failure) {
        Log::Error(std::string("The account service cannot start (") + failure.what() +
                   "); progress stays on this device.");
        _client.reset();
        return;
    }
    _service = std::make_shared<CloudAuthService>(_client);
    // A signed-in user lets the database resume its work; Database() creates it here if it does
    // not exist yet.
    _connections += _client->UserChanged.Subscribe([this] {
        if (_client->CurrentUser()) {
            if (auto database = Database()) {
                database->Resume();
            }
        }
    });
    const SignInSettings& signIn = _settings.signIn;
    auto browser = [](const std::string& url) {
        return engine::platform::ExternalPages::Current().Open(url);
    };
    if (!_googleDialog) {
        _googleDialog = std::make_shared<OidcSignInDialog>(
            engine::net::OidcProvider{signIn.googleIssuer, signIn.googleClientId, signIn.googleClientSecret},
            browser);
    }
    if (!_appleDialog) {
        _appleDialog = std::make_shared<OidcSignInDialog>(
            engine::net::OidcProvider{signIn.appleIssuer, signIn.appleClientId, {}, "openid email name"},
            browser);
    }
    // Writes kept from an earlier run go out as soon as the game starts.
    if (_client->CurrentUser() || !_client->RetiredUsers().empty()) {
        // The database has to exist first, because ReleaseDrainedSessions returns at once without
        // it.
        Database();
        ReleaseDrainedSessions();
    }
}

Task<> CloudServicesManager::Init() {
    StartBackend();
    const bool offline = !_service;
    if (offline) {
        _service = std::make_shared<OfflineAuthService>();
    }
    // Both providers get their dialogs before AccountAuth is made, since its constructor
    // initialises them.
    AuthProviders::GoogleAuth::Use(_googleDialog, _settings.signIn.googleClientId);
    AuthProviders::AppleAuth::Use(_appleDialog);
    if (!_auth) {
        _auth = std::make_unique<AccountAuth>(_service);
    }
    const auto reports = _crashReports.lock();
    if (_client && reports) {
        // The crash reports are owned elsewhere and may outlive this manager, so their closures
        // hold the client weakly and do not keep it alive.
        std::weak_ptr<engine::net::AuthClient> client = _client;
        reports->UseAccounts(
            {[client] {
                 const auto auth = client.lock();
                 // An empty id stands for no signed-in user, and for a client that is gone.
                 return auth && auth->CurrentUser() ? auth->CurrentUser()->uid : std::string();
             },
             [client](std::string uid, bool refresh) -> Task<std::string> {
                 const auto auth = client.lock();
                 if (!auth) {
                     throw engine::net::CloudError("no-session", "The account service was closed.", 401);
                 }
                 co_return co_await auth->AccessToken(std::move(uid), refresh);
             }});
        // A sent batch may have been the last thing a retired account was waiting for.
        _connections += reports->BatchSent.Subscribe([this] { ReleaseDrainedSessions(); });
    }
    if (!offline && reports) {
        reports->ReportCrash(CrashReportTestLine, {}, false);
    }
    _ready = true;
    Log::Info(offline
                  ? "Cloud services offline: no account backend is configured; progress stays on this device."
                  : "Cloud services ready.");
    co_return;
}

// Returns the one database, creating it on the first call. The result is null without a client or
// when creation fails; as nothing is stored then, the next call tries again.
std::shared_ptr<engine::net::TreeDatabase> CloudServicesManager::Database() {
    if (_database || !_client) {
        return _database;
    }
    std::weak_ptr<engine::net::AuthClient> client = _client;
    // The token is chosen by the path and not by the current user, so writes left by a retired
    // account still go out under that account. For "userSaves/u1/slot" the keys start with
    // "userSaves" and "u1", and u1's token is asked for; "userSaves" alone is refused.
    auto tokens = [client](const std::string& path, bool refresh) -> Task<std::string> {
        const std::vector<std::string> keys = engine::net::TreeJson::Split(path);
        const auto auth = client.lock();
        if (!auth || keys.size() < 2 || keys[0] != "userSaves") {
            throw engine::net::CloudError("no-session", "No account may use " + path + ".", 401);
        }
        return auth->AccessToken(keys[1], refresh);
    };
    try {
        _database = std::make_shared<engine::net::TreeDatabase>(
            engine::net::TreeDatabase::Settings{_settings.databaseUrl,
                                                engine::platform::ProfileDirectory::File(CacheFile)},
            tokens);
    } catch (const std::exception& failure) {
        Log::Error(std::string("The cloud database cannot start: ") + failure.what());
        return nullptr;
    }
    // Each sent write may have been the last one pending for a retired account, so the sessions
    // are checked again.
    _connections += _database->WriteSent.Subscribe([this](const std::string&) { ReleaseDrainedSessions(); });
    return _database;
}

// Only reads count; writes still waiting to go out do not make it busy.
bool CloudServicesManager::Busy() const {
    return _database && _database->ReadsInFlight() > 0;
}

void CloudServicesManager::ReleaseDrainedSessions() {
    if (!_client || !_database) {
        return;
    }
    // When the crash reports are gone, only the pending writes decide.
    const auto reports = _crashReports.lock();
    for (const std::string& uid : _client->RetiredUsers()) {
        // Its records wait for it too: once released they could only go out without the account.
        if (!_database->HasPendingUnder("userSaves/" + uid) && (!reports || !reports->Holds(uid))) {
            _client->Release(uid);
        }
    }
}

void CloudServicesManager::Update() {
    // Apple's answers are held back until AccountAuth exists to receive them.
    if (_auth) {
        AuthProviders::AppleAuth::Update();
    }
}

void CloudServicesManager::OnDestroy() {
    // The handlers capture this manager, so they are disconnected before anything else is taken
    // down.
    _connections.DisconnectAll();
    // The providers' statics would otherwise keep this run's dialogs, and their connections, alive.
    AuthProviders::GoogleAuth::Use(nullptr, {});
    AuthProviders::AppleAuth::Use(nullptr);
    Forget();
}
