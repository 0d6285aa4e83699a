/*
 * Holds a borrowed pointer to the shared config; null until set.
 */
#include "game/audio/cues/AudioConfig.h"

namespace {
const AudioConfig* g_instance = nullptr;
}

const AudioConfig* AudioConfig::I() {
    return g_instance;
}

void AudioConfig::SetInstance(const AudioConfig* config) {
    g_instance = config;
}
