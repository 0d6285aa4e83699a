#pragma once
// The application's one persistent object: owns the services (components of its children, or plain
// objects it makes), starts them in a fixed order behind the loading screen, picks the first scene and
// switches the save when an account signs in or out. Other code reaches the services through Instance.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/StaticInstance.h"
#include "game/core/CommonConfigs.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::core {
class GameObject;
}
namespace CommonManagers {
class SceneManager;
}
namespace CommonManagers::Analytics {
class AnalyticsManager;
}
namespace engine::net {
class AnalyticsClient;
}
class AudioManager;
class CloudServicesManager;
class LoaderUIController;
class NotificationManager;
class PerformanceManager;
class PlayerAnalyticsManager;
class SaveManager;
class SocialSdkManager;
class ToastManager;
class TriesManager;

class GlobalManager final : public engine::core::Component,
                            private engine::core::StaticInstance<GlobalManager> {
    friend engine::core::StaticInstance<GlobalManager>;

public:
    // Builds an object by code under `parent` and returns it; the fields keep their template names.
    using Builder = std::function<engine::core::GameObject&(engine::core::GameObject& parent)>;

    Builder debugPrefab;
    Builder loaderPrefab;
    Builder toastManagerPrefab;
    CommonConfigs commonConfigs;

    // Raised with a service's name just before start-up initialises it, in start-up order.
    engine::core::Event<const std::string&> StartingService;

    GlobalManager();
    ~GlobalManager() override;

    static GlobalManager* Instance() { return I(); }
    static bool Initialized() { return _initialized; }

    ::SaveManager* SaveManager() const { return _saveManager; }
    ::AudioManager* AudioManager() const { return _audioManager; }
    CommonManagers::SceneManager* SceneManager() const { return _sceneManager; }
    ::NotificationManager* NotificationManager() const { return _notificationManager; }
    ::TriesManager* TriesManager() const { return _triesManager; }
    ::CloudServicesManager* CloudServicesManager() const { return _cloudServicesManager; }
    ::PlayerAnalyticsManager* PlayerAnalyticsManager() const { return _playerAnalyticsManager; }
    CommonManagers::Analytics::AnalyticsManager* AnalyticsManager() const { return _analyticsManager.get(); }
    // The analytics service's queue and sender; null until start-up made it.
    engine::net::AnalyticsClient* AnalyticsClient() const { return _analyticsClient.get(); }
    ::ToastManager* ToastManager() const { return _toastManager; }
    ::SocialSdkManager* SocialSdkManager() const { return _socialSdkManager.get(); }
    engine::core::GameObject* DebugCanvas() const { return _debug; }
    LoaderUIController* Loader() const { return _loader; }

    // Start-up finished (false while it runs or after it failed).
    bool StartUpFinished() const { return _startUpFinished; }

    // Test seam: forget the instance and the flag, as a fresh start of the application would.
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::async::Task<> StartUp();
    engine::async::Task<> LoadFirstScene();
    engine::async::Task<> SignedIn();
    engine::async::Task<> SignedOut();
    engine::async::Task<> ReopenSave();
    engine::async::Task<> TellCannotSave();
    template <class T> T* FindService() const;

    static inline bool _initialized = false;

    ::SaveManager* _saveManager = nullptr;
    ::AudioManager* _audioManager = nullptr;
    CommonManagers::SceneManager* _sceneManager = nullptr;
    ::NotificationManager* _notificationManager = nullptr;
    ::TriesManager* _triesManager = nullptr;
    ::CloudServicesManager* _cloudServicesManager = nullptr;
    ::PlayerAnalyticsManager* _playerAnalyticsManager = nullptr;
    std::shared_ptr<engine::net::AnalyticsClient> _analyticsClient;
    std::unique_ptr<CommonManagers::Analytics::AnalyticsManager> _analyticsManager;
    ::ToastManager* _toastManager = nullptr;
    std::unique_ptr<::SocialSdkManager> _socialSdkManager;
    std::unique_ptr<PerformanceManager> _performanceManager;
    engine::core::GameObject* _debug = nullptr;
    LoaderUIController* _loader = nullptr;
    bool _startUpFinished = false;
    bool _startUpPending = false;
    bool _duplicate = false;
    engine::core::ConnectionList _accountConnections;
    engine::core::ScopedConnection _storageFailed;
    bool _toldCannotSave = false;
};
