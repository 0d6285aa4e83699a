/*
 * Runs the audio engine against a small bank and generated WAV files, and judges it by voice
 * counts, bus gains, parameter values and log lines. The fixture writes the sounds, points the
 * content root at them, loads the bank and collects each audio log entry as text. Tests then post
 * events or set parameters and run harness frames so that sounds can play, fade or end. Frame
 * counts matter: they have to fall before or after the 0.1 s and 1 s sound lengths and the short
 * fades.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::audio::AudioEngine;
using engine::audio::AudioEventRef;
using engine::audio::AudioLogEntry;
using engine::audio::Bus;
using engine::audio::RtpcRef;
using engine::audio::SoundBank;
using engine::audio::SoundClip;
using engine::core::GameObject;

namespace {

// One second of a steady tone; loops stand out by never ending.
SoundClip Tone(double seconds) {
    SoundClip clip;
    clip.samples.resize(static_cast<size_t>(seconds * engine::audio::kSampleRate));
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = 0.5f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    }
    return clip;
}

// The linear curves make expected gains easy to work out: a value of 25 on a 0 to 100 range gives
// 0.25. Changing a bus, a limit or a stop list here changes what the tests below count.
constexpr const char* kBank = R"({
  "events": {
    "hum":     { "bus": "effects", "sounds": ["Long"], "loop": true },
    "blip":    { "bus": "interface", "sounds": ["Short"], "volume": 0.5 },
    "step":    { "bus": "effects", "sounds": ["Short"], "maxVoices": 2 },
    "charge":  { "bus": "effects", "sounds": ["Long"], "loop": true },
    "explode": { "bus": "effects", "sounds": ["Short"], "stop": ["charge"], "stopOnObject": true },
    "pause":   { "bus": "interface", "sounds": ["Short"], "pauseBuses": ["effects"] },
    "resume":  { "bus": "interface", "sounds": ["Short"], "resumeBuses": ["effects"] }
  },
  "parameters": {
    "fx":   { "min": 0, "max": 100, "default": 100, "drive": "busVolume", "buses": ["effects", "interface"],
              "curve": [[0, 0], [100, 1]] },
    "near": { "min": 0, "max": 100, "default": 100, "drive": "objectGain", "curve": [[0, 0], [100, 1]] },
    "side": { "min": -50, "max": 50, "default": 0, "drive": "objectPan" }
  }
})";

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = harness.ProfileFolder() / "content";
        std::filesystem::create_directories(folder / "audio" / "sounds");
        // The two lengths keep a sound that ends within a few frames apart from one that outlasts
        // the short runs.
        Tone(1.0).WriteWav(folder / "audio" / "sounds" / "Long.wav");
        Tone(0.1).WriteWav(folder / "audio" / "sounds" / "Short.wav");
        // The root has to be set before the bank is loaded, because SetBank looks for the sound
        // files and warns about those it misses.
        engine::assets::ContentPaths::SetRoot(folder);
        sound = &AudioEngine::Current();
        sound->SetBank(SoundBank::Parse(kBank, "bank.json"));
        // Subscribed after the bank is in place; the entries are kept as text so that a test can
        // compare whole lines in order.
        sound->Logged.Subscribe([this](const AudioLogEntry& entry) { lines.push_back(entry.Text()); });
    }
    // The root is set through a static call and would otherwise still point at this test's folder
    // when the next test runs.
    void TearDown() override { engine::assets::ContentPaths::ResetRoot(); }

    engine::testing::Harness harness;
    std::filesystem::path folder;
    AudioEngine* sound = nullptr;
    std::vector<std::string> lines;
};

} // namespace

// Each faulty bank has to throw an AssetError whose text contains the given fragment. A bank that
// parses is reported as a failure, and the loop goes on to the remaining cases.
TEST_F(AudioEngineTest, ABankWithAFaultNamesTheFieldAndIsRefused) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"events": {"a": {"sounds": ["x"], "stop": ["b"]}}})", "events.a.stop[0]: no event named 'b'"},
        {R"({"events": {"a": {"sounds": ["x"], "music": "m.mid", "bus": "music"}}})", "events.a: has both"},
        {R"({"events": {"a": {"sounds": ["x"], "volume": 1.5}}})",
         "events.a.volume: expected a value from 0 to 1"},
        {R"({"events": {"a": {"bus": "loud", "sounds": ["x"]}}})", "a.bus"},
        {R"({"events": {"a": {"music": "m.mid"}}})", "events.a.bus: music plays on the music bus"},
        {R"({"events": {"a": {}}})", "events.a: plays, stops, pauses and resumes nothing"},
        {R"({"parameters": {"p": {"min": 5, "max": 5}}})", "parameters.p: min must be below max"},
        {R"({"parameters": {"p": {"curve": [[50, 1], [10, 0]]}}})", "parameters.p.curve[1]"},
        {R"({"parameters": {"p": {"drive": "layer"}}})", "parameters.p.layerSound"},
    };
    for (const auto& c : cases) {
        try {
            SoundBank::Parse(c.json, "bank.json");
            ADD_FAILURE() << c.json << " was taken";
        } catch (const engine::assets::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << error.what() << "\n  wanted: " << c.message;
        }
    }
}

TEST_F(AudioEngineTest, AVoicePostedOnAnObjectEndsWithTheObjectAndAGlobalOneGoesOn) {
    GameObject& dog = GameObject::Create("Dog");
    ASSERT_TRUE(sound->PostEvent({"hum"}, &dog));
    // Posted without an object, this voice is global, so destroying the dog leaves it as the one
    // remaining of the two.
    ASSERT_TRUE(sound->PostEvent({"hum"}));
    harness.RunFrames(120); // loops outlast their sound
    EXPECT_EQ(sound->VoiceCount("hum"), 2u);
    GameObject::Destroy(&dog);
    harness.RunFrames(10); // a short fade, then gone
    EXPECT_EQ(sound->VoiceCount("hum"), 1u);
}

TEST_F(AudioEngineTest, OneShotsEndWithTheirSoundAndTheOldestGivesWayPastTheLimit) {
    sound->PostEvent({"blip"});
    harness.RunFrames(3);
    EXPECT_EQ(sound->VoiceCount("blip"), 1u);
    harness.RunFrames(5); // 0.1 s of sound
    EXPECT_EQ(sound->VoiceCount("blip"), 0u);

    // With maxVoices at 2, the third post pushes out the first. The two frames below have to
    // outlast its fade yet stay inside the 0.1 s sound, or the count would not be 2.
    for (int i = 0; i < 3; ++i) {
        sound->PostEvent({"step"});
    }
    harness.RunFrames(2); // the one let go fades for 20 ms
    EXPECT_EQ(sound->VoiceCount("step"), 2u);
}

TEST_F(AudioEngineTest, AnExplosionStopsOnlyItsOwnBombsCharge) {
    // Both objects share a name, so the test passes only if the stop is matched by object and not
    // by name.
    GameObject& near = GameObject::Create("Bomb");
    GameObject& far = GameObject::Create("Bomb");
    sound->PostEvent({"charge"}, &near);
    sound->PostEvent({"charge"}, &far);
    sound->PostEvent({"explode"}, &near);
    harness.RunFrames(10);
    EXPECT_EQ(sound->VoiceCount("charge"), 1u);
}

TEST_F(AudioEngineTest, ParametersDriveTheBusGainAndThePausedBusHoldsStill) {
    sound->SetRtpcValue({"fx"}, 25.0f);
    EXPECT_FLOAT_EQ(sound->BusGain(Bus::Effects), 0.25f);
    EXPECT_FLOAT_EQ(sound->BusGain(Bus::Interface), 0.25f);
    // The parameter lists the effects and interface buses, so music keeps its full gain.
    EXPECT_FLOAT_EQ(sound->BusGain(Bus::Music), 1.0f);
    sound->SetRtpcValue({"fx"}, 500.0f); // clamped to the range
    EXPECT_FLOAT_EQ(sound->BusGain(Bus::Effects), 1.0f);

    // Both sounds last 0.1 s and 30 frames outlast them, so the bus is what decides: step is held
    // on effects while blip ends on interface. After the resume, step plays out its remainder.
    sound->PostEvent({"blip"});
    sound->PostEvent({"step"});
    sound->PostEvent({"pause"});
    harness.RunFrames(30);
    EXPECT_EQ(sound->VoiceCount("step"), 1u) << "paused with its bus";
    EXPECT_EQ(sound->VoiceCount("blip"), 0u) << "the interface goes on";
    sound->PostEvent({"resume"});
    harness.RunFrames(30);
    EXPECT_EQ(sound->VoiceCount("step"), 0u);
}

TEST_F(AudioEngineTest, AnObjectsParametersAreItsOwnAndGoWithIt) {
    GameObject& dog = GameObject::Create("Dog");
    sound->SetRtpcValue({"near"}, 40.0f, dog);
    EXPECT_FLOAT_EQ(sound->GetRtpcValue({"near"}, &dog), 40.0f);
    EXPECT_FLOAT_EQ(sound->GetRtpcValue({"near"}), 100.0f) << "the bank's default elsewhere";
    GameObject::Destroy(&dog);
    // Lets the destruction take effect before an object with the same name is made; the new one
    // must start from the default of 100, not from 40.
    harness.RunFrames(2);
    GameObject& other = GameObject::Create("Dog");
    EXPECT_FLOAT_EQ(sound->GetRtpcValue({"near"}, &other), 100.0f);
}

TEST_F(AudioEngineTest, TheLogHasEveryPostAndChangeWithItsFrameAndObject) {
    harness.RunFrames(4);
    GameObject& dog = GameObject::Create("Dog");
    sound->PostEvent({"blip"}, &dog);
    sound->SetRtpcValue({"near"}, 57.25f, dog);
    sound->SetRtpcValue({"near"}, 57.25f, dog); // no change, no line
    sound->SetRtpcValue({"fx"}, 90.0f);
    {
        // Catches the engine's general log, which is separate from the audio log lines: the
        // unknown event warns once there but adds a line here for both posts.
        engine::core::LogCapture log;
        sound->PostEvent({"missing"});
        sound->PostEvent({"missing"});
        EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 1u) << "warned once";
    }
    // An empty reference is refused and leaves no line, which is why the list below ends with the
    // two missing posts.
    EXPECT_FALSE(sound->PostEvent({}));
    const std::vector<std::string> expected = {
        "frame=4 post blip object=Dog#1 sound=Short",
        "frame=4 parameter near=57.25 object=Dog#1",
        "frame=4 parameter fx=90.00 object=global",
        "frame=4 post missing object=global sound=unknown",
        "frame=4 post missing object=global sound=unknown",
    };
    // Compared before the next post, which would add a sixth line.
    EXPECT_EQ(lines, expected);

    const auto file = harness.ProfileFolder() / "sound.log";
    {
        // The inner scope ends the AudioLog before the file is read back. It records what is
        // posted while it exists, so the earlier posts are not in the file.
        engine::audio::AudioLog log(*sound, file);
        sound->PostEvent({"blip"});
    }
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame=4 post blip object=global sound=Short");
}

TEST_F(AudioEngineTest, ValidMeansSetAndInTheBank) {
    EXPECT_TRUE(sound->IsValid({"blip"}));
    EXPECT_FALSE(sound->IsValid({}));
    EXPECT_FALSE(sound->IsValid({"nothing"}));
}

namespace {
bool Mentions(const engine::core::LogCapture& log, std::string_view text) {
    return std::any_of(log.Lines().begin(), log.Lines().end(),
                       [&](const auto& line) { return line.text.find(text) != std::string::npos; });
}
} // namespace

TEST_F(AudioEngineTest, ASoundIsReadWhenItFirstPlaysAndABrokenOneWarnsOnceThenAndPlaysSilence) {
    // The temporary stream is closed at the end of this statement, so the file exists when the
    // bank is loaded and is not counted as missing.
    std::ofstream(folder / "audio" / "sounds" / "Broken.wav") << "not a wave";
    constexpr const char* bank = R"({"events": {
        "broken": { "sounds": ["Broken"] }, "gone": { "sounds": ["Gone"] }, "late": { "sounds": ["Late"] } }})";
    engine::core::LogCapture log;
    sound->SetBank(SoundBank::Parse(bank, "bank.json"));
    ASSERT_EQ(log.Count(engine::core::LogLevel::Warning), 1u) << "only the missing one, at the load";
    EXPECT_TRUE(Mentions(log, "audio/sounds/Gone.wav"));
    EXPECT_TRUE(Mentions(log, "2 sounds")) << "Gone and Late";

    // Clearing drops the load's warning, so the count below covers the posts alone. Two posts of
    // the unreadable sound give one warning, and the missing one adds none, having been reported
    // at the load.
    log.Clear();
    for (int i = 0; i < 2; ++i) {
        sound->PostEvent({"broken"});
        sound->PostEvent({"gone"});
    }
    harness.RunFrames(1);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 1u) << "the broken one, once";
    EXPECT_TRUE(Mentions(log, "Sound 'Broken' cannot be read"));
    EXPECT_EQ(sound->VoiceCount("broken") + sound->VoiceCount("gone"), 0u);

    // Not read at the bank's load: a file that comes after it plays.
    Tone(0.1).WriteWav(folder / "audio" / "sounds" / "Late.wav");
    sound->PostEvent({"late"});
    EXPECT_EQ(sound->VoiceCount("late"), 1u);
}
