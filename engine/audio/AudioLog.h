#pragma once
// The sound log: every event posted and every parameter change of the engine, one line each, with
// its frame and object, written to a file, so that a run can be checked without listening. A run on
// the fixed headless clock writes the same log every time.

#include "engine/core/Connection.h"

#include <filesystem>
#include <fstream>

namespace engine::audio {

class AudioEngine;

class AudioLog final {
public:
    // Throws std::runtime_error when the file cannot be created.
    AudioLog(AudioEngine& engine, const std::filesystem::path& file);
    ~AudioLog();
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;

    size_t Lines() const { return _lines; }

private:
    std::ofstream _out;
    core::ScopedConnection _connection;
    size_t _lines = 0;
};

} // namespace engine::audio
