#pragma once
// The sound device, through SDL_mixer: it plays the music with its MIDI synthesizer (a General MIDI
// soundfont from the system) and adds the engine's effects, mixed a frame at a time, after it.
//
// Two pacings. RealTime (a window, or a headless run on a device nobody hears): the device takes what
// the frames have mixed, a short buffer ahead, and drops what a run faster than real time piles up.
// Lockstep (headless on SDL's "disk" driver, which writes the output to a file): the device waits for
// every block, so the file holds exactly the frames' sound, frame after frame, and a frame's sound can
// be found in it by its number.
//
// The music is loaded, started and stopped on the device's own thread: in lockstep the main thread
// must never wait on a device that waits on it, and loading a synthesizer with its soundfont takes
// long enough to stall a frame.

#include "engine/audio/AudioOutput.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::audio {

class AudioDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlAudioOutput final : public AudioOutput {
public:
    enum class Pacing { RealTime, Lockstep };

    // `driver` empty: SDL's choice (SDL_AUDIODRIVER, when set, wins over both). Throws AudioDeviceError.
    static std::unique_ptr<SdlAudioOutput> Open(const std::string& driver, std::optional<Pacing> pacing = {});
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Submit(const float* stereo, size_t frames) override;
    void PlayMusic(const std::filesystem::path& file, bool loop, float fadeOut, float fadeIn) override;
    void StopMusic(float fadeOut) override;
    void SetMusicGain(float gain) override;
    std::string Name() const override { return _driver; }
    Pacing GetPacing() const { return _pacing; }
    // The file of the music the synthesizer plays, empty while none (or while the next one loads).
    std::string PlayingMusic() const;

    // The soundfont the synthesizer was given, empty when none was found.
    static std::string SoundFont();

private:
    struct Command {
        enum class Kind { Play, Stop, Gain };
        Kind kind = Kind::Play;
        std::string file;
        bool loop = false;
        float fadeOut = 0.0f;
        float fadeIn = 0.0f;
        float gain = 1.0f;
    };
    struct MusicState;

    SdlAudioOutput(std::string driver, Pacing pacing);
    static void PostMix(void* self, uint8_t* stream, int length);
    void Mix(int16_t* stream, size_t frames);
    void Queue(Command command);
    // Carries out the music commands, on the device's thread.
    void Pump(std::vector<Command>& commands);

    std::string _driver;
    Pacing _pacing;
    mutable std::mutex _guard;
    std::condition_variable _ready;
    std::vector<float> _fifo; // interleaved stereo, read from _read on
    size_t _read = 0;
    bool _primed = false;
    bool _closing = false;
    bool _draining = false;
    std::string _musicFailure;
    std::string _playingMusic;
    std::vector<Command> _commands;
    std::unique_ptr<MusicState> _music;
};

} // namespace engine::audio
