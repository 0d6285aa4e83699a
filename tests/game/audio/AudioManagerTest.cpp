/*
 * Checks how the audio manager carries volumes and pausing into the sound engine. Each test starts
 * with stored volumes of 0.4 for music and 0.7 for effects, an in-memory store behind the
 * preferences, and lists that collect posted events and announced volume changes. A volume set on
 * the manager is then followed to three places: the change event, the bus parameter and the stored
 * text. The pause cues are driven by changing the global time scale and running frames.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/testing/Harness.h"
#include "game/progress/Preferences.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::audio::AudioEngine;
using engine::audio::AudioLogEntry;
using engine::core::GameObject;
using engine::core::Time;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Subscribed before the manager exists, so a cue posted during Init would be recorded as
        // well.
        engine().Logged.Subscribe([this](const AudioLogEntry& entry) {
            if (entry.kind == AudioLogEntry::Kind::Post) {
                posts.push_back(entry.name);
            }
        });
        // Must be set before Init, which reads the volumes from the preferences.
        preferences.musicVolume = 0.4f;
        preferences.effectsVolume = 0.7f;
        manager = &GameObject::Create("AudioManager").AddComponent<AudioManager>();
        manager->Init(config(), &preferences);
        // Subscribed after Init, so the lists hold just the changes a test makes itself.
        manager->MusicVolumeChanged.Subscribe([this](float v) { musicChanges.push_back(v); });
        manager->EffectsVolumeChanged.Subscribe([this](float v) { effectsChanges.push_back(v); });
    }

    static AudioEngine& engine() { return AudioEngine::Current(); }
    static const AudioConfig& config() {
        // Built once and kept until the program ends, so the address that AudioConfig::I() gives
        // back stays valid from one test to the next.
        static const AudioConfig loaded = [] {
            AudioConfig c;
            c.musicVolumeRtpc.name = "musicVolume";
            c.fxVolumeRtpc.name = "fxVolume";
            c.uiPause.name = "uiPause";
            c.uiUnpause.name = "uiUnpause";
            return c;
        }();
        return loaded;
    }

    engine::testing::Harness harness;
    // Declared before preferences, which keeps its address, and so destroyed after it.
    engine::platform::MemoryKeyValueStore store;
    Preferences preferences{&store};
    AudioManager* manager = nullptr;
    std::vector<std::string> posts;
    std::vector<float> musicChanges;
    std::vector<float> effectsChanges;
};

} // namespace

TEST_F(AudioManagerTest, InitAppliesTheStoredVolumesToTheBusParameters) {
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(manager->EffectsVolume(), 0.7f);
    // The manager holds volumes from 0 to 1 while the bus parameter runs from 0 to 100: 0.4
    // becomes 40.
    EXPECT_FLOAT_EQ(engine().GetRtpcValue(config().musicVolumeRtpc), 40.0f);
    EXPECT_FLOAT_EQ(engine().GetRtpcValue(config().fxVolumeRtpc), 70.0f);
    EXPECT_TRUE(manager->Initialized());
    EXPECT_EQ(AudioConfig::I(), &manager->Config());
}

TEST_F(AudioManagerTest, AVolumeChangeIsAnnouncedAppliedAndStored) {
    manager->SetMusicVolume(0.25f);
    manager->SetEffectsVolume(0.0f);
    EXPECT_EQ(musicChanges, std::vector<float>{0.25f});
    EXPECT_EQ(effectsChanges, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(engine().GetRtpcValue(config().musicVolumeRtpc), 25.0f);
    EXPECT_FLOAT_EQ(engine().GetRtpcValue(config().fxVolumeRtpc), 0.0f);
    // Reads back the saved text and not the live object, so a change that was never written to the
    // store would show.
    const Preferences stored = Preferences::FromText(store.Get("preferences").value());
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(stored.effectsVolume, 0.0f);
    EXPECT_FLOAT_EQ(engine().BusGain(engine::audio::Bus::Effects), 0.0f);
}

TEST_F(AudioManagerTest, SettingTheCurrentVolumeRaisesNothingButStillSetsAndStoresIt) {
    // Something else moved the bus and the stored value behind the manager's back.
    engine().SetRtpcValue(config().musicVolumeRtpc, 5.0f);
    // Wipes the stored volume, so finding 0.4 again proves that the call wrote it.
    store.Set("preferences", "{}");
    // Equal to the volume the manager already holds, so no change is announced, but the parameter
    // must return from 5 to 40.
    manager->SetMusicVolume(0.4f);
    EXPECT_TRUE(musicChanges.empty());
    EXPECT_FLOAT_EQ(engine().GetRtpcValue(config().musicVolumeRtpc), 40.0f);
    EXPECT_FLOAT_EQ(Preferences::FromText(store.Get("preferences").value()).musicVolume, 0.4f);
}

TEST_F(AudioManagerTest, TheTimeScalePostsPauseOnceAndUnpauseOnEveryChangeFromIt) {
    // The steps run in order on one manager, and each depends on the scale before it. Reaching 0
    // posts a pause, and a move to another non-zero scale posts an unpause, even from 1 to 0.5. An
    // unchanged scale posts nothing.
    const struct {
        float scale;
        std::vector<std::string> posted;
    } steps[] = {
        {1.0f, {}},
        {0.0f, {"uiPause"}},
        {0.0f, {}}, // still paused: nothing more
        {1.0f, {"uiUnpause"}},
        {0.5f, {"uiUnpause"}}, // between two running speeds
        {0.5f, {}},
        {0.0f, {"uiPause"}},
        {2.0f, {"uiUnpause"}},
    };
    for (const auto& step : steps) {
        posts.clear();
        Time::SetTimeScale(step.scale);
        // Two frames, so a cue repeated on every frame would appear twice and fail the comparison.
        harness.RunFrames(2);
        EXPECT_EQ(posts, step.posted) << "time scale " << step.scale;
    }
}

TEST_F(AudioManagerTest, PostingAnEventNobodySetWarns) {
    engine::core::LogCapture log;
    // An empty event reference: it must end in a warning, with no post reaching the engine.
    manager->PostEvent({});
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, "event was null"));
    EXPECT_TRUE(posts.empty());
}
