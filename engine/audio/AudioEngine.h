#pragma once
// The sound middleware the game posts to: named events posted on an object or globally, real-time
// parameters set globally or on one object, all resolved through the sound bank onto voices that the
// mixer adds up once a frame, and music handed to the output's synthesizer.
//
// Everything happens on the main thread, in frame order: posts and parameter changes take effect in
// the block mixed at the end of the frame they came in. A voice posted on an object fades out when the
// object is destroyed, and the object's parameters go with it. Without an output (tests, a machine
// without sound) the voices run their course just the same, unheard, so nothing else differs.

#include "engine/audio/AudioEventRef.h"
#include "engine/audio/AudioLogEntry.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {
class Engine;
class GameObject;
} // namespace engine::core

namespace engine::audio {

class AudioEngine final : public core::EngineSystem {
public:
    // At most this many effect voices at once; the oldest one-shot gives way to a new one.
    static constexpr size_t kMaxVoices = 32;
    static constexpr std::string_view kBankPath = "audio/SoundBank";

    // The current engine's, added (and its bank read from content) on first use.
    static AudioEngine& Current();
    static AudioEngine* CurrentOrNull();

    AudioEngine();
    ~AudioEngine() override;

    // Replaces the bank and its sounds; what was playing stops. A bank that cannot be read is logged
    // as an error and leaves the engine silent.
    void LoadBank(std::string_view resourcePath = kBankPath);
    void SetBank(SoundBank bank);
    const SoundBank& Bank() const { return _bank; }

    // Set and known to the bank.
    bool IsValid(const AudioEventRef& event) const;
    // Posts on the object, or globally without one. Returns false (and plays nothing) for a reference
    // that is not set or not in the bank; an unknown name is warned about once.
    bool PostEvent(const AudioEventRef& event, const core::GameObject* object = nullptr);
    void SetRtpcValue(const RtpcRef& parameter, float value);
    void SetRtpcValue(const RtpcRef& parameter, float value, const core::GameObject& object);
    // The value in effect: the object's own, else the global one, else the bank's default.
    float GetRtpcValue(const RtpcRef& parameter, const core::GameObject* object = nullptr) const;

    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput* Output() const { return _output.get(); }
    // Stops every voice and the music at once.
    void StopAll();
    // Silences the output while the application is away; voices and music go on unheard, so the
    // game's sound is where it would be when it comes back.
    void SetMuted(bool value) { _muted = value; }
    bool Muted() const { return _muted; }

    // Raised for every post and parameter change, in order (the sound log).
    core::Event<const AudioLogEntry&> Logged;

    // For tests and benchmarks.
    const Mixer& GetMixer() const { return _mixer; }
    size_t VoiceCount(std::string_view event) const;
    const std::string& CurrentMusic() const { return _music.event; }
    float BusGain(Bus bus) const;

    void BeginFrame() override;
    void EndFrame() override;

    // Mixes `frames` frames now (the frame's end does this with the frame's length).
    void Mix(size_t frames);

private:
    struct ObjectState {
        core::WeakRef<core::GameObject> ref;
        std::string label;
        std::map<std::string, float, std::less<>> parameters;
    };
    struct Voice {
        uint32_t mixerId = 0;
        std::string event;
        const BankEvent* bankEvent = nullptr;
        const core::GameObject* object = nullptr; // null: global
        uint64_t order = 0;
    };
    struct Music {
        std::string event;
        std::string file;
        const core::GameObject* object = nullptr;
        float volume = 1.0f;
    };

    ObjectState* StateOf(const core::GameObject* object);
    const ObjectState* FindState(const core::GameObject* object) const;
    std::string Label(const core::GameObject* object);
    void Emit(AudioLogEntry entry);
    void LogPost(const std::string& name, const core::GameObject* object, const std::string& sound);
    void StopVoices(const BankEvent& event, const core::GameObject* object);
    void StartSound(const std::string& name, const BankEvent& event, const core::GameObject* object);
    void StartMusic(const std::string& name, const BankEvent& event, const core::GameObject* object);
    void ReapDestroyed();
    // Every bus's gain, worked out again only after a global parameter or the bank changed.
    const std::array<float, kBusCount>& BusGains();
    void UpdateGains();
    void UpdateLayers();
    void UpdateMusicGain();
    std::shared_ptr<const SoundClip> Clip(const std::string& name);
    uint32_t NextRandom();

    SoundBank _bank;
    using ParameterEntry = std::pair<const std::string, BankParameter>;
    const ParameterEntry* _gainParameter = nullptr; // the bank's first of each drive, found at SetBank
    const ParameterEntry* _panParameter = nullptr;
    std::vector<const ParameterEntry*> _layerParameters;
    std::array<float, kBusCount> _busGains{};
    bool _busGainsKnown = false;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> _clips;
    std::map<const core::GameObject*, ObjectState> _objects;
    std::map<std::string, float, std::less<>> _globals;
    std::vector<Voice> _voices;
    std::map<std::string, uint32_t, std::less<>> _layers; // parameter -> mixer voice
    std::array<bool, kBusCount> _busPaused{};
    bool _muted = false;
    Music _music;
    float _musicGainSent = -1.0f;
    std::set<std::string, std::less<>> _warned;
    std::unique_ptr<AudioOutput> _output;
    Mixer _mixer;
    std::vector<float> _block;
    double _pendingFrames = 0.0;
    uint64_t _nextObject = 1;
    uint64_t _nextOrder = 1;
    uint64_t _random = 0x2545F4914F6CDD1DULL;
};

} // namespace engine::audio
