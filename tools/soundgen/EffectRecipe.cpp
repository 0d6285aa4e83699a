/*
 * Turns a JSON recipe into a mono sound clip. Render checks the recipe's outer values and creates
 * one mix buffer of the full duration; RenderLayer then adds each layer's notes into it, passing
 * every sample through oscillator, filters and envelope. Because layers add up freely, the level
 * is settled at the end, when the whole mix is scaled so that its loudest sample meets the
 * requested peak. Number and Sweep read the optional fields, and a wrong type ends the rendering
 * with an exception that names the place in the recipe.
 */
#include "EffectRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

using engine::audio::kSampleRate;
using nlohmann::json;

constexpr double kTau = 2.0 * std::numbers::pi;

// The place is a path such as "name.layers[0].freq". Being noreturn lets Sweep end in this call
// without a return value.
[[noreturn]] void Bad(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

// A missing key gives the fallback, but a key with another type, null included, is an error, so a
// slip in a recipe is not silently replaced by the default.
double Number(const json& j, const char* key, double fallback, const std::string& where) {
    const auto it = j.find(key);
    if (it == j.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Bad(where + "." + key, "expected a number");
    }
    return it->get<double>();
}

// A number, or [start, end] for a sweep.
std::pair<double, double> Sweep(const json& j, const char* key, double fallback, const std::string& where) {
    const auto it = j.find(key);
    if (it == j.end()) {
        // Equal ends mean no sweep: the ratio of end to start is 1, and any power of it stays 1.
        return {fallback, fallback};
    }
    if (it->is_number()) {
        return {it->get<double>(), it->get<double>()};
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        return {(*it)[0].get<double>(), (*it)[1].get<double>()};
    }
    Bad(where + "." + key, "expected a number or [start, end]");
}

// Deterministic noise: the same recipe renders the same bytes on every machine.
struct Noise {
    uint32_t state;
    // A 32-bit xorshift step, scaled to the range from -1 to 1: a state of 2147483648 gives 0. A
    // state of 0 would stay 0 for good.
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// The defaults describe one plain note at the layer's start, with its own pitch and full strength.
struct Note {
    double at = 0.0;
    double ratio = 1.0;
    double velocity = 1.0;
};

void RenderLayer(const json& layer, std::vector<double>& out, const std::string& where, uint32_t seed) {
    const std::string wave = layer.value("wave", std::string("sine"));
    // The name is checked here because the oscillator below treats everything that is not one of
    // the first four as noise.
    if (wave != "sine" && wave != "square" && wave != "saw" && wave != "triangle" && wave != "noise") {
        Bad(where + ".wave", "expected sine, square, saw, triangle or noise");
    }
    const auto [f0, f1] = Sweep(layer, "freq", 440.0, where);
    const double start = Number(layer, "start", 0.0, where);
    const double total = static_cast<double>(out.size()) / kSampleRate;
    // Without a length the layer lasts to the end of the clip. With several notes, each one gets
    // this length, counted from its own start.
    const double length = Number(layer, "length", total - start, where);
    // The lower bounds here and for decay keep the envelope from dividing by zero.
    const double attack = std::max(Number(layer, "attack", 0.002, where), 1e-4);
    const double hold = Number(layer, "hold", 0.0, where);
    const double decay = std::max(Number(layer, "decay", 0.1, where), 1e-4);
    const double volume = Number(layer, "volume", 1.0, where);
    const auto [lp0, lp1] = Sweep(layer, "lowpass", 0.0, where);
    const double highpass = Number(layer, "highpass", 0.0, where);
    const double vibratoRate = Number(layer, "vibratoRate", 0.0, where);
    const double vibratoDepth = Number(layer, "vibratoDepth", 0.0, where); // semitones
    const double tremoloRate = Number(layer, "tremoloRate", 0.0, where);
    const double tremoloDepth = Number(layer, "tremoloDepth", 0.0, where);
    const double duty = Number(layer, "duty", 0.5, where);

    std::vector<Note> notes;
    if (const auto it = layer.find("notes"); it != layer.end()) {
        if (!it->is_array()) {
            Bad(where + ".notes", "expected [[seconds, semitones], ...]");
        }
        for (const auto& n : *it) {
            if (!n.is_array() || n.size() < 2 || !n[0].is_number() || !n[1].is_number()) {
                Bad(where + ".notes", "expected [[seconds, semitones(, velocity)], ...]");
            }
            // Semitones become a frequency factor: 12 gives 2.0, -12 gives 0.5 and 0 gives 1.0.
            notes.push_back({n[0].get<double>(), std::pow(2.0, n[1].get<double>() / 12.0),
                             n.size() > 2 && n[2].is_number() ? n[2].get<double>() : 1.0});
        }
    } else {
        notes.push_back({});
    }

    // The generator is shared by the layer's notes, so a later note continues the noise and does
    // not repeat the same stretch. The multiplication may wrap, which is well defined for unsigned
    // numbers.
    Noise noise{seed * 2654435761u + 1u};
    for (const Note& note : notes) {
        const double noteStart = start + note.at;
        // A start before zero is moved to 0, since a negative value must not be cast to an
        // unsigned index. The end is held to the buffer, so a note past it renders nothing.
        const auto first = static_cast<size_t>(std::max(0.0, noteStart * kSampleRate));
        const auto last =
            std::min(out.size(), static_cast<size_t>(std::max(0.0, (noteStart + length) * kSampleRate)));
        double phase = 0.0;
        double low = 0.0;
        double highState = 0.0;
        double lastInput = 0.0;
        for (size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / kSampleRate;
            const double progress = length > 0.0 ? std::clamp(t / length, 0.0, 1.0) : 0.0;
            // The pitch glides by equal ratios, not equal steps in hertz: from 440 to 880 the
            // halfway point is about 622.
            double freq = f0 * std::pow(f1 / f0, progress) * note.ratio;
            if (vibratoRate > 0.0) {
                freq *= std::pow(2.0, vibratoDepth * std::sin(kTau * vibratoRate * t) / 12.0);
            }
            // The phase is summed sample by sample, so the wave stays continuous while the
            // frequency changes; taking off the whole part keeps it from 0 up to 1.
            phase += freq / kSampleRate;
            phase -= std::floor(phase);
            double s = 0.0;
            if (wave == "sine") {
                s = std::sin(kTau * phase);
            } else if (wave == "square") {
                s = phase < duty ? 1.0 : -1.0;
            } else if (wave == "saw") {
                s = 2.0 * phase - 1.0;
            } else if (wave == "triangle") {
                s = 4.0 * std::fabs(phase - 0.5) - 1.0;
            } else {
                s = noise.Next();
            }
            if (lp0 > 0.0) {
                const double cutoff = lp0 * std::pow(lp1 / lp0, progress);
                // A one-pole low-pass: each sample moves low a part of the way to the input, and a
                // lower cutoff makes that part smaller.
                const double a = 1.0 - std::exp(-kTau * cutoff / kSampleRate);
                low += a * (s - low);
                s = low;
            }
            if (highpass > 0.0) {
                const double rc = 1.0 / (kTau * highpass);
                const double alpha = rc / (rc + 1.0 / kSampleRate);
                // A first-order high-pass, which passes on changes of the input; its input is the
                // sample after the low-pass, so the order of the two blocks matters.
                highState = alpha * (highState + s - lastInput);
                lastInput = s;
                s = highState;
            }
            double envelope = 0.0;
            if (t < attack) {
                envelope = t / attack;
            } else if (t < attack + hold) {
                envelope = 1.0;
            } else {
                // After the hold the level falls to about 37 % with each decay time that passes.
                envelope = std::exp(-(t - attack - hold) / decay);
            }
            // A short fade at the layer's end, so a cut never clicks.
            const double left = length - t;
            if (left < 0.004) {
                envelope *= std::max(0.0, left / 0.004);
            }
            if (tremoloRate > 0.0) {
                // With a depth of 1 the factor swings between 1 and 0, with 0.5 between 1 and 0.5,
                // so a depth up to 1 never makes a note louder.
                envelope *= 1.0 - tremoloDepth * 0.5 * (1.0 + std::sin(kTau * tremoloRate * t));
            }
            out[i] += s * envelope * volume * note.velocity;
        }
    }
}

} // namespace

engine::audio::SoundClip EffectRecipe::Render(const std::string& name, const json& recipe) {
    if (!recipe.is_object()) {
        Bad(name, "expected an object");
    }
    const double duration = Number(recipe, "duration", 0.0, name);
    // The fallback of 0 fails this test, which makes duration a required field; the negated form
    // refuses NaN as well.
    if (!(duration > 0.0 && duration <= 10.0)) {
        Bad(name + ".duration", "expected seconds above 0, at most 10");
    }
    const auto layers = recipe.find("layers");
    if (layers == recipe.end() || !layers->is_array() || layers->empty()) {
        Bad(name + ".layers", "expected a list of layers");
    }
    std::vector<double> mix(static_cast<size_t>(duration * kSampleRate), 0.0);
    const auto seed = static_cast<uint32_t>(Number(recipe, "seed", 1.0, name));
    for (size_t i = 0; i < layers->size(); ++i) {
        // Each layer gets its own seed, so two noise layers in one recipe do not play the same
        // noise.
        RenderLayer((*layers)[i], mix, name + ".layers[" + std::to_string(i) + "]",
                    seed + static_cast<uint32_t>(i) * 7919u);
    }
    const double peak = Number(recipe, "peak", 0.7, name);
    if (!(peak > 0.0 && peak <= 0.9)) {
        Bad(name + ".peak", "expected a level above 0, at most 0.9");
    }
    double loudest = 0.0;
    for (const double s : mix) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A loudest sample of 2.0 and a peak of 0.7 give a scale of 0.35; quiet mixes are raised the
    // same way. A silent mix gets 0, which avoids a division by zero.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    engine::audio::SoundClip clip;
    clip.channels = 1;
    clip.samples.reserve(mix.size());
    for (const double s : mix) {
        clip.samples.push_back(static_cast<float>(s * scale));
    }
    return clip;
}

} // namespace soundgen
