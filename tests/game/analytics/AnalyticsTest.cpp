/*
 * Checks that play turns into analytics events with the right names and parameters. The first test
 * hands values straight to the cloud provider and reads the log line it writes. The rest enter a
 * level through FlowRun, act on the running game, and read either the captured log or a list
 * filled by a recording provider that the analytics manager holds. That list keeps the events of
 * the whole test in order of arrival, so a lookup takes the newest one of a name.
 */
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/CloudAnalyticsProvider.h"
#include "game/level/flow/ProgressionAnalyticsObserver.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "tests/game/level/flow/FlowFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using engine::core::LogCapture;
using engine::core::LogLevel;

namespace {

struct Sent {
    std::string name;
    AnalyticsParameters parameters;
};

// Stands beside the cloud provider and keeps what it was given.
class RecordingProvider final : public IAnalyticsProvider {
public:
    // Keeps a reference, not a copy: the manager owns the provider, yet the events land in the
    // fixture's own list.
    explicit RecordingProvider(std::vector<Sent>& sent) : _sent(sent) {}
    void SetProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _sent.push_back({name, parameters});
    }

private:
    std::vector<Sent>& _sent;
};

TEST(CloudAnalyticsProviderTest, ParametersAreConvertedAndTheLineListsThemInKeyOrder) {
    CloudAnalyticsProvider provider(nullptr);
    LogCapture log;
    // The values are given with exact types because the provider picks the conversion by the type
    // held. The keys go in as StarsCount, LevelTime, Ratio, WorldAndLevelNumber and must come out
    // sorted.
    provider.LogEvent("PassedLevel", {{"StarsCount", int32_t{2}},
                                      {"LevelTime", 41.5f},
                                      {"Ratio", 0.25},
                                      {"WorldAndLevelNumber", std::string("1_3_e")}});
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "Event logged: PassedLevel : {[LevelTime, 41.5]; [Ratio, 0.25]; [StarsCount, 2]; "
                        "[WorldAndLevelNumber, 1_3_e]}"));

    // AnalyticsValue can hold a bool or a 64-bit integer, but the cloud provider must refuse both
    // with std::invalid_argument and not drop or convert them.
    for (const AnalyticsValue& unsupported : {AnalyticsValue(true), AnalyticsValue(int64_t{5})}) {
        try {
            provider.LogEvent("Odd", {{"flag", unsupported}});
            // Reached only when LogEvent did not throw.
            ADD_FAILURE() << "an unsupported type was sent";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("does not support"), std::string::npos);
        }
    }
}

class ProgressionAnalyticsTest : public ::testing::Test {
protected:
    ProgressionAnalyticsTest() {
        // Runs in the constructor body, when run and sent have already been built, and before a
        // test enters a level, so the events of the level's start are recorded too.
        AnalyticsManager::I()->AddProvider(std::make_unique<RecordingProvider>(sent));
    }
    // Searches from the back, so an earlier event of the same name is hidden by the latest. The
    // pointer goes into the vector: use it before the next event is sent, since a push may move
    // the elements. Null means no such event was sent.
    const Sent* Last(const std::string& name) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->name == name) {
                return &*it;
            }
        }
        return nullptr;
    }
    static int32_t Int(const Sent& event, const std::string& key) {
        // Throws when the key is missing or holds another type, so a count sent as a float fails
        // the test as well.
        return std::get<int32_t>(event.parameters.at(key));
    }

    FlowRun run;
    std::vector<Sent> sent;
};

TEST_F(ProgressionAnalyticsTest, APassAfterADogDeathSendsTheLevelsCountsAndStars) {
    InGameManager& flow = run.Enter(1, 3);
    auto* observer = flow.GetGameObject().GetComponent<ProgressionAnalyticsObserver>();
    ASSERT_NE(observer, nullptr);
    flow.Pig()->Died.Raise(DeathSource::Dog);
    // The cooldown starts and ends once. BombsPlanted must then be 1, so just one of the two
    // raises counts as a bomb.
    flow.Pig()->BombCooldown.Raise(true);
    flow.Pig()->BombCooldown.Raise(false);
    const LevelConfig& level = flow.CurrentLevelConfig();
    // The mean of two differences from the one-star limit, which lies halfway between the two-star
    // and three-star limits. With limits of 60, 30 and 20, for example, it is (30 + 40) / 2 = 35.
    // Taking it from the config keeps the result at two stars when the level's times are tuned.
    run.Pass((level.timeFor1Star - level.timeFor2Stars + level.timeFor1Star - level.timeFor3Stars) / 2.0f);
    run.harness.RunFor(1.0);

    const Sent* passed = Last("PassedLevel");
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(std::get<std::string>(passed->parameters.at("WorldAndLevelNumber")), "1_3_e");
    EXPECT_EQ(Int(*passed, "DeathsCount"), 1);
    EXPECT_EQ(Int(*passed, "DeathsFromDogsCount"), 1);
    EXPECT_EQ(Int(*passed, "DeathsFromFarmerCount"), 0);
    EXPECT_EQ(Int(*passed, "BombsPlanted"), 1);
    EXPECT_EQ(Int(*passed, "StarsCount"), 2);
    // The exact size catches a parameter added or lost that the checks by name would not notice.
    EXPECT_EQ(passed->parameters.size(), 12u);
    EXPECT_GT(std::get<float>(passed->parameters.at("LevelTime")), 0.0f);

    // On the level-passed screen no level runs: only the between-levels mark.
    flow.uiManager->ToMainMenuButtonClicked.Raise();
    const Sent* exited = Last("ExitedLevel");
    ASSERT_NE(exited, nullptr);
    // The single parameter shows that the level's counts are left out here.
    ASSERT_EQ(exited->parameters.size(), 1u);
    EXPECT_EQ(Int(*exited, "ExitedBetweenLevels"), 1);
}

TEST_F(ProgressionAnalyticsTest, ARestartReportsTheAttemptAndCountsTheNextFromZero) {
    InGameManager& flow = run.Enter(1, 2);
    auto* observer = flow.GetGameObject().GetComponent<ProgressionAnalyticsObserver>();
    flow.Pig()->Died.Raise(DeathSource::Farmer);
    flow.ReloadClicked.Raise();
    const Sent* restarted = Last("RestartedLevel");
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(Int(*restarted, "DeathsFromFarmerCount"), 1);
    // An attempt that was not passed has no stars, so the key must be absent and not zero.
    EXPECT_EQ(restarted->parameters.count("StarsCount"), 0u);
    // The restart event went out with the old counts. The counters are checked for zero after this
    // raise, so the next attempt does not inherit the farmer's catch.
    flow.StartedNewLevel.Raise();
    EXPECT_EQ(observer->_deaths, 0);
    EXPECT_EQ(observer->_deathsFromFarmer, 0);

    // While a level runs the menu button sends the whole level end.
    flow.uiManager->ToMainMenuButtonClicked.Raise();
    const Sent* exited = Last("ExitedLevel");
    ASSERT_NE(exited, nullptr);
    EXPECT_EQ(std::get<std::string>(exited->parameters.at("WorldAndLevelNumber")), "1_2_e");
}

TEST_F(ProgressionAnalyticsTest, TheShopOpenedFromALevelSaysGame) {
    InGameManager& flow = run.Enter(1, 1);
    ShopMenuUIController* shop = flow.uiManager->shopUI.Get();
    ASSERT_NE(shop, nullptr);
    shop->Open();
    run.harness.RunFrames(1);
    const Sent* opened = Last("ShopOpened");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(std::get<std::string>(opened->parameters.at("ShopOpenedSource")), "Game");
}

TEST_F(ProgressionAnalyticsTest, AnUnsupportedParameterIsLoggedAndTheGameGoesOn) {
    InGameManager& flow = run.Enter(1, 1);
    auto* observer = flow.GetGameObject().GetComponent<ProgressionAnalyticsObserver>();
    LogCapture log;
    // RecordingProvider takes a value of any type, so the one error comes from elsewhere in the
    // chain. The exception must not leave LogEvent, or the test would end here.
    observer->LogEvent("Odd", {{"flag", true}});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    run.harness.RunFor(0.5);
    EXPECT_TRUE(flow.CurrentLevel()->IsOn());
}

} // namespace
