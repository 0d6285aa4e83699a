/*
 * Turns posted sound events and named parameter values into mixed audio. PostEvent looks the event
 * up in the bank, stops and pauses what it names, then starts a mixer voice or music; SetRtpcValue
 * stores the numbers that gains are later worked out from. At the end of a frame Mix applies those
 * gains, renders the mixer and submits the block, while music goes to the output as a file with a
 * gain of its own. Voices and the cached parameter pointers refer into _bank, so they must be
 * cleared whenever the bank is replaced. Without an output the voices still advance, unheard.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace engine::audio {
namespace {

// Sounds are read once a process: every test's engine and every scene share them.
std::shared_ptr<const SoundClip> CachedClip(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const SoundClip>> cache;
    // Held during the read as well, so two threads asking for the same file do not both load it.
    const std::lock_guard lock(guard);
    auto& slot = cache[file.string()];
    // A read that throws leaves the slot empty, so the next request for the file tries again.
    if (!slot) {
        slot = std::make_shared<const SoundClip>(SoundClip::ReadWav(file));
    }
    return slot;
}

std::filesystem::path SoundFile(const std::string& name) {
    return assets::ContentPaths::ResolveAuthoredOrGenerated("audio/sounds/" + name, ".wav");
}

// Balance: the centre plays at full gain on both sides; a source at the edge keeps a fifth on the
// far side, so nothing drops out of one ear entirely.
constexpr float kPanDepth = 0.8f;

} // namespace

AudioEngine& AudioEngine::Current() {
    core::Engine& engine = core::Engine::Current();
    if (auto* existing = engine.GetSystem<AudioEngine>()) {
        return *existing;
    }
    auto& added = engine.AddSystem<AudioEngine>();
    // The bank is loaded only when the system is first added; later calls return above and keep
    // whatever bank is set.
    added.LoadBank();
    return added;
}

// Adds nothing, unlike Current: null when no engine runs or when it has no audio system yet.
AudioEngine* AudioEngine::CurrentOrNull() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<AudioEngine>() : nullptr;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    if (_output) {
        _output->StopMusic(0.0f);
    }
}

// Always leaves a bank set. A missing file counts as a silent game and is only noted, a broken one
// is logged as an error, and both end with an empty bank in which no event is found. Exceptions
// other than AssetError pass through to the caller.
void AudioEngine::LoadBank(std::string_view resourcePath) {
    const std::filesystem::path file = assets::ContentPaths::Resolve(resourcePath, ".json");
    std::error_code error;
    // The overload with an error code does not throw; a check that fails reads as a missing file.
    if (!std::filesystem::exists(file, error)) {
        core::Log::Info("No sound bank at " + assets::ContentPaths::DisplayName(resourcePath, ".json") +
                        "; the game is silent.");
        SetBank({});
        return;
    }
    try {
        SetBank(SoundBank::Load(resourcePath));
    } catch (const assets::AssetError& failure) {
        core::Log::Error(failure.what());
        SetBank({});
    }
}

void AudioEngine::SetBank(SoundBank bank) {
    // Must come before the assignment: a voice keeps a pointer to its BankEvent inside the old
    // _bank. Parameter values and object states are not cleared, so they carry over to the new
    // bank.
    StopAll();
    _bank = std::move(bank);
    _clips.clear();
    _busGainsKnown = false;
    _gainParameter = nullptr;
    _panParameter = nullptr;
    _layerParameters.clear();
    // Picks out the parameters that the per-frame code needs, so UpdateGains and UpdateLayers need
    // not search the bank for them. The first parameter that drives object gain, and the first
    // that drives object pan, is the one used; further ones of the same drive are passed over.
    for (const auto& entry : _bank.parameters) {
        const BankParameter& parameter = entry.second;
        if (parameter.drive == Drive::ObjectGain && _gainParameter == nullptr) {
            _gainParameter = &entry;
        } else if (parameter.drive == Drive::ObjectPan && _panParameter == nullptr) {
            _panParameter = &entry;
        } else if (parameter.drive == Drive::Layer) {
            _layerParameters.push_back(&entry);
        }
    }
    // Only looked for here: a sound is read when it first plays, so the clips a run never plays
    // take no memory.
    std::vector<std::string> missing;
    for (const std::string& name : _bank.SoundNames()) {
        std::error_code error;
        if (!std::filesystem::exists(SoundFile(name), error)) {
            missing.push_back(name);
        }
    }
    if (!missing.empty()) {
        // One line: a checkout whose sounds were not generated yet would otherwise fill the log.
        core::Log::Warning(std::to_string(missing.size()) +
                           " sounds of the sound bank are missing (first: audio/sounds/" + missing.front() +
                           ".wav); they play silence.");
        // Marked as warned already, so Clip does not repeat the message for each of these names
        // when it is first played.
        for (const std::string& name : missing) {
            _warned.insert("sound:" + name);
        }
    }
}

// Gives the clip for a sound name, or null when it is missing or unreadable. Null is remembered in
// _clips too, so a bad file is not looked for at every play; SetBank empties that cache and
// thereby allows another try.
std::shared_ptr<const SoundClip> AudioEngine::Clip(const std::string& name) {
    if (const auto it = _clips.find(name); it != _clips.end()) {
        return it->second;
    }
    std::shared_ptr<const SoundClip> clip;
    try {
        const std::filesystem::path file = SoundFile(name);
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            clip = CachedClip(file);
        } else if (_warned.insert("sound:" + name).second) {
            core::Log::Warning("Sound '" + name + "' is missing (audio/sounds/" + name +
                               ".wav); it plays silence.");
        }
    } catch (const std::exception& failure) {
        if (_warned.insert("sound:" + name).second) {
            core::Log::Warning(std::string("Sound '") + name + "' cannot be read: " + failure.what());
        }
    }
    _clips[name] = clip;
    return clip;
}

bool AudioEngine::IsValid(const AudioEventRef& event) const {
    return event.IsSet() && _bank.FindEvent(event.name) != nullptr;
}

// Finds or creates the state kept for an object; null only for a null object. The map is keyed by
// address, and an address can be used again after an object is destroyed, so the weak reference
// must still lead to this very object before the old state counts as its own.
AudioEngine::ObjectState* AudioEngine::StateOf(const core::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    auto it = _objects.find(object);
    if (it != _objects.end() && it->second.ref.Get() == object) {
        return &it->second;
    }
    // A new object, or one at the address of an object already gone.
    ObjectState state;
    state.ref = core::WeakRef<core::GameObject>(const_cast<core::GameObject*>(object));
    // The number tells apart objects that share a name: with _nextObject at 4 an object named Door
    // is labelled Door#4, and the next new object gets 5.
    state.label = object->Name() + "#" + std::to_string(_nextObject++);
    auto& slot = _objects[object];
    // Replaces the whole state, so a new object at a reused address does not inherit the parameter
    // values of the old one.
    slot = std::move(state);
    return &slot;
}

// The reading counterpart of StateOf: it creates nothing and hands out no number, so looking up a
// value leaves the labels as they are.
const AudioEngine::ObjectState* AudioEngine::FindState(const core::GameObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    const auto it = _objects.find(object);
    return it != _objects.end() && it->second.ref.Get() == object ? &it->second : nullptr;
}

std::string AudioEngine::Label(const core::GameObject* object) {
    ObjectState* state = StateOf(object);
    return state != nullptr ? state->label : std::string();
}

void AudioEngine::Emit(AudioLogEntry entry) {
    entry.frame = core::Time::FrameCount();
    Logged.Raise(entry);
}

// Footsteps and the like are posted several times a second: with nobody listening no entry is built,
// but the object is still made known, as it is numbered in the order objects are first heard of.
void AudioEngine::LogPost(const std::string& name, const core::GameObject* object, const std::string& sound) {
    if (Logged.Empty()) {
        StateOf(object);
        return;
    }
    AudioLogEntry entry;
    entry.name = name;
    entry.object = Label(object);
    entry.sound = sound;
    Emit(std::move(entry));
}

uint32_t AudioEngine::NextRandom() {
    // xorshift64*: the same choices on every run.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    // Keeps the upper half of the product, whose bits are the better mixed ones. The state has to
    // start nonzero, as zero would only ever give zero.
    return static_cast<uint32_t>((_random * 0x2545F4914F6CDD1DULL) >> 32);
}

// Carries out an event in a fixed order: stops, bus pauses, bus resumes, then the new sound.
// Returns false only for an unset or unknown event; a known one gives true even if its sound file
// is missing.
bool AudioEngine::PostEvent(const AudioEventRef& event, const core::GameObject* object) {
    if (!event.IsSet()) {
        return false;
    }
    const auto it = _bank.events.find(event.name);
    if (it == _bank.events.end()) {
        // Inserting into _warned succeeds once for a name, so the warning appears once while the
        // log entry below is made at each post.
        if (_warned.insert("event:" + event.name).second) {
            core::Log::Warning("Sound event '" + event.name + "' is not in the sound bank.");
        }
        LogPost(event.name, object, "unknown");
        return false;
    }
    const std::string& name = it->first;
    const BankEvent& bankEvent = it->second;

    // Before anything starts, so an event that lists itself under stop cuts its earlier voices and
    // not the one it is about to add.
    StopVoices(bankEvent, object);
    for (const Bus bus : bankEvent.pauseBuses) {
        _busPaused[BusIndex(bus)] = true;
    }
    // Runs after the pauses, so a bus named in both lists ends up running.
    for (const Bus bus : bankEvent.resumeBuses) {
        _busPaused[BusIndex(bus)] = false;
    }
    // Music takes precedence: an event with both music and sounds plays only the music.
    if (!bankEvent.music.empty()) {
        StartMusic(name, bankEvent, object);
    } else if (!bankEvent.sounds.empty()) {
        StartSound(name, bankEvent, object);
    } else {
        LogPost(name, object, "");
    }
    return true;
}

// Asks the mixer to fade out the voices of the events listed under stop, limited to the poster's
// own when stopOnObject is set. The entries stay in _voices while they fade; Mix removes them once
// the mixer has dropped them.
void AudioEngine::StopVoices(const BankEvent& event, const core::GameObject* object) {
    if (event.stop.empty()) {
        return;
    }
    for (const Voice& voice : _voices) {
        if (std::find(event.stop.begin(), event.stop.end(), voice.event) == event.stop.end()) {
            continue;
        }
        if (event.stopOnObject && voice.object != object) {
            continue;
        }
        _mixer.Stop(voice.mixerId, event.stopFade);
    }
    // Music is no Voice and is not in the mixer, so it is matched and stopped separately by the
    // same rules.
    if (!_music.event.empty() &&
        std::find(event.stop.begin(), event.stop.end(), _music.event) != event.stop.end() &&
        (!event.stopOnObject || _music.object == object)) {
        if (_output) {
            _output->StopMusic(event.stopFade);
        }
        _music = {};
    }
}

void AudioEngine::StartSound(const std::string& name, const BankEvent& event,
                             const core::GameObject* object) {
    // A single sound is taken without drawing a number, so such events do not shift the random
    // choices of others. With three sounds a draw of 17 gives 17 % 3 = 2, the third one.
    const std::string& sound =
        event.sounds[event.sounds.size() == 1 ? 0 : NextRandom() % event.sounds.size()];
    LogPost(name, object, sound);

    std::shared_ptr<const SoundClip> clip = Clip(sound);
    if (!clip) {
        return;
    }
    // Makes room under the event's own limit; 0 sets no limit. Voices already told to stop are not
    // counted. With maxVoices 3 and three playing, only i = 0 meets 0 + 3 <= 3, so the oldest is
    // stopped and the new voice makes three again. _voices is in starting order, which puts the
    // oldest first.
    if (event.maxVoices > 0) {
        std::vector<const Voice*> same;
        for (const Voice& voice : _voices) {
            const MixerVoice* playing = _mixer.Find(voice.mixerId);
            if (voice.event == name && playing != nullptr && !playing->stopWhenSilent) {
                same.push_back(&voice);
            }
        }
        for (size_t i = 0; i + static_cast<size_t>(event.maxVoices) <= same.size(); ++i) {
            _mixer.Stop(same[i]->mixerId, 0.02f);
        }
    }
    if (_voices.size() >= kMaxVoices) {
        // The oldest one-shot gives way; loops are what the player would miss first.
        for (const Voice& voice : _voices) {
            if (!voice.bankEvent->loop) {
                _mixer.Stop(voice.mixerId, 0.0f);
                break;
            }
        }
    }
    MixerVoice& added = _mixer.Add(std::move(clip), event.loop);
    if (event.fadeIn > 0.0f) {
        // Starts silent and climbs by an equal step per sample frame: a fade of 0.5 s at 44100 a
        // second takes 22050 steps of 1/22050. Without a fade the envelope is left as the mixer
        // set it.
        added.envelope = 0.0f;
        added.envelopeStep = 1.0f / (event.fadeIn * static_cast<float>(kSampleRate));
    }
    // ReapDestroyed works from _objects, so an object without a state there would not have its
    // voices faded when it is destroyed.
    StateOf(object);
    Voice voice;
    voice.mixerId = added.id;
    voice.event = name;
    // Points into _bank.events and is read by UpdateGains in later frames; it holds only as long
    // as the bank does, which is why SetBank drops the voices first.
    voice.bankEvent = &event;
    voice.object = object;
    voice.order = _nextOrder++;
    _voices.push_back(std::move(voice));
    UpdateGains();
}

// Makes this event's music the current one, of which there is one at a time. Posting what already
// plays changes just the owner and does not restart it. With no output the choice is only
// remembered in _music, and SetOutput starts it once there is one.
void AudioEngine::StartMusic(const std::string& name, const BankEvent& event,
                             const core::GameObject* object) {
    LogPost(name, object, event.music);
    if (_music.event == name && _music.file == event.music) {
        _music.object = object; // the same music goes on, now owned by its new poster
        return;
    }
    // Half the cross-fade goes to the old music and half to the new: a crossFade of 2 gives 1 s
    // out and, unless the event has its own fadeIn, 1 s in. With nothing playing there is nothing
    // to fade out.
    const float fadeOut = _music.event.empty() ? 0.0f : event.crossFade * 0.5f;
    _music.event = name;
    _music.file = event.music;
    _music.object = object;
    _music.volume = event.volume;
    StateOf(object);
    // Sent ahead of PlayMusic, so the new file does not begin at the level of the previous music.
    UpdateMusicGain();
    if (_output) {
        std::filesystem::path file;
        try {
            // The resolver takes the path and its extension apart: music/theme.ogg is passed as
            // music/theme and .ogg.
            const std::filesystem::path path(event.music);
            file = assets::ContentPaths::ResolveAuthoredOrGenerated(
                (path.parent_path() / path.stem()).generic_string(), path.extension().string());
        } catch (const assets::AssetError& failure) {
            core::Log::Warning(failure.what());
            return;
        }
        _output->PlayMusic(file, event.loop, fadeOut,
                           event.fadeIn > 0.0f ? event.fadeIn : event.crossFade * 0.5f);
    }
}

// Sets the global value of a parameter, the one that bus volumes and layers read. Changes up to
// 1e-4 are dropped, but they are measured against the stored value, so a slow drift still gets
// through: from 0.5, 0.50005 is ignored and 0.5002 is stored.
void AudioEngine::SetRtpcValue(const RtpcRef& parameter, float value) {
    if (!parameter.IsSet()) {
        return;
    }
    auto [it, added] = _globals.try_emplace(parameter.name, value);
    if (added || std::fabs(it->second - value) > 1e-4f) {
        it->second = value;
        // The level timer's layer follows the clock every frame; only volumes move the buses.
        if (const BankParameter* known = _bank.FindParameter(parameter.name);
            known != nullptr && known->drive == Drive::BusVolume) {
            // Makes BusGains work its table out again at the next use instead of at every change.
            _busGainsKnown = false;
        }
        if (!Logged.Empty()) {
            AudioLogEntry entry;
            entry.kind = AudioLogEntry::Kind::Parameter;
            entry.name = parameter.name;
            entry.value = value;
            Emit(std::move(entry));
        }
    }
}

// Sets the value for one object alone. Of the gain code only UpdateGains reads it, for object gain
// and pan; bus volumes and layers keep to the global value.
void AudioEngine::SetRtpcValue(const RtpcRef& parameter, float value, const core::GameObject& object) {
    if (!parameter.IsSet()) {
        return;
    }
    ObjectState* state = StateOf(&object);
    auto [it, added] = state->parameters.try_emplace(parameter.name, value);
    if (added || std::fabs(it->second - value) > 1e-4f) {
        it->second = value;
        // Distances change in every frame the pig moves; an entry nobody reads need not be built.
        if (!Logged.Empty()) {
            AudioLogEntry entry;
            entry.kind = AudioLogEntry::Kind::Parameter;
            entry.name = parameter.name;
            entry.value = value;
            entry.object = state->label;
            Emit(std::move(entry));
        }
    }
}

// Looks from the narrowest value to the widest: the object's own, then the global one, then the
// bank's default, and 0 for a name the bank does not know. It creates no state for an object not
// heard of before.
float AudioEngine::GetRtpcValue(const RtpcRef& parameter, const core::GameObject* object) const {
    if (const ObjectState* state = FindState(object)) {
        if (const auto it = state->parameters.find(parameter.name); it != state->parameters.end()) {
            return it->second;
        }
    }
    if (const auto it = _globals.find(parameter.name); it != _globals.end()) {
        return it->second;
    }
    const BankParameter* known = _bank.FindParameter(parameter.name);
    return known != nullptr ? known->defaultValue : 0.0f;
}

// Multiplies the gains of the volume parameters that list this bus, so two at 0.5 and 0.8 give
// 0.4, and a bus that none of them lists stays at 1.
float AudioEngine::BusGain(Bus bus) const {
    float gain = 1.0f;
    for (const auto& [name, parameter] : _bank.parameters) {
        if (parameter.drive != Drive::BusVolume ||
            std::find(parameter.buses.begin(), parameter.buses.end(), bus) == parameter.buses.end()) {
            continue;
        }
        const auto it = _globals.find(name);
        gain *= parameter.Gain(it != _globals.end() ? it->second : parameter.defaultValue);
    }
    return std::max(gain, 0.0f);
}

void AudioEngine::SetOutput(std::unique_ptr<AudioOutput> output) {
    if (_output) {
        _output->StopMusic(0.0f);
    }
    _output = std::move(output);
    // Sent gains lie between 0 and 1, so -1 differs from each of them and the new output is told
    // its level at the next update.
    _musicGainSent = -1.0f;
    if (_output && !_music.event.empty()) {
        // Emptying the name keeps StartMusic from taking this for music that already plays, which
        // would return before the new output got the file. It also makes the fade-out 0.
        const std::string event = std::exchange(_music.event, {});
        if (const BankEvent* bankEvent = _bank.FindEvent(event)) {
            StartMusic(event, *bankEvent, _music.object);
        }
    }
}

// Silences everything at once, without fades. Bus pauses and parameter values stay, so layers
// whose parameters still call for them start again at the next Mix.
void AudioEngine::StopAll() {
    _mixer.Clear();
    _voices.clear();
    _layers.clear();
    if (_output && !_music.event.empty()) {
        _output->StopMusic(0.0f);
    }
    _music = {};
}

// Includes voices that are fading out, as they leave the list only in Mix.
size_t AudioEngine::VoiceCount(std::string_view event) const {
    return static_cast<size_t>(std::count_if(_voices.begin(), _voices.end(),
                                             [&](const Voice& voice) { return voice.event == event; }));
}

void AudioEngine::ReapDestroyed() {
    bool reaped = false;
    for (auto it = _objects.begin(); it != _objects.end();) {
        if (it->second.ref.Get() == nullptr) {
            // Serves only as an address to compare with; the object behind it no longer exists and
            // must not be dereferenced.
            const core::GameObject* gone = it->first;
            for (const Voice& voice : _voices) {
                if (voice.object == gone) {
                    _mixer.Stop(voice.mixerId, 0.05f);
                }
            }
            if (!_music.event.empty() && _music.object == gone) {
                if (_output) {
                    _output->StopMusic(0.5f);
                }
                // Forgotten at once although the output still fades for half a second, so the same
                // music posted again starts anew.
                _music = {};
            }
            it = _objects.erase(it);
            reaped = true;
        } else {
            ++it;
        }
    }
    // Voices whose object is gone keep fading; they no longer belong to anyone. A voice's object is
    // known from its start, so only a state reaped here can leave one behind.
    if (!reaped) {
        return;
    }
    for (Voice& voice : _voices) {
        if (voice.object != nullptr && _objects.find(voice.object) == _objects.end()) {
            voice.object = nullptr;
        }
    }
}

void AudioEngine::BeginFrame() {
    // Destroyed objects are noticed only here, so their voices go on unchanged until the next
    // frame begins.
    ReapDestroyed();
}

// Returns the cached gain of each bus, rebuilding the table only after SetBank or a changed bus
// volume has cleared _busGainsKnown.
const std::array<float, kBusCount>& AudioEngine::BusGains() {
    if (_busGainsKnown) {
        return _busGains;
    }
    // BusGain for every bus in one walk of the bank: the same products, in the same order.
    _busGains.fill(1.0f);
    for (const auto& [name, parameter] : _bank.parameters) {
        if (parameter.drive != Drive::BusVolume) {
            continue;
        }
        const auto it = _globals.find(name);
        const float gain = parameter.Gain(it != _globals.end() ? it->second : parameter.defaultValue);
        for (int i = 0; i < kBusCount; ++i) {
            if (std::find(parameter.buses.begin(), parameter.buses.end(), static_cast<Bus>(i)) !=
                parameter.buses.end()) {
                _busGains[static_cast<size_t>(i)] *= gain;
            }
        }
    }
    for (float& gain : _busGains) {
        gain = std::max(gain, 0.0f);
    }
    _busGainsKnown = true;
    return _busGains;
}

// Works out the left and right target of each playing voice from the event volume, its bus and the
// values of its object. It runs when a sound starts and again at each Mix, so changed parameters
// reach voices that are already playing.
void AudioEngine::UpdateGains() {
    const std::array<float, kBusCount>& buses = BusGains();
    const BankParameter* gainParameter = _gainParameter != nullptr ? &_gainParameter->second : nullptr;
    const BankParameter* panParameter = _panParameter != nullptr ? &_panParameter->second : nullptr;
    const std::string* gainName = _gainParameter != nullptr ? &_gainParameter->first : nullptr;
    const std::string* panName = _panParameter != nullptr ? &_panParameter->first : nullptr;
    for (const Voice& voice : _voices) {
        MixerVoice* playing = _mixer.Find(voice.mixerId);
        if (playing == nullptr) {
            continue;
        }
        const BankEvent& event = *voice.bankEvent;
        playing->paused = _busPaused[BusIndex(event.bus)];
        float gain = event.volume * buses[BusIndex(event.bus)];
        float pan = 0.0f;
        // Null for a voice without an object: it then plays in the centre with just event volume
        // and bus gain.
        const ObjectState* state = FindState(voice.object);
        if (state != nullptr && gainParameter != nullptr) {
            const auto it = state->parameters.find(*gainName);
            gain *=
                gainParameter->Gain(it != state->parameters.end() ? it->second : gainParameter->defaultValue);
        }
        if (state != nullptr && panParameter != nullptr) {
            const auto it = state->parameters.find(*panName);
            const float value =
                panParameter->Clamp(it != state->parameters.end() ? it->second : panParameter->defaultValue);
            // Maps the parameter's range to -1..1 around its middle, then scales it by kPanDepth.
            // In a range of -10 to 10 a value of 5 gives 0.5 * 0.8 = 0.4, so the left side plays
            // at 0.6 of the gain and the right side at the full gain.
            const float middle = (panParameter->min + panParameter->max) * 0.5f;
            const float half = (panParameter->max - panParameter->min) * 0.5f;
            pan = std::clamp((value - middle) / half, -1.0f, 1.0f) * kPanDepth;
        }
        playing->targetLeft = gain * std::min(1.0f, 1.0f - pan);
        playing->targetRight = gain * std::min(1.0f, 1.0f + pan);
    }
}

// Keeps one looping voice for each layer parameter while its gain is audible, starting and
// stopping it as the value crosses 0.0005. Layers live in _layers and not in _voices, so stop
// lists and the voice limits do not touch them.
void AudioEngine::UpdateLayers() {
    for (const auto* entry : _layerParameters) {
        const std::string& name = entry->first;
        const BankParameter& parameter = entry->second;
        const auto global = _globals.find(name);
        const float gain =
            parameter.Gain(global != _globals.end() ? global->second : parameter.defaultValue) *
            BusGains()[BusIndex(parameter.layerBus)];
        const bool paused = _busPaused[BusIndex(parameter.layerBus)];
        auto layer = _layers.find(name);
        // A layer that the mixer no longer knows counts as not playing and is started again below.
        MixerVoice* playing = layer != _layers.end() ? _mixer.Find(layer->second) : nullptr;
        if (gain > 0.0005f && playing == nullptr) {
            if (std::shared_ptr<const SoundClip> clip = Clip(parameter.layerSound)) {
                MixerVoice& added = _mixer.Add(std::move(clip), true);
                _layers[name] = added.id;
                playing = &added;
            }
        } else if (gain <= 0.0005f && playing != nullptr) {
            _mixer.Stop(playing->id, 0.1f);
            // Forgotten while it still fades, so a layer that rises again within that 0.1 s gets a
            // fresh voice and the old one dies away by itself.
            _layers.erase(name);
            playing = nullptr;
        }
        if (playing != nullptr) {
            playing->paused = paused;
            playing->targetLeft = gain;
            playing->targetRight = gain;
        }
    }
}

// Passes the music level to the output only when it has moved by more than 1e-4, so it can be
// called at every Mix. Muting sends 0 and leaves the music running.
void AudioEngine::UpdateMusicGain() {
    const float gain = _music.event.empty() || _muted
                           ? 0.0f
                           : std::clamp(_music.volume * BusGains()[BusIndex(Bus::Music)], 0.0f, 1.0f);
    if (_output && std::fabs(gain - _musicGainSent) > 1e-4f) {
        _output->SetMusicGain(gain);
        _musicGainSent = gain;
    }
}

// Brings gains, layers and music level up to date, then produces the given number of sample
// frames. The gains must come first, as rendering works towards the targets they set.
void AudioEngine::Mix(size_t frames) {
    UpdateGains();
    UpdateLayers();
    UpdateMusicGain();
    if (_output && frames > 0) {
        // Two floats for each frame, one per side, cleared before the mixer renders into them.
        _block.assign(frames * 2, 0.0f);
        _mixer.Render(_block.data(), frames);
        if (_muted) {
            // Silenced after rendering rather than skipped, so voices keep their place and go on
            // from there when unmuted.
            std::fill(_block.begin(), _block.end(), 0.0f);
        }
        _output->Submit(_block.data(), frames);
    } else {
        // Moves the voices on without producing samples, so one-shots still come to an end with no
        // output.
        _mixer.Advance(frames);
    }
    // Voices the mixer has let go of.
    std::erase_if(_voices, [this](const Voice& voice) { return _mixer.Find(voice.mixerId) == nullptr; });
}

void AudioEngine::EndFrame() {
    // Real seconds: sound goes on while the game is paused, and a frame of 1/60 s is 735 frames.
    _pendingFrames += core::Time::State().unscaledDeltaTime * kSampleRate;
    // Only whole frames are mixed and the rest is carried over: 0.0125 s is 551.25 frames, so
    // three calls mix 551 and the fourth 552. The 1e-6 lets a sum that rounding left just under a
    // whole number count as that number.
    const double whole = std::floor(_pendingFrames + 1e-6);
    _pendingFrames -= whole;
    Mix(static_cast<size_t>(std::max(0.0, whole)));
}

} // namespace engine::audio
