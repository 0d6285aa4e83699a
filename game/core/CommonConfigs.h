#pragma once
// The application's one settings asset (resource "CommonConfigs"). The tries, audio and world records
// are assets of their own that it names by resource path, as the authors edit them apart; a record may
// also be written in place as an object.

#include "game/audio/cues/AudioConfig.h"
#include "game/level/contents/TutorialWorldConfig.h"
#include "game/level/contents/WorldConfig.h"
#include "game/progress/TriesConfig.h"
#include "game/services/CloudSettings.h"

#include <string>
#include <string_view>
#include <vector>

struct CommonConfigs {
    static constexpr std::string_view ResourcePath = "CommonConfigs";

    bool enableDebug = false;
    bool enableTestDatabase = false;
    bool disableAnalytics = false;
    float timeBetweenNotificationsInMinutes = 0.0f;
    std::string releaseDatabaseUrl;
    std::string debugDatabaseUrl;
    // The sign-in providers that go with each database.
    SignInSettings releaseSignIn;
    SignInSettings debugSignIn;
    // The server's address for analytics batches; empty keeps them queued on the device.
    std::string analyticsUrl;
    AudioConfig audioConfig;
    TriesConfig triesConfig;
    std::vector<WorldConfig> worldConfigs;
    TutorialWorldConfig tutorialWorldConfig;

    // The server and providers in use: the test ones when enableTestDatabase is set.
    CloudSettings Cloud() const {
        return enableTestDatabase ? CloudSettings{debugDatabaseUrl, debugSignIn}
                                  : CloudSettings{releaseDatabaseUrl, releaseSignIn};
    }

    // Throws engine::assets::AssetError naming the file and the field for a bad asset.
    static CommonConfigs Load(std::string_view resourcePath = ResourcePath);
};
