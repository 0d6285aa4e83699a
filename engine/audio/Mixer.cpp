#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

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
    if (seconds <= 0.0f || voice->envelope <= 0.0f) {
        voice->envelope = 0.0f;
        voice->finished = true;
        return;
    }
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
    voice.left = voice.targetLeft;
    voice.right = voice.targetRight;
    voice.started = true;
    if (voice.envelopeStep != 0.0f) {
        voice.envelope =
            std::clamp(voice.envelope + voice.envelopeStep * static_cast<float>(frames), 0.0f, 1.0f);
        if (voice.envelope == 0.0f || voice.envelope == 1.0f) {
            voice.envelopeStep = 0.0f;
        }
    }
    if (voice.stopWhenSilent && voice.envelope <= 0.0f) {
        voice.finished = true;
    }
    const size_t length = voice.clip ? voice.clip->Frames() : 0;
    if (length != 0 && voice.loop) {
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
            voice.left = voice.targetLeft;
            voice.right = voice.targetRight;
        }
        const float stepLeft = (voice.targetLeft - voice.left) * invFrames;
        const float stepRight = (voice.targetRight - voice.right) * invFrames;
        float gainLeft = voice.left;
        float gainRight = voice.right;
        float envelope = voice.envelope;
        const float* data = clip.samples.data();
        const bool stereo = clip.channels == 2;
        size_t position = voice.position;
        for (size_t i = 0; i < frames; ++i) {
            if (position >= length) {
                if (!voice.loop) {
                    break;
                }
                position = 0;
            }
            const float l = stereo ? data[2 * position] : data[position];
            const float r = stereo ? data[2 * position + 1] : l;
            out[2 * i] += l * gainLeft * envelope;
            out[2 * i + 1] += r * gainRight * envelope;
            gainLeft += stepLeft;
            gainRight += stepRight;
            envelope = std::clamp(envelope + voice.envelopeStep, 0.0f, 1.0f);
            ++position;
        }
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
