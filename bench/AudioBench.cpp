// Cost of sound: mixing a frame with many voices, and reading the sound bank with its sounds at
// start-up (music is not read then: each piece loads when it first plays).

#include "engine/assets/ContentPaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::audio::AudioEngine;
using engine::audio::SoundBank;
using engine::audio::SoundClip;

constexpr size_t kFrameSamples = 735; // 1/60 s at 44.1 kHz

std::shared_ptr<const SoundClip> Explosion() {
    return std::make_shared<const SoundClip>(SoundClip::ReadWav(
        engine::assets::ContentPaths::ResolveAuthoredOrGenerated("audio/sounds/Explosion1", ".wav")));
}

// The mixer alone: 32 voices, each with its own gains, ramped across the block.
void MixFrameOf32Voices(benchmark::State& state) {
    engine::audio::Mixer mixer;
    const auto clip = Explosion();
    for (int i = 0; i < 32; ++i) {
        auto& voice = mixer.Add(clip, true);
        voice.targetLeft = 0.5f;
        voice.targetRight = 0.3f;
    }
    std::vector<float> block(2 * kFrameSamples);
    float gain = 0.0f;
    for (auto _ : state) {
        gain = gain > 0.9f ? 0.1f : gain + 0.01f;
        for (const auto& voice : mixer.Voices()) {
            if (auto* v = mixer.Find(voice.id)) {
                v->targetLeft = gain;
            }
        }
        std::fill(block.begin(), block.end(), 0.0f);
        mixer.Render(block.data(), kFrameSamples);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(MixFrameOf32Voices);

// A whole frame of the sound engine as the game runs it: 32 voices on 32 objects with their own
// distance and side, gains worked out from the parameters, mixed, handed to a device.
class NullOutput final : public engine::audio::AudioOutput {
public:
    void Submit(const float* stereo, size_t) override { benchmark::DoNotOptimize(stereo); }
    void PlayMusic(const std::filesystem::path&, bool, float, float) override {}
    void StopMusic(float) override {}
    void SetMusicGain(float) override {}
    std::string Name() const override { return "null"; }
};

void EngineFrameOf32Voices(benchmark::State& state) {
    engine::core::Engine engine;
    AudioEngine& sound = AudioEngine::Current();
    sound.SetOutput(std::make_unique<NullOutput>());
    std::vector<engine::core::GameObject*> objects;
    for (int i = 0; i < 32; ++i) {
        auto& object = engine::core::GameObject::Create("Dog");
        objects.push_back(&object);
        sound.PostEvent({"farmerFootstep"}, &object);
        sound.PostEvent({"bombCharge"}, &object);
    }
    // Loops keep the count at 32 for as long as the benchmark runs.
    sound.StopAll();
    for (auto* object : objects) {
        sound.SetRtpcValue({"distance"}, 60.0f, *object);
        sound.PostEvent({"startLvlFarm"}, object);
    }
    SoundBank bank = sound.Bank();
    bank.events["benchLoop"] = {};
    bank.events["benchLoop"].sounds = {"Explosion1"};
    bank.events["benchLoop"].loop = true;
    sound.SetBank(bank);
    for (auto* object : objects) {
        sound.PostEvent({"benchLoop"}, object);
    }
    float side = -50.0f;
    for (auto _ : state) {
        side = side >= 50.0f ? -50.0f : side + 1.0f;
        for (auto* object : objects) {
            sound.SetRtpcValue({"leftRightDistance"}, side, *object);
        }
        sound.Mix(kFrameSamples);
    }
    state.counters["voices"] = static_cast<double>(sound.GetMixer().PlayingCount());
}
BENCHMARK(EngineFrameOf32Voices);

// What start-up pays for sound: the bank's JSON and every effect, read from disk (not the process's
// cache), as a cold start does.
void LoadBankAndSounds(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        const SoundBank bank = SoundBank::Load(AudioEngine::kBankPath);
        bytes = 0;
        for (const std::string& name : bank.SoundNames()) {
            const SoundClip clip = SoundClip::ReadWav(
                engine::assets::ContentPaths::ResolveAuthoredOrGenerated("audio/sounds/" + name, ".wav"));
            bytes += clip.samples.size() * sizeof(float) + clip.pcm.size() * sizeof(int16_t);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(LoadBankAndSounds)->Unit(benchmark::kMillisecond);

// A change of music, from the post to the new piece playing: the synthesizer and its soundfont are
// loaded on the device's thread, so this is the delay before it is heard, not a stall of the frame.
void LoadAndStartMusic(benchmark::State& state) {
    auto output =
        engine::audio::SdlAudioOutput::Open("dummy", engine::audio::SdlAudioOutput::Pacing::RealTime);
    const auto file = engine::assets::ContentPaths::ResolveAuthoredOrGenerated("audio/music/Farm", ".mid");
    const auto other = engine::assets::ContentPaths::ResolveAuthoredOrGenerated("audio/music/Menu", ".mid");
    std::vector<float> block(2 * kFrameSamples, 0.0f);
    bool flip = false;
    for (auto _ : state) {
        const auto& next = flip ? file : other;
        output->PlayMusic(next, true, 0.0f, 0.0f);
        // The load happens on the device's thread; the main thread only queues the change.
        while (output->PlayingMusic() != next.string()) {
            output->Submit(block.data(), kFrameSamples);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        flip = !flip;
    }
}
BENCHMARK(LoadAndStartMusic)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
