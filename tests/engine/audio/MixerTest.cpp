/*
 * Checks the mixer on its own, without an engine or files, by rendering clips into interleaved
 * stereo blocks. The tests compare voice counts between rendering and merely advancing, follow
 * gains and their ramps sample by sample, and require 16-bit and float clips to mix to identical
 * output. A voice is set up through the reference that Add returns, which is good only until the
 * mixer's voices move, so later access goes through the id and Find.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using engine::audio::Mixer;
using engine::audio::SoundClip;

namespace {

std::shared_ptr<const SoundClip> Constant(size_t frames, float value) {
    auto clip = std::make_shared<SoundClip>();
    clip->samples.assign(frames, value);
    return clip;
}

// Sums the squares of one channel of an interleaved block: channel 0 takes the even indexes
// (left), channel 1 the odd ones (right).
double Energy(const std::vector<float>& block, int channel) {
    double sum = 0.0;
    for (size_t i = static_cast<size_t>(channel); i < block.size(); i += 2) {
        sum += static_cast<double>(block[i]) * block[i];
    }
    return sum;
}

} // namespace

TEST(MixerTest, RenderAndAdvanceEndTheSameVoicesInTheSameBlock) {
    Mixer heard;
    Mixer unheard;
    for (Mixer* mixer : {&heard, &unheard}) {
        mixer->Add(Constant(1000, 0.5f), false);
        mixer->Add(Constant(300, 0.5f), true);
        auto& fading = mixer->Add(Constant(5000, 0.5f), false);
        mixer->Stop(fading.id, 0.01f); // 441 frames
    }
    std::vector<float> block(2 * 735);
    // After 735 frames the voice fading over 441 has ended, leaving 2. After 1470 the 1000-frame
    // one-shot has ended too, leaving the loop.
    const size_t counts[][2] = {{735, 2}, {735, 1}};
    for (const auto& [frames, left] : counts) {
        heard.Render(block.data(), frames);
        unheard.Advance(frames);
        EXPECT_EQ(heard.PlayingCount(), left);
        EXPECT_EQ(unheard.PlayingCount(), left);
    }
}

TEST(MixerTest, GainsAndBalanceReachTheirSide) {
    Mixer mixer;
    auto& voice = mixer.Add(Constant(10000, 0.5f), true);
    voice.targetLeft = 0.2f;
    voice.targetRight = 1.0f;
    std::vector<float> block(2 * 512, 0.0f);
    mixer.Render(block.data(), 512);
    // Energy goes with the square of the gain, so 1.0 against 0.2 gives a ratio of 25, well over
    // the 10 asked for.
    EXPECT_GT(Energy(block, 1), 10.0 * Energy(block, 0));
    EXPECT_NEAR(block[1], 0.5f, 1e-6) << "a new voice starts at its gain, not from silence";

    // A change moves in a line over the next block: no step, so no click.
    voice.targetRight = 0.0f;
    std::fill(block.begin(), block.end(), 0.0f);
    mixer.Render(block.data(), 512);
    // Steps by two to compare each right sample with the one before it. Falling from 0.5 to 0 over
    // 512 frames takes about 0.001 a frame; the tiny allowance covers rounding.
    for (size_t i = 3; i < block.size(); i += 2) {
        EXPECT_LE(block[i], block[i - 2] + 1e-6f);
    }
    EXPECT_NEAR(block[1], 0.5f, 0.01f);
    EXPECT_NEAR(block.back(), 0.0f, 0.01f);
}

// A WAV file's clip keeps its 16-bit samples; mixed, it must be exactly the clip of their floats.
TEST(MixerTest, AClipKeptIn16BitsMixesExactlyAsItsFloats) {
    for (const int channels : {1, 2}) {
        SoundClip wav;
        wav.channels = channels;
        // A fixed seed and wrapping unsigned arithmetic give the same samples on every run, so a
        // mismatch can be repeated.
        uint32_t seed = 7;
        for (int i = 0; i < 3000 * channels; ++i) {
            seed = seed * 1664525u + 1013904223u;
            wav.pcm.push_back(static_cast<int16_t>(seed >> 16));
        }
        // Puts both ends of the 16-bit range in the clip, where a scaling or rounding difference
        // is likely to show.
        wav.pcm.front() = -32768;
        wav.pcm.back() = 32767;
        SoundClip floats;
        floats.channels = channels;
        for (const int16_t sample : wav.pcm) {
            floats.samples.push_back(SoundClip::FromPcm(sample));
        }
        ASSERT_EQ(wav.Frames(), floats.Frames());
        // Read from a file, the clip holds the file's samples as they are, and writes what their
        // floats would write.
        const std::string file = floats.ToWavBytes();
        const SoundClip read = SoundClip::ParseWav(file, "test.wav");
        EXPECT_TRUE(read.samples.empty());
        EXPECT_EQ(read.channels, channels);
        ASSERT_EQ(read.pcm.size(), wav.pcm.size());
        // The samples begin after the 44-byte header, at two bytes each.
        EXPECT_EQ(std::memcmp(read.pcm.data(), file.data() + 44, 2 * read.pcm.size()), 0);
        SoundClip readFloats = read;
        for (const int16_t sample : read.pcm) {
            readFloats.samples.push_back(SoundClip::FromPcm(sample));
        }
        EXPECT_TRUE(read.ToWavBytes() == readFloats.ToWavBytes());

        std::vector<float> mixed[2];
        const std::shared_ptr<const SoundClip> clips[2] = {std::make_shared<SoundClip>(wav),
                                                           std::make_shared<SoundClip>(floats)};
        for (int which = 0; which < 2; ++which) {
            Mixer mixer;
            auto& once = mixer.Add(clips[which], false);
            once.targetLeft = 0.7f;
            once.targetRight = 0.3f;
            auto& looped = mixer.Add(clips[which], true);
            looped.targetLeft = 0.4f;
            looped.targetRight = 0.9f;
            const uint32_t loopedId = looped.id; // the vector moves when the first voice ends
            // At 441 frames for 0.01 s, this fade takes 882 frames, so it crosses the edge between
            // the first two 735-frame blocks.
            mixer.FadeIn(loopedId, 0.02f);
            std::vector<float> block(2 * 735);
            // 8 blocks make 5880 frames, past the clip's 3000: the one-shot ends and the loop
            // wraps inside the fifth block.
            for (int frame = 0; frame < 8; ++frame) {
                std::fill(block.begin(), block.end(), 0.0f);
                mixer.Render(block.data(), 735);
                mixed[which].insert(mixed[which].end(), block.begin(), block.end());
                if (auto* voice = mixer.Find(loopedId)) {
                    // Set after the render, so each new target shapes the following block and
                    // keeps the left gain moving.
                    voice->targetLeft = 0.1f * static_cast<float>(frame);
                }
            }
        }
        // Compares the floats exactly, with no tolerance.
        EXPECT_EQ(mixed[0], mixed[1]) << channels << " channel(s)";
    }
}
