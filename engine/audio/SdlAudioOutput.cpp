#include "engine/audio/SdlAudioOutput.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFontSubset.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>

// SDL_mixer makes its music synthesiser with the library's defaults but for the rate: 256 voices,
// 2 MB of them, where the densest piece sounds 77 at once. Its call comes here first (the program's
// definition wins over the library's) and asks for 128: below what a piece needs, notes would be cut
// and the music would change; at 128 a rendered minute of every piece is sample for sample the same.
// Where SDL_mixer loads the synthesiser itself at run time, this is never called and nothing changes.
constexpr int kMusicVoices = 128;

extern "C" void* new_fluid_synth(void* settings) {
    using Make = void* (*)(void*);
    using SetInt = int (*)(void*, const char*, int);
    static const auto make = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "new_fluid_synth"));
    static const auto setInt = reinterpret_cast<SetInt>(dlsym(RTLD_NEXT, "fluid_settings_setint"));
    if (make == nullptr) {
        return nullptr;
    }
    if (setInt != nullptr && settings != nullptr) {
        setInt(settings, "synth.polyphony", kMusicVoices);
    }
    return make(settings);
}

namespace engine::audio {
namespace {

constexpr int kChunkFrames = 1024;
// Real time: the device starts this far behind the frames, and never lets them get further ahead
// than the most, so a run faster than real time neither grows memory nor delays its sound.
constexpr size_t kPrimeFrames = 2048;
constexpr size_t kMostAheadFrames = 8192;
// Lockstep: how long the device waits for a frame before it gives up and writes silence (which would
// shift the file against the frames). A frame can take seconds on a loaded machine while a scene
// builds; this only keeps a main thread that hangs for good from hanging the device with it.
constexpr auto kLockstepPatience = std::chrono::seconds(120);

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Full scale is never reached: above 0.8 the sum bends smoothly toward 1.
float SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= 0.8f) {
        return x;
    }
    const float bent = 0.8f + 0.2f * std::tanh((magnitude - 0.8f) / 0.2f);
    return std::copysign(bent, x);
}

// The synthesizer keeps every sample of its soundfont: it is given one cut to the presets the piece
// plays, for as long as it loads. Any piece or font that cannot be cut gets the whole font.
Mix_Music* LoadMusic(const std::string& file) {
    const char* const fonts = Mix_GetSoundFonts();
    const std::string font = fonts != nullptr ? fonts : "";
    const std::optional<std::set<SoundFontSubset::Preset>> presets =
        font.empty() || font.find(';') != std::string::npos ? std::nullopt : SoundFontSubset::PresetsOf(file);
    std::error_code error;
    const std::filesystem::path cut = std::filesystem::temp_directory_path(error) /
                                      ("bristle-dash-music-" + std::to_string(std::random_device{}()) + "-" +
                                       std::to_string(SDL_GetTicks64()) + ".sf2");
    if (!presets || error || !SoundFontSubset::Write(font, *presets, cut)) {
        return Mix_LoadMUS(file.c_str());
    }
    Mix_SetSoundFonts(cut.string().c_str());
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    Mix_SetSoundFonts(font.c_str());
    std::filesystem::remove(cut, error);
    return music;
}

} // namespace

struct SdlAudioOutput::MusicState {
    std::map<std::string, Mix_Music*> loaded;
    std::string current;
    std::optional<Command> pending;
    ~MusicState() {
        for (auto& [file, music] : loaded) {
            Mix_FreeMusic(music);
        }
    }
};

std::string SdlAudioOutput::PlayingMusic() const {
    const std::lock_guard lock(_guard);
    return _playingMusic;
}

std::string SdlAudioOutput::SoundFont() {
    if (const char* chosen = Mix_GetSoundFonts()) {
        return chosen;
    }
    return {};
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(const std::string& driver,
                                                     std::optional<Pacing> pacing) {
    if (!driver.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioDeviceError(std::string("no sound device: ") + SDL_GetError());
    }
    const char* const envFonts = SDL_getenv("SDL_SOUNDFONTS");
    if (envFonts == nullptr || *envFonts == '\0') {
        for (const char* font : kSoundFonts) {
            std::error_code error;
            if (std::filesystem::exists(font, error)) {
                Mix_SetSoundFonts(font);
                break;
            }
        }
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioDeviceError("the sound device did not open: " + why);
    }
    const char* current = SDL_GetCurrentAudioDriver();
    const std::string name = current != nullptr ? current : "unknown";
    const Pacing chosen = pacing.value_or(name == "disk" ? Pacing::Lockstep : Pacing::RealTime);
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(name, chosen));
    // No effect channels: the engine mixes its own voices and only the music is SDL_mixer's.
    Mix_AllocateChannels(0);
    Mix_SetPostMix(&SdlAudioOutput::PostMix, output.get());
    return output;
}

SdlAudioOutput::SdlAudioOutput(std::string driver, Pacing pacing)
    : _driver(std::move(driver)), _pacing(pacing), _music(std::make_unique<MusicState>()) {}

SdlAudioOutput::~SdlAudioOutput() {
    {
        std::unique_lock lock(_guard);
        if (_pacing == Pacing::Lockstep) {
            // Whatever the frames mixed reaches the file before the device closes; a device that
            // keeps real time gets as long as that sound lasts, and more on a busy machine.
            _draining = true;
            _ready.notify_all();
            const size_t framesLeft = _fifo.size() / 2 - _read;
            const auto left =
                std::chrono::duration<double>(static_cast<double>(framesLeft) / kSampleRate + 5.0);
            _ready.wait_for(lock, left, [this] { return _read * 2 >= _fifo.size(); });
        }
        _closing = true;
    }
    _ready.notify_all();
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    _music.reset();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::PostMix(void* self, uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / (2 * sizeof(int16_t)));
}

void SdlAudioOutput::Mix(int16_t* stream, size_t frames) {
    std::vector<Command> commands;
    std::unique_lock lock(_guard);
    size_t available = _fifo.size() / 2 - _read;
    if (_pacing == Pacing::Lockstep) {
        _ready.wait_for(lock, kLockstepPatience, [&] {
            available = _fifo.size() / 2 - _read;
            return _closing || _draining || available >= frames;
        });
    } else if (!_primed) {
        if (available < kPrimeFrames) {
            available = 0; // still filling: silence, and the music waits too
        } else {
            _primed = true;
        }
    }
    commands.swap(_commands);
    const size_t take = std::min(available, frames);
    const float* source = take > 0 ? _fifo.data() + 2 * _read : nullptr;
    for (size_t i = 0; i < 2 * frames; ++i) {
        const float effect = i < 2 * take ? source[i] : 0.0f;
        const float mixed = SoftClip(static_cast<float>(stream[i]) / 32768.0f + effect);
        stream[i] = static_cast<int16_t>(std::lround(mixed * 32767.0f));
    }
    _read += take;
    if (_pacing == Pacing::RealTime && take < frames) {
        _primed = false; // ran dry: build the buffer up again before playing on
    }
    // Keep the buffer from creeping: drop what was read once it is most of the vector.
    if (_read > 4 * static_cast<size_t>(kChunkFrames) && _read * 2 > _fifo.size() / 2) {
        _fifo.erase(_fifo.begin(), _fifo.begin() + static_cast<std::ptrdiff_t>(2 * _read));
        _read = 0;
    }
    lock.unlock();
    _ready.notify_all();
    if (!commands.empty() || _music->pending) {
        Pump(commands);
    }
}

void SdlAudioOutput::Submit(const float* stereo, size_t frames) {
    std::string failure;
    {
        const std::lock_guard lock(_guard);
        failure.swap(_musicFailure);
        _fifo.insert(_fifo.end(), stereo, stereo + 2 * frames);
        if (_pacing == Pacing::RealTime) {
            const size_t ahead = _fifo.size() / 2 - _read;
            if (ahead > kMostAheadFrames) {
                _read += ahead - kPrimeFrames;
            }
        }
    }
    _ready.notify_all();
    if (!failure.empty()) {
        core::Log::Warning(failure);
    }
}

void SdlAudioOutput::Queue(Command command) {
    const std::lock_guard lock(_guard);
    _commands.push_back(std::move(command));
}

void SdlAudioOutput::PlayMusic(const std::filesystem::path& file, bool loop, float fadeOut, float fadeIn) {
    Command command;
    command.kind = Command::Kind::Play;
    command.file = file.string();
    command.loop = loop;
    command.fadeOut = fadeOut;
    command.fadeIn = fadeIn;
    Queue(std::move(command));
}

void SdlAudioOutput::StopMusic(float fadeOut) {
    Command command;
    command.kind = Command::Kind::Stop;
    command.fadeOut = fadeOut;
    Queue(std::move(command));
}

void SdlAudioOutput::SetMusicGain(float gain) {
    Command command;
    command.kind = Command::Kind::Gain;
    command.gain = gain;
    Queue(std::move(command));
}

void SdlAudioOutput::Pump(std::vector<Command>& commands) {
    MusicState& music = *_music;
    for (Command& command : commands) {
        switch (command.kind) {
        case Command::Kind::Gain:
            Mix_VolumeMusic(
                static_cast<int>(std::lround(std::clamp(command.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
            break;
        case Command::Kind::Stop:
        case Command::Kind::Play:
            if (Mix_PlayingMusic() != 0) {
                const int ms = static_cast<int>(command.fadeOut * 1000.0f);
                if (ms <= 0 || Mix_FadingMusic() == MIX_FADING_OUT || Mix_FadeOutMusic(ms) == 0) {
                    Mix_HaltMusic();
                }
            }
            music.current.clear();
            music.pending.reset();
            {
                const std::lock_guard lock(_guard);
                _playingMusic.clear();
            }
            if (command.kind == Command::Kind::Play) {
                music.pending = std::move(command);
            }
            break;
        }
    }
    if (!music.pending || Mix_PlayingMusic() != 0) {
        return;
    }
    const Command next = std::move(*music.pending);
    music.pending.reset();
    // Only the music about to play stays loaded: each holds a synthesizer with its soundfont.
    for (auto it = music.loaded.begin(); it != music.loaded.end();) {
        if (it->first != next.file) {
            Mix_FreeMusic(it->second);
            it = music.loaded.erase(it);
        } else {
            ++it;
        }
    }
    Mix_Music*& slot = music.loaded[next.file];
    if (slot == nullptr) {
        slot = LoadMusic(next.file);
    }
    if (slot == nullptr) {
        // Told on the main thread: in lockstep this runs on the device's.
        const std::lock_guard lock(_guard);
        _musicFailure = "Music '" + next.file + "' cannot be played: " + Mix_GetError();
        music.loaded.erase(next.file);
        return;
    }
    Mix_FadeInMusic(slot, next.loop ? -1 : 1, static_cast<int>(next.fadeIn * 1000.0f));
    music.current = next.file;
    const std::lock_guard lock(_guard);
    _playingMusic = next.file;
}

} // namespace engine::audio
