#include "engine/audio/Mixer.h"

#include <cmath>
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
    EXPECT_GT(Energy(block, 1), 10.0 * Energy(block, 0));
    EXPECT_NEAR(block[1], 0.5f, 1e-6) << "a new voice starts at its gain, not from silence";

    // A change moves in a line over the next block: no step, so no click.
    voice.targetRight = 0.0f;
    std::fill(block.begin(), block.end(), 0.0f);
    mixer.Render(block.data(), 512);
    for (size_t i = 3; i < block.size(); i += 2) {
        EXPECT_LE(block[i], block[i - 2] + 1e-6f);
    }
    EXPECT_NEAR(block[1], 0.5f, 0.01f);
    EXPECT_NEAR(block.back(), 0.0f, 0.01f);
}
