/*
 * Fans events and properties out to a list of providers, in the order they were added. Init
 * subscribes to the audio volumes and the account's sign-in, sign-out and link events, so later
 * changes reach SetProperty without further calls from the game. SetDisabled has to come before
 * Init, since a disabled Init returns without subscribing.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/net/LevelProgressReporter.h"
#include "engine/text/NumberFormat.h"
#include "game/analytics/CloudAnalyticsProvider.h"
#include "game/audio/AudioManager.h"
#include "game/services/AccountAuth.h"
#include "game/services/CloudServicesManager.h"

namespace CommonManagers::Analytics {

namespace {
// Null when there is no cloud manager, so callers must check.
AccountAuth* Auth() {
    CloudServicesManager* cloud = CloudServicesManager::I();
    return cloud != nullptr ? cloud->Auth() : nullptr;
}
// The widening to double is exact, so 0.1f goes to the formatter as about 0.10000000149.
std::string VolumeText(float volume) {
    return engine::text::FormatReal(static_cast<double>(volume), "R");
}
} // namespace

AnalyticsManager::AnalyticsManager(engine::net::AnalyticsClient* client)
    : _levelProgress(std::make_unique<engine::net::LevelProgressReporter>(client)) {
    _analyticsProviders.push_back(std::make_unique<CloudAnalyticsProvider>(client));
    Register();
}

// Defined here because the header only forward-declares LevelProgressReporter, and deleting it
// through unique_ptr needs the full type.
AnalyticsManager::~AnalyticsManager() = default;

bool AnalyticsManager::Disabled() const {
    return _disabled;
}

void AnalyticsManager::Init() {
    _initialized = true;
    if (Disabled()) {
        return;
    }
    if (AudioManager* audio = AudioManager::I()) {
        _connections += audio->MusicVolumeChanged.Subscribe(
            [this](float volume) { SetProperty("MusicVolume", VolumeText(volume)); });
        _connections += audio->EffectsVolumeChanged.Subscribe(
            [this](float volume) { SetProperty("EffectsVolume", VolumeText(volume)); });
        // The events report only later changes, so the current volumes are sent once here.
        SetProperty("MusicVolume", VolumeText(audio->MusicVolume()));
        SetProperty("EffectsVolume", VolumeText(audio->EffectsVolume()));
    }
    if (AccountAuth* auth = Auth()) {
        _connections += auth->OnSignIn.Subscribe([this] { SetProfileProperties(); });
        _connections += auth->OnSignOut.Subscribe([this] { SetProfileProperties(); });
        _connections += auth->OnLink.Subscribe([this] { SetProfileProperties(); });
    }
}

void AnalyticsManager::SetProfileProperties() {
    // No account service counts as not linked: both properties become "False".
    const AccountAuth* auth = Auth();
    SetProperty("GoogleLinked", auth != nullptr && auth->GoogleLinked() ? "True" : "False");
    SetProperty("AppleLinked", auth != nullptr && auth->AppleLinked() ? "True" : "False");
}

void AnalyticsManager::SetProperty(const std::string& name, const std::string& value) {
    const std::string line = "Property set: " + name + " : " + value;
    for (const auto& provider : _analyticsProviders) {
        provider->SetProperty(name, value);
        engine::core::Log::Info(line);
    }
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (Disabled()) {
        return;
    }
    // A throwing provider ends the loop, so those after it don't get the event.
    for (const auto& provider : _analyticsProviders) {
        provider->LogEvent(name, parameters);
    }
}

} // namespace CommonManagers::Analytics
