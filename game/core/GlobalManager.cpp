/*
 * Drives the application from waking to its first scene. Awake settles which instance stays, Start
 * launches StartUp once, and StartUp finds or makes the services, then initialises them one after
 * another, waiting for the asynchronous ones. Any exception on the way ends in one handler that
 * shows it on the loading screen. After start-up, the account events run SignedIn and SignedOut,
 * which cover the game with the loader while the save is switched. The coroutines hold a weak
 * reference to this object, because it may be destroyed while they wait.
 */
#include "game/core/GlobalManager.h"

#include "engine/async/WaitUntil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/platform/CrashMarker.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/StorageHealth.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/LoaderUIController.h"
#include "game/core/PerformanceManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/progress/CloudSaveProvider.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/SocialSdkManager.h"

#include <exception>

using engine::async::Task;
using engine::core::GameObject;
using engine::platform::StorageHealth;

namespace {
// Used for the toast and also for the first line of the loader's error message.
constexpr const char* CannotSaveKey = "str_toast_cannot_save";
} // namespace

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types.
GlobalManager::GlobalManager() = default;
GlobalManager::~GlobalManager() = default;

void GlobalManager::ResetForTests() {
    if (GlobalManager* current = Instance()) {
        current->Forget();
    }
    _initialized = false;
}

// The subscribed handlers capture this, so they are disconnected before the instance goes.
void GlobalManager::OnDestroy() {
    _accountConnections.DisconnectAll();
    _storageFailed.Disconnect();
    Forget();
}

template <class T> T* GlobalManager::FindService() const {
    return GetGameObject().GetComponentInChildren<T>();
}

// The guard runs on waking, before the duplicate's service children wake and claim their own statics.
void GlobalManager::Awake() {
    // Another instance already holds the place. The flag is needed besides Destroy, since Start
    // may still be called on this object and must then do nothing.
    if (Instance() != nullptr && !IsRegistered()) {
        _duplicate = true;
        GameObject::Destroy(&GetGameObject());
        return;
    }
    GetGameObject().SetSurvivesSceneLoads();
    // Already registered means that an earlier call did the work, so no second start-up is queued.
    if (IsRegistered()) {
        return;
    }
    Register();
    _startUpPending = true;
}

// Start-up begins once the whole object, the authors' late settings included, is in place.
void GlobalManager::Start() {
    if (_duplicate || !_startUpPending) {
        return;
    }
    // Cleared before the launch, so that another Start cannot run the services' start-up twice.
    _startUpPending = false;
    StartUp().Forget();
}

// The order has three parts: collect the services, put up the loader, then initialise. Whatever
// throws after the loader exists can be shown to the player on it.
Task<> GlobalManager::StartUp() {
    engine::core::WeakRef<GlobalManager> self(this);
    try {
        engine::core::Engine::Current().SetTargetFrameRate(60);

        _notificationManager = FindService<::NotificationManager>();
        _saveManager = FindService<::SaveManager>();
        _sceneManager = FindService<CommonManagers::SceneManager>();
        _audioManager = FindService<::AudioManager>();
        _triesManager = FindService<::TriesManager>();
        _cloudServicesManager = FindService<::CloudServicesManager>();
        _playerAnalyticsManager = FindService<::PlayerAnalyticsManager>();
        // Shared rather than unique because the cloud services receive it too, for crash reports,
        // besides the analytics manager's plain pointer.
        _analyticsClient = std::make_shared<engine::net::AnalyticsClient>(
            engine::net::AnalyticsClient::Settings{commonConfigs.analyticsUrl},
            engine::platform::KeyValueStore::Device());
        _analyticsManager =
            std::make_unique<CommonManagers::Analytics::AnalyticsManager>(_analyticsClient.get());
        _analyticsManager->SetDisabled(commonConfigs.disableAnalytics);
        if (toastManagerPrefab) {
            _toastManager = toastManagerPrefab(GetGameObject()).GetComponentInChildren<::ToastManager>();
        }
        _socialSdkManager = std::make_unique<::SocialSdkManager>();
        _performanceManager = std::make_unique<PerformanceManager>();

        if (commonConfigs.enableDebug && debugPrefab) {
            _debug = &debugPrefab(GetGameObject());
        }
        if (loaderPrefab) {
            _loader = loaderPrefab(GetGameObject()).GetComponentInChildren<LoaderUIController>();
            if (_loader != nullptr) {
                // Init reads this flag, so it is set first. The loader then appears at once at
                // full opacity instead of fading out.
                _loader->enableOnStart = true;
                _loader->Init();
            }
        }
        if (const auto& report = engine::platform::CrashMarker::PreviousRunReport()) {
            engine::core::Log::Warning(*report);
        }
        // These five are required and used below without further checks. The notification, audio
        // and toast managers may be absent, and their steps are then skipped.
        if (_cloudServicesManager == nullptr || _saveManager == nullptr || _sceneManager == nullptr ||
            _triesManager == nullptr || _playerAnalyticsManager == nullptr) {
            throw std::runtime_error("A service is missing from the global manager.");
        }

        StartingService.Raise("CloudServicesManager");
        // Init must find the server settings and the crash report client in place, so both are
        // handed over before it.
        _cloudServicesManager->UseSettings(commonConfigs.Cloud());
        _cloudServicesManager->UseCrashReports(_analyticsClient);
        co_await _cloudServicesManager->Init();
        // Providers that were set earlier are kept; the default ones are installed only when there
        // are none.
        if (!_saveManager->HasCloudSaveProviders()) {
            ::CloudServicesManager* cloud = _cloudServicesManager;
            _saveManager->UseCloudSaveProviders(
                [cloud](const std::vector<WorldConfig>& worlds, uint32_t maxFree) {
                    return CloudSaveProvider::ForSignedInPlayer(*cloud, worlds, maxFree);
                });
        }
        // The save manager receives pointers into commonConfigs, not copies made here, so the
        // records have to stay where they are while it uses them.
        _saveManager->SetConfigs(&commonConfigs.worldConfigs, &commonConfigs.triesConfig);
        StartingService.Raise("SaveManager");
        co_await _saveManager->Init();
        if (_notificationManager != nullptr) {
            StartingService.Raise("NotificationManager");
            _notificationManager->timeBetweenNotificationsInMinutes =
                commonConfigs.timeBetweenNotificationsInMinutes;
            _notificationManager->Init();
        }
        StartingService.Raise("SceneManager");
        _sceneManager->Init();
        if (_audioManager != nullptr) {
            StartingService.Raise("AudioManager");
            _audioManager->Init(commonConfigs.audioConfig);
        }
        StartingService.Raise("TriesManager");
        _triesManager->Init(commonConfigs.triesConfig);
        StartingService.Raise("PlayerAnalyticsManager");
        co_await _playerAnalyticsManager->Init();
        StartingService.Raise("AnalyticsManager");
        _analyticsManager->Init();
        if (_toastManager != nullptr) {
            StartingService.Raise("ToastManager");
            _toastManager->Init(false);
            // A store that failed before the toasts existed (not opened, a failed first write) is told
            // now; a later failure as it happens.
            _storageFailed = StorageHealth::FirstFailure().Subscribe([this] { TellCannotSave().Forget(); });
            // The subscription comes before this check, so a failure between the two is not
            // missed. If both paths fire, _toldCannotSave still keeps it to one toast.
            if (StorageHealth::Failed()) {
                TellCannotSave().Forget();
            }
        }
        StartingService.Raise("SocialSdkManager");
        _socialSdkManager->Init();
        StartingService.Raise("PerformanceManager");
        _performanceManager->Init();

        // Subscribed only now because the handlers use the save, tries and player analytics
        // managers, which are initialised by this point. Without an AccountAuth there is no
        // switching of saves.
        if (AccountAuth* auth = _cloudServicesManager->Auth()) {
            _accountConnections += auth->OnSignIn.Subscribe([this] { SignedIn().Forget(); });
            _accountConnections += auth->OnSignOut.Subscribe([this] { SignedOut().Forget(); });
        }
        co_await LoadFirstScene();
    } catch (const std::exception& failure) {
        // Reported before the message is built, so that the Failed() check below can take this
        // failure into account.
        if (dynamic_cast<const engine::platform::PlatformError*>(&failure) != nullptr) {
            StorageHealth::ReportFailure(failure.what());
        }
        // The failure may arrive after a wait during which this object was destroyed, so self is
        // tested before _loader is read.
        if (self && _loader != nullptr) {
            // The raw message is for a bug report; the line above it is for the player.
            std::string message = failure.what();
            if (StorageHealth::Failed()) {
                message = Localization::Instance().Get(CannotSaveKey) + "\n" + message;
            }
            _loader->SetErrorMessage(message);
        }
        engine::core::Log::Error(failure.what());
        co_return;
    }
    // This flag is static and can be set without a living object; _startUpFinished is a member and
    // cannot. A failed start-up leaves both untouched, as the handler returns early.
    _initialized = true;
    if (self) {
        _startUpFinished = true;
    }
}

// Missing tutorial data counts as a tutorial not yet passed, so such a player goes to the
// tutorial.
Task<> GlobalManager::LoadFirstScene() {
    std::shared_ptr<Tutorials> tutorials = co_await _saveManager->GetTutorials();
    if (tutorials && tutorials->tutorialLevelPassed) {
        _sceneManager->ToMainMenu();
    } else {
        _sceneManager->ToTutorial();
    }
}

Task<> GlobalManager::TellCannotSave() {
    if (_toldCannotSave || _toastManager == nullptr) {
        co_return;
    }
    // Set before the wait, not after the toast, so that a second call made while the loader is
    // still up returns at once.
    _toldCannotSave = true;
    // The loading screen covers the toasts: a toast played under it would go unread.
    engine::core::WeakRef<GlobalManager> self(this);
    // Named, not a temporary of the co_await: gcc 12 destroys such temporaries twice, and this one holds
    // a weak reference.
    engine::async::WaitUntil loaderGone(
        [self] { return !self || self->_loader == nullptr || self->_loader->Alpha() <= 0.0f; });
    co_await loaderGone;
    if (self) {
        _toastManager->PlayLocalizedToast(CannotSaveKey, Toast::Type::Error);
    }
}

// Repeats three steps of StartUp in the same order: the save is open before the tries and the
// player analytics are initialised again.
Task<> GlobalManager::ReopenSave() {
    co_await _saveManager->Init();
    _triesManager->Init(commonConfigs.triesConfig);
    co_await _playerAnalyticsManager->Init();
}

// An account with a cloud save makes the game reopen its save and go back to the first scene. An
// account without one receives the local save, and the player stays in the current scene.
Task<> GlobalManager::SignedIn() {
    engine::core::WeakRef<GlobalManager> self(this);
    if (_loader != nullptr) {
        co_await _loader->InGameTurnOn("str_easy");
    }
    if (!self) {
        co_return;
    }
    bool failed = false;
    try {
        if (co_await _saveManager->HasCloudSave()) {
            // The running game is written out before ReopenSave initialises the save manager
            // again.
            _saveManager->SaveGame();
            co_await ReopenSave();
            if (_loader != nullptr) {
                co_await _loader->InGameTurnOff();
            }
            co_await LoadFirstScene();
        } else {
            co_await _saveManager->LoadLocalSaveToCloud();
            if (_loader != nullptr) {
                co_await _loader->InGameTurnOff();
            }
        }
    } catch (const std::exception& failure) {
        // Nothing was switched yet or the device save is back: the player goes on where they were.
        engine::core::Log::Error(std::string("Switching to the account's save failed: ") + failure.what());
        failed = true;
    }
    // C++ forbids co_await inside a catch handler, so the handler only sets the flag and the
    // loader is taken down here.
    if (failed && self && _loader != nullptr) {
        co_await _loader->InGameTurnOff();
    }
}

// Unlike SignedIn there is no choice to make: the game is saved, the save is reopened and the
// first scene is loaded anew.
Task<> GlobalManager::SignedOut() {
    engine::core::WeakRef<GlobalManager> self(this);
    if (_loader != nullptr) {
        co_await _loader->InGameTurnOn("str_easy");
    }
    if (!self) {
        co_return;
    }
    _saveManager->SaveGame();
    co_await ReopenSave();
    if (_loader != nullptr) {
        co_await _loader->InGameTurnOff();
    }
    co_await LoadFirstScene();
}
