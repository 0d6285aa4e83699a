/*
 * Checks how a destroyable obstacle goes away after an explosion, how a stone ignores one, and how
 * a weighted random pick spreads its results. The two obstacle tests place one object at (2, 2)
 * through the level config, preload the level, count the Destroyed event and then step the harness
 * clock. The picker test needs no level, just a list of weights and a random source.
 */
#include "ContentsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/contents/Bush.h"
#include "game/level/contents/SpriteRandomizer.h"

TEST_F(ContentsTest, DestroySequenceRunsOnceAndKeepsTheTileUntilItEnds) {
    LevelConfig config = SmallLevel();
    config.spawnConfig.objects = {{{2, 2}, "Bush"}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();
    engine::core::GameObject* object = ObjectsOn(level, {2, 2}).front();
    auto* bush = object->GetComponent<Bush>();
    ASSERT_NE(bush, nullptr);
    ASSERT_TRUE(bush->isDestroyable);
    // Fixes the length of the sequence so that the waits below fall on both sides of it: the tile
    // is still taken after 0.4 s and free after 0.2 s more.
    bush->destroyTime = 0.5f;
    int destroyed = 0;
    bush->Destroyed.Subscribe([&] { ++destroyed; });

    bush->Explode();
    // This one arrives while the first sequence is still running and must not raise the event or
    // start the sequence again.
    bush->Explode();
    EXPECT_EQ(destroyed, 1);
    // The collider goes at once, although the object keeps its tile until the destroy time is
    // over.
    EXPECT_FALSE(object->GetComponent<engine::physics::Collider2D>()->Enabled());
    auto* animator = object->GetComponent<engine::anim::Animator>();
    // The clip of the state it was in, stretched over the destroy time.
    EXPECT_FLOAT_EQ(animator->Speed(), animator->GetCurrentStateInfo(0).length / 0.5f);
    harness.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Destroy"));

    harness.RunFor(0.4);
    EXPECT_EQ(ObjectsOn(level, {2, 2}).size(), 1u);
    harness.RunFor(0.2);
    EXPECT_TRUE(ObjectsOn(level, {2, 2}).empty());
    EXPECT_TRUE(level.GetSpawnManager()->Objects().empty());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ContentsTest, IndestructibleObstacleIgnoresExplosions) {
    LevelConfig config = SmallLevel();
    config.spawnConfig.objects = {{{2, 2}, "Stone"}};
    Level& level = MakeLevel(config);
    level.PreloadLevel();
    auto* stone = ObjectsOn(level, {2, 2}).front()->GetComponent<Obstacle>();
    int destroyed = 0;
    stone->Destroyed.Subscribe([&] { ++destroyed; });
    stone->Explode();
    harness.RunFor(3.0);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(ObjectsOn(level, {2, 2}).size(), 1u);
}

TEST(SpriteRandomizerTest, PicksByWeight) {
    const auto a = engine::render::Sprite::WhiteSquare();
    const std::vector<SpriteWeight> sprites{{a, 1.0f}, {a, 3.0f}};
    engine::platform::Random random(1234);
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        const int index = SpriteRandomizer::PickIndex(sprites, random);
        // Stops the test before a -1 could be used as an array index.
        ASSERT_GE(index, 0);
        ++counts[index];
    }
    // Weights 1 and 3 mean about 1000 and 3000 of the 4000 picks; a ratio between 2.7 and 3.3
    // passes.
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[0], 3.0, 0.3);
    // -1 means nothing could be picked, either from an empty list or from weights that add up to
    // zero.
    EXPECT_EQ(SpriteRandomizer::PickIndex({}, random), -1);
    EXPECT_EQ(SpriteRandomizer::PickIndex({{a, 0.0f}, {a, 0.0f}}, random), -1);
    // A zero weight in between is never chosen.
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(SpriteRandomizer::PickIndex({{a, 1.0f}, {a, 0.0f}, {a, 1.0f}}, random), 1);
    }
}
