#include "game/harness/ReplaySession.h"

#include "game/core/CommonConfigs.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// The first level as the autoplay planner plays it, recorded once for every test here.
const ReplaySession::Run& Recorded() {
    static const ReplaySession::Run run =
        ReplaySession::Record(CommonConfigs::Load(), "1-3", "", "passed", 120.0);
    return run;
}

uint64_t FrameOf(const std::string& divergence) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(divergence, match, std::regex("frame ([0-9]+)"))) << divergence;
    return match.empty() ? 0 : std::stoull(match[1]);
}

} // namespace

TEST(ReplaySession, PlayingARecordedRunBackEndsTheSame) {
    const ReplaySession::Run& recorded = Recorded();
    ASSERT_EQ(recorded.result, "passed");
    ASSERT_GT(recorded.tape.inputs.size(), 10u);
    // Through the text form, as a tape on disk is played.
    const ReplaySession::Run played =
        ReplaySession::Play(CommonConfigs::Load(), ReplayTape::Parse(recorded.tape.ToText()));
    EXPECT_EQ(played.divergence, "");
    EXPECT_EQ(played.result, recorded.result);
    EXPECT_EQ(played.stars, recorded.stars);
    EXPECT_EQ(played.steps, recorded.steps);
    EXPECT_EQ(played.finalHash, recorded.finalHash);
}

TEST(ReplaySession, OneEditedInputDivergesAtItsStepNamingThePig) {
    ReplayTape tape = Recorded().tape;
    // A steer of the planner well into play, turned the other way.
    auto edited =
        std::find_if(tape.inputs.begin(), tape.inputs.end(), [](const ReplayTape::FrameInput& input) {
            return input.frame > 120 &&
                   input.event.type == engine::input::InputEvent::Type::GamepadAxisMoved &&
                   input.event.value != 0.0f;
        });
    ASSERT_NE(edited, tape.inputs.end());
    edited->event.value = -edited->event.value;
    const uint64_t frame = edited->frame;

    const ReplaySession::Run played = ReplaySession::Play(CommonConfigs::Load(), tape);
    ASSERT_NE(played.divergence, "");
    EXPECT_NE(played.divergence.find("The replay diverged at step "), std::string::npos) << played.divergence;
    EXPECT_NE(played.divergence.find("pig x: recorded "), std::string::npos) << played.divergence;
    // The first step that could see the edit: the frame's own, or the next frame's when it ran none.
    const uint64_t seen = FrameOf(played.divergence.substr(0, played.divergence.find(';')));
    EXPECT_GE(seen, frame);
    EXPECT_LE(seen, frame + 2);
    // Play stopped there, not at the tape's end.
    EXPECT_LT(played.steps, tape.Steps());
}

TEST(ReplaySession, AShorterRunThanTheTapeIsADivergenceAtTheEnd) {
    ReplayTape tape = Recorded().tape;
    tape.frames -= 30;
    tape.checkpoints.back().frame = tape.frames;
    const ReplaySession::Run played = ReplaySession::Play(CommonConfigs::Load(), tape);
    EXPECT_NE(played.divergence.find("diverged"), std::string::npos) << played.divergence;
}
