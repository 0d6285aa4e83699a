/*
 * Writes a line of text to a freshly truncated file for each entry the engine raises, for as long
 * as the object lives.
 */
#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioEngine.h"

#include <stdexcept>

namespace engine::audio {

AudioLog::AudioLog(AudioEngine& engine, const std::filesystem::path& file) : _out(file, std::ios::trunc) {
    if (!_out) {
        throw std::runtime_error("cannot write the sound log '" + file.string() + "'");
    }
    _connection = engine.Logged.Subscribe([this](const AudioLogEntry& entry) {
        _out << entry.Text() << '\n';
        ++_lines;
    });
}

AudioLog::~AudioLog() {
    // Disconnects first, because the handler writes through this object.
    _connection.Disconnect();
    _out.flush();
}

} // namespace engine::audio
