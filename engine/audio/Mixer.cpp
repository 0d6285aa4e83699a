/*
 * Sums playing voices into the caller's buffer and carries their position, gains and envelope from
 * one block to the next. Render mixes from the state the last block left, then EndBlock writes the
 * new state; Advance goes straight to EndBlock, so both share one set of rules for wrapping,
 * fading and ending. Voices are only flagged as finished along the way and erased after the loop.
 * Add and Find hand out addresses inside the vector, so a later Add or that erasing can leave them
 * dangling.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

struct Block {
    float stepLeft = 0.0f;
    float stepRight = 0.0f;
    bool stereo = false;
    // Frames in the whole clip, not in the block being mixed.
    size_t length = 0;
};

float ToFloat(float sample) {
    return sample;
}
float ToFloat(int16_t sample) {
    return SoundClip::FromPcm(sample);
}

// The voice's samples over the block, its gains gliding from where the last block left them.
template <typename Sample>
void AddVoice(const MixerVoice& voice, const Block& block, const Sample* data, float* out, size_t frames) {
    float gainLeft = voice.left;
    float gainRight = voice.right;
    float envelope = voice.envelope;
    size_t position = voice.position;
    for (size_t i = 0; i < frames; ++i) {
        // Tested before the read, so a position at the very end wraps or stops first. Wrapping to
        // 0 needs a clip that isn't empty, which Render makes sure of.
        if (position >= block.length) {
            if (!voice.loop) {
                break;
            }
            position = 0;
        }
        const float l = ToFloat(block.stereo ? data[2 * position] : data[position]);
        const float r = block.stereo ? ToFloat(data[2 * position + 1]) : l;
        out[2 * i] += l * gainLeft * envelope;
        out[2 * i + 1] += r * gainRight * envelope;
        gainLeft += block.stepLeft;
        gainRight += block.stepRight;
        // Clamped at every frame, so a fade that ends inside the block holds at 0 or 1 for the
        // rest of it.
        envelope = std::clamp(envelope + voice.envelopeStep, 0.0f, 1.0f);
        ++position;
    }
}

} // namespace

MixerVoice& Mixer::Add(std::shared_ptr<const SoundClip> clip, bool loop) {
    MixerVoice voice;
    voice.id = _nextId++;
    voice.clip = std::move(clip);
    voice.loop = loop;
    _voices.push_back(std::move(voice));
    return _voices.back();
}

MixerVoice* Mixer::Find(uint32_t id) {
    for (auto& voice : _voices) {
        if (voice.id == id) {
            return &voice;
        }
    }
    return nullptr;
}

void Mixer::Stop(uint32_t id, float seconds) {
    MixerVoice* voice = Find(id);
    if (voice == nullptr) {
        return;
    }
    voice->stopWhenSilent = true;
    // With no time to fade or nothing left to hear, the voice is only flagged here; the next
    // block's DropFinished erases it.
    if (seconds <= 0.0f || voice->envelope <= 0.0f) {
        voice->envelope = 0.0f;
        voice->finished = true;
        return;
    }
    // Measured from the present envelope, so a half-finished fade in still takes the full time to
    // go: 0.5 over 1000 frames steps by -0.0005.
    voice->envelopeStep = -voice->envelope / (seconds * static_cast<float>(kSampleRate));
}

void Mixer::FadeIn(uint32_t id, float seconds) {
    MixerVoice* voice = Find(id);
    if (voice == nullptr || seconds <= 0.0f) {
        return;
    }
    voice->envelope = 0.0f;
    voice->envelopeStep = 1.0f / (seconds * static_cast<float>(kSampleRate));
}

void Mixer::EndBlock(MixerVoice& voice, size_t frames) {
    // Set to the targets outright, so rounding in the per-frame steps doesn't build up.
    voice.left = voice.targetLeft;
    voice.right = voice.targetRight;
    voice.started = true;
    if (voice.envelopeStep != 0.0f) {
        voice.envelope =
            std::clamp(voice.envelope + voice.envelopeStep * static_cast<float>(frames), 0.0f, 1.0f);
        // Exact comparison works because the clamp returns the bounds themselves: 0.5 with a step
        // of -0.001 over 1024 frames would be -0.524 and becomes 0.
        if (voice.envelope == 0.0f || voice.envelope == 1.0f) {
            voice.envelopeStep = 0.0f;
        }
    }
    if (voice.stopWhenSilent && voice.envelope <= 0.0f) {
        voice.finished = true;
    }
    const size_t length = voice.clip ? voice.clip->Frames() : 0;
    if (length != 0 && voice.loop) {
        // Keeps the place within the loop: 900 plus 1024 frames in a clip of 1000 gives 924.
        voice.position %= length;
    } else if (length == 0 || voice.position >= length) {
        voice.finished = true;
    }
}

void Mixer::DropFinished() {
    std::erase_if(_voices, [](const MixerVoice& voice) { return voice.finished; });
}

void Mixer::Render(float* out, size_t frames) {
    if (frames == 0) {
        return;
    }
    const float invFrames = 1.0f / static_cast<float>(frames);
    for (auto& voice : _voices) {
        if (voice.finished || voice.paused || !voice.clip) {
            continue;
        }
        const SoundClip& clip = *voice.clip;
        const size_t length = clip.Frames();
        if (length == 0) {
            EndBlock(voice, frames);
            continue;
        }
        if (!voice.started) {
            // Starting on the targets makes both steps 0 for the first block.
            voice.left = voice.targetLeft;
            voice.right = voice.targetRight;
        }
        Block block;
        block.stepLeft = (voice.targetLeft - voice.left) * invFrames;
        block.stepRight = (voice.targetRight - voice.right) * invFrames;
        block.stereo = clip.channels == 2;
        block.length = length;
        if (clip.samples.empty()) {
            AddVoice(voice, block, clip.pcm.data(), out, frames);
        } else {
            AddVoice(voice, block, clip.samples.data(), out, frames);
        }
        // May run past the clip's end; EndBlock wraps it or finishes the voice.
        voice.position += frames;
        EndBlock(voice, frames);
    }
    DropFinished();
}

void Mixer::Advance(size_t frames) {
    for (auto& voice : _voices) {
        if (voice.finished || voice.paused) {
            continue;
        }
        voice.position += frames;
        EndBlock(voice, frames);
    }
    DropFinished();
}

} // namespace engine::audio
