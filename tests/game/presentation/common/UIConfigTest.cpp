/*
 * Clears the installed instance so that I() has to supply a config by itself, then checks that
 * this logs nothing, gives the expected values and returns the same object on a second call.
 */
#include "game/presentation/common/UIConfig.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::core::LogCapture;

TEST(UIConfig, ShippedAssetLoadsWithTheTimingsTheScreensExpect) {
    LogCapture log;
    UIConfig::SetInstance(nullptr);
    const UIConfig& config = UIConfig::I();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(config.uiFadeTime, 0.3f);
    EXPECT_FLOAT_EQ(config.toastTime, 2.0f);
    EXPECT_FLOAT_EQ(config.delayBetweenTutorialClicks, 0.5f);
    EXPECT_LT(config.halfTransparentColor.a, 1.0f);
    EXPECT_EQ(&UIConfig::I(), &config);
}
