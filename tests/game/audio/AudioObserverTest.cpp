/*
 * Checks which cues the audio observers post for the pig, the farmer and the buttons, and how loud
 * and how far to one side a source is heard. The shipped config and sound bank are used, so
 * renaming a cue there shows up here. Game events are raised by hand on the components, and the
 * engine's log gives the resulting posts in order. Distances are read back as engine parameters
 * kept for each object, measured from wherever the pig stands.
 */
#include "engine/assets/Record.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/FarmerAudioObserver.h"
#include "game/audio/PigAudioObserver.h"
#include "game/audio/cues/AudioConfig.h"
#include "game/audio/cues/ButtonAudioObserver.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/PigConfig.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using engine::audio::AudioEngine;
using engine::audio::AudioLogEntry;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;

namespace {

// Gives AudioObserver something to observe without bringing in events or behaviour of its own.
struct Listened final : engine::core::Component {};
// The distance parameters of a plain source, without any cue of its own.
class Source final : public AudioObserver<Listened> {};

// The shipped audio config and bank; every post is written down as "event@object".
class AudioObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = engine::assets::LoadRecord<AudioConfig>("audio/AudioConfig");
        // Replaces the shipped radii, so the expected numbers below hold whatever the config says:
        // 8 units across and 6 up or down.
        config.pigDistancesRadius = {8.0f, 6.0f};
        // The observers reach the config through this pointer. It points into the fixture, so
        // TearDown must clear it before the fixture goes.
        AudioConfig::SetInstance(&config);
        AudioEngine::Current().Logged.Subscribe([this](const AudioLogEntry& entry) {
            if (entry.kind == AudioLogEntry::Kind::Post) {
                // Cuts the object's label at the '#', so "Pig#12" is noted as "Pig". A label
                // without one is kept whole, because substr accepts npos as a length.
                posts.push_back(entry.name + "@" + entry.object.substr(0, entry.object.find('#')));
            }
        });
    }
    void TearDown() override { AudioConfig::SetInstance(nullptr); }

    PigController& MakePig() {
        GameObject& object = GameObject::Create("Pig");
        auto& pig = object.AddComponent<PigController>();
        object.AddComponent<PigAudioObserver>();
        pig.Init(PigConfig{}, nullptr);
        return pig;
    }
    GameObject& MakeSource(float x, float y) {
        GameObject& object = GameObject::Create("Source");
        object.GetTransform().SetPosition({x, y, 0.0f});
        object.AddComponent<Listened>();
        object.AddComponent<Source>();
        return object;
    }
    float Distance(GameObject& object) {
        return AudioEngine::Current().GetRtpcValue(config.distanceRtpc, &object);
    }
    float Side(GameObject& object) {
        return AudioEngine::Current().GetRtpcValue(config.leftRightDistanceRtpc, &object);
    }

    engine::testing::Harness harness;
    AudioConfig config;
    std::vector<std::string> posts;
};

} // namespace

TEST_F(AudioObserverTest, ASourceIsHeardByItsDistanceAndSideFromThePig) {
    PigController& pig = MakePig();
    pig.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    // Distance falls from 100 at the pig to 0 at one radius, and side runs from -50 to 50. For dx
    // = -4, 4 / 8 is half a radius, so distance is 50 and side is -25. For dy = 3, 3 / 6 is also
    // half, but height does not move the side.
    const struct {
        float dx, dy;
        float distance, side;
    } cases[] = {
        {0.0f, 0.0f, 100.0f, 0.0f},   // at the pig
        {8.0f, 0.0f, 0.0f, 50.0f},    // one radius to the right
        {16.0f, 0.0f, 0.0f, 50.0f},   // beyond: no further
        {-4.0f, 0.0f, 50.0f, -25.0f}, // halfway to the left
        {0.0f, 3.0f, 50.0f, 0.0f},    // above counts by the vertical radius
        {0.0f, -9.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // The offsets are added to the pig's place at (2, 1), so a calculation from the world's
        // origin would fail.
        GameObject& source = MakeSource(2.0f + c.dx, 1.0f + c.dy);
        harness.RunFrames(1);
        source.GetComponent<Source>()->CalculateDistanceRTPC();
        EXPECT_NEAR(Distance(source), c.distance, 1e-3) << c.dx << ", " << c.dy;
        EXPECT_NEAR(Side(source), c.side, 1e-3) << c.dx << ", " << c.dy;
    }
}

TEST_F(AudioObserverTest, WithoutAPigNothingIsSet) {
    GameObject& source = MakeSource(1.0f, 0.0f);
    harness.RunFrames(1);
    LogCapture log;
    source.GetComponent<Source>()->CalculateDistanceRTPC();
    // The warning is the real proof here: 100 is also the value of a source right at the pig. A
    // pig assumed at the origin would give 87.5 for this source, one unit away out of 8.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Camera was null"));
    EXPECT_FLOAT_EQ(Distance(source), 100.0f) << "still the bank's default";
}

TEST_F(AudioObserverTest, ThePigsDeathByADogIsOneCueAndByTheFarmerTwo) {
    PigController& pig = MakePig();
    harness.RunFrames(1);
    const struct {
        DeathSource source;
        std::vector<std::string> posted;
    } cases[] = {
        {DeathSource::Dog, {"pigDeath@Pig"}},
        {DeathSource::Bomb, {"pigDeath@Pig"}},
        {DeathSource::Farmer, {"pigDeath@Pig", "farmerCatch@Pig"}},
    };
    for (const auto& c : cases) {
        posts.clear();
        pig.Died.Raise(c.source);
        EXPECT_EQ(posts, c.posted);
    }
    posts.clear();
    pig.BombCooldown.Raise(true);
    // The end of the cooldown is silent: four raises here give three cues.
    pig.BombCooldown.Raise(false);
    pig.PickedUpKey.Raise();
    pig.TookDamage.Raise();
    EXPECT_EQ(posts, (std::vector<std::string>{"pigBombPlant@Pig", "pigKeyPickUp@Pig", "pigDamage@Pig"}));
}

TEST_F(AudioObserverTest, AButtonPlaysItsOwnCueOnlyWhenTheBankKnowsIt) {
    // An empty override and a name missing from the bank both fall back to the standard click, so
    // a wrong name in the data does not leave a button mute.
    const struct {
        const char* overrideEvent;
        const char* posted;
    } cases[] = {
        {"", "uiClick@Button"},
        {"uiPlay", "uiPlay@Button"},
        {"noSuchCue", "uiClick@Button"},
    };
    for (const auto& c : cases) {
        GameObject& object = GameObject::Create("Button");
        auto& button = object.AddComponent<engine::ui::Button>();
        // The override is set before the first frame and well before the press that has to use it.
        object.AddComponent<ButtonAudioObserver>().overrideEvent.name = c.overrideEvent;
        harness.RunFrames(1);
        // Drops whatever was posted while the button was set up, leaving the press alone to be
        // compared.
        posts.clear();
        button.Press();
        EXPECT_EQ(posts, std::vector<std::string>{c.posted}) << c.overrideEvent;
    }
}

TEST_F(AudioObserverTest, TheFarmerInTheRestroomIsFollowedUntilItLeavesOrIsDestroyed) {
    GameObject& managerObject = GameObject::Create("AudioManager");
    // The manager is needed because the routine that follows the farmer runs on it: the farmer's
    // own object is about to be switched off.
    managerObject.AddComponent<AudioManager>().Init(config);
    PigController& pig = MakePig();
    // The pass where the farmer leaves comes first and ends with its routine stopped, so the zero
    // count in the second pass speaks for the destroyed farmer alone.
    for (const bool destroyed : {false, true}) {
        GameObject& object = GameObject::Create("Farmer");
        object.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
        auto& farmer = object.AddComponent<FarmerController>();
        auto& observer = object.AddComponent<FarmerAudioObserver>();
        harness.RunFrames(1);
        posts.clear();
        farmer.WentToRestroom.Raise();
        EXPECT_EQ(posts, (std::vector<std::string>{"farmerInRestroom@Farmer", "farmerRespawn@Farmer"}));
        object.SetActive(false); // inside, the farmer's own frames stop
        // Moves the pig onto the farmer. At the old distance of 4 out of 8 the value would be 50,
        // so reading 100 shows it was worked out again while the farmer was inactive.
        pig.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
        harness.RunFrames(2);
        EXPECT_NEAR(Distance(object), 100.0f, 1e-3) << "followed while switched off";
        EXPECT_TRUE(observer.DistanceRoutineRunning());
        if (destroyed) {
            GameObject::Destroy(&object);
            harness.RunFrames(2);
            // The routine lives on the manager, so it has to notice that its farmer is gone and
            // end by itself.
            EXPECT_EQ(managerObject.GetComponent<AudioManager>()->RunningRoutineCount(), 0u);
        } else {
            // The farmer is switched on again before it reports leaving, so the cue is posted on
            // an active object.
            object.SetActive(true);
            farmer.WentOutRestroom.Raise();
            EXPECT_FALSE(observer.DistanceRoutineRunning());
            EXPECT_EQ(posts.back(), "farmerOutRestroom@Farmer");
            GameObject::Destroy(&object);
            harness.RunFrames(1);
        }
        // Back to the origin, so the second farmer also starts 4 units from the pig.
        pig.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }
}
