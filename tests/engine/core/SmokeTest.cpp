/*
 * Builds an engine, runs one frame and checks the frame count.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

TEST(EngineSmoke, TicksAFrame) {
    engine::core::Engine engine;
    engine.Tick(0.02);
    EXPECT_EQ(engine.GetTime().frameCount, 1u);
}
