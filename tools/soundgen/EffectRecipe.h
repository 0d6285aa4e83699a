#pragma once
// Renders the game's sound effects from their recipes (content "audio/Effects.json"): layers of simple
// oscillators and filtered noise with pitch sweeps and envelopes, placed in time, mixed and normalised
// to a peak below full scale so that no cue clips on its own.
//
//     "Click": { "duration": 0.06, "layers": [
//         { "wave": "square", "freq": [1800, 1200], "attack": 0.001, "decay": 0.02, "lowpass": 6000 } ] }

#include "engine/audio/SoundClip.h"

#include <nlohmann/json.hpp>
#include <string>

namespace soundgen {

class EffectRecipe final {
public:
    // Throws std::runtime_error naming the recipe and the field.
    static engine::audio::SoundClip Render(const std::string& name, const nlohmann::json& recipe);
};

} // namespace soundgen
