/*
 * Checks what a blast hits, which rays it shows, how a bomb lives and clears away, and where one
 * may be placed. A table of small drawn grids covers the walk: each case puts a probe on every
 * tile, explodes a bomb by hand and draws the hits back in the same notation. The timed tests run
 * the harness to just before and just after a phase ends. The last two tests leave the hand-made
 * parts behind, one inspecting the shipped templates and one reading rendered pixels to see that
 * the rays cover the tiles that were hit.
 */
#include "BombsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "game/level/contents/Trap.h"
#include "game/level/grid/VectorUtility.h"
#include "game/level/templates/Templates.h"

#include <map>
#include <sstream>
#include <vector>

using engine::math::Vector2Int;

namespace {

// A small grid drawn top row first: '.' free, 'b' destroyable obstacle, 's' indestructible one,
// 'o' the bomb. The expected hits use 'x' for every tile the blast reached, '.' for the rest.
struct WalkCase {
    // Also becomes part of the test's name, so two cases must still differ once spaces and
    // punctuation have turned into underscores.
    const char* name;
    // Counts the bomb's own tile, so an arm is at most radius less one tiles long: 1 stays on the
    // bomb, 3 goes two tiles out.
    int radius;
    // All rows must be equally long, since the width is read from the first one, and exactly one
    // cell holds the bomb.
    std::vector<std::string> grid;
    // Has to have the same number of rows and columns as the grid, because the two drawings are
    // compared as text.
    std::vector<std::string> hits;
    // Ray per direction in the walk's order up, down, left, right: 'B' big, 's' small, '-' none.
    const char* rays;
};

// The ray depends on the tiles an arm reaches: none for zero, small for one, big for two or more.
// A bush counts as reached, while a stone is hit but not counted. With the stone at the left edge
// and the bomb two tiles from it, the arm reaches the one free tile and hits the stone behind it,
// so the drawing shows both but the ray is small.
const std::vector<WalkCase> kWalkCases = {
    {"radius 1 hits only the bomb's own tile",
     1,
     {".....", ".....", "..o..", ".....", "....."},
     {".....", ".....", "..x..", ".....", "....."},
     "----"},
    {"radius 3 reaches two tiles each way",
     3,
     {".....", ".....", "..o..", ".....", "....."},
     {"..x..", "..x..", "xxxxx", "..x..", "..x.."},
     "BBBB"},
    {"a bush next to the bomb ends the arm on it",
     3,
     {".....", "..b..", "..o..", ".....", "....."},
     {".....", "..x..", "xxxxx", "..x..", "..x.."},
     "sBBB"},
    {"a free tile then a bush: both hit",
     4,
     {"..b..", ".....", "..o..", ".....", "....."},
     {"..x..", "..x..", "xxxxx", "..x..", "..x.."},
     "BBBB"},
    {"a stone next to the bomb is hit but reaches nothing",
     3,
     {".....", ".....", "..o..", "..s..", "....."},
     {"..x..", "..x..", "xxxxx", "..x..", "....."},
     "B-BB"},
    {"a free tile then a stone: one tile reached",
     3,
     {".....", ".....", "s.o..", ".....", "....."},
     {"..x..", "..x..", "xxxxx", "..x..", "..x.."},
     "BBsB"},
    {"the grid's edge next to the bomb",
     3,
     {".....", ".....", "o....", ".....", "....."},
     {"x....", "x....", "xxx..", "x....", "x...."},
     "BB-B"},
    {"one tile before the edge",
     3,
     {".....", ".....", ".o...", ".....", "....."},
     {".x...", ".x...", "xxxx.", ".x...", ".x..."},
     "BBsB"},
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as WalkCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the level helpers to the parameter interface that TEST_P needs; each case runs on a fresh
// fixture, so no bomb or hit carries over.
class ExplosionWalkTest : public BombsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ExplosionWalkTest, ReachesTheTilesAndShowsTheRays) {
    const WalkCase& c = GetParam();
    const int height = static_cast<int>(c.grid.size());
    const int width = static_cast<int>(c.grid[0].size());
    Level& level = MakeLevel(GridLevel(width, height));
    BombSpawnManager& bombs = ArmLevel(level, c.radius);

    std::map<Vector2Int, BlastProbe*> probes;
    std::map<Vector2Int, Obstacle*> obstacles;
    Vector2Int bombTile{};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // The drawing starts with the top row while y grows upward, so the row is flipped: in
            // five rows, row 0 is y 4 and row 4 is y 0. The hits are read back with the same flip.
            const Vector2Int tile{x, height - 1 - row};
            const char cell = c.grid[static_cast<size_t>(row)][static_cast<size_t>(x)];
            if (cell == 'b' || cell == 's') {
                obstacles[tile] = &AddObstacle(level, tile, cell == 'b');
            }
            if (cell == 'o') {
                bombTile = tile;
            }
            // Every tile gets a probe, also those with an obstacle or the bomb, so the drawing can
            // show a hit where something else stands.
            probes[tile] = &AddProbe(level, tile);
        }
    }
    BombController* bomb = PlantBomb(bombs, bombTile);
    ASSERT_NE(bomb, nullptr);
    // Called directly, so the fuse plays no part and the whole walk has to be done when the call
    // returns.
    bomb->Explode();

    std::ostringstream drawn;
    std::ostringstream expected;
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const int hits = probes[{x, height - 1 - row}]->hits;
            // The bomb's tile is where all four arms start, and it must still be hit just once.
            EXPECT_LE(hits, 1) << "tile hit twice";
            drawn << (hits > 0 ? 'x' : '.');
        }
        drawn << '\n';
        expected << c.hits[static_cast<size_t>(row)] << '\n';
    }
    // Comparing whole drawings makes a failure show both pictures, not just one wrong tile.
    EXPECT_EQ(drawn.str(), expected.str());

    for (const auto& [tile, obstacle] : obstacles) {
        const bool hit = probes[tile]->hits > 0;
        // A stone's tile is hit as well, as its probe shows, but the stone itself must stay
        // unexploded.
        EXPECT_EQ(obstacle->HasExploded(), hit && obstacle->isDestroyable) << tile.x << "," << tile.y;
    }

    // Rays start on the bomb tile's edge toward their arm, so each ray tells its arm.
    std::string rays = "----";
    const GridManager& grid = *level.GetGridManager();
    for (const auto& ray : bomb->Rays()) {
        ASSERT_NE(ray.Get(), nullptr);
        const engine::math::Vector2 start = ray->GetTransform().Position().XY();
        for (size_t d = 0; d < VectorUtility::Directions.size(); ++d) {
            // The edge is the midpoint between two tile centres: for a bomb at (2, 2) and the arm
            // going up, (2.5, 2.5) and (2.5, 3.5) give (2.5, 3). At the grid's edge the neighbour
            // lies outside, such as x = -1, and its centre is still asked for.
            const engine::math::Vector2 edge =
                (grid.GetTileCenter(bombTile) + grid.GetTileCenter(bombTile + VectorUtility::Directions[d])) *
                0.5f;
            if ((start - edge).Magnitude() < 1e-4f) {
                EXPECT_EQ(rays[d], '-') << "two rays on one arm";
                // An instance is told apart by its template's name. A ray that starts on none of
                // the four edges fills no place here, so its arm stays '-'.
                rays[d] = ray->Name() == "BigRay" ? 'B' : 's';
            }
        }
    }
    EXPECT_EQ(rays, c.rays);
}

INSTANTIATE_TEST_SUITE_P(Grids, ExplosionWalkTest, ::testing::ValuesIn(kWalkCases),
                         [](const ::testing::TestParamInfo<WalkCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "radius 1 hits only the bomb's own tile" ends in
                             // "bomb_s_own_tile".
                             std::string name = param.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

} // namespace

namespace {

TEST_F(BombsTest, ChainedBombsEachExplodeOnceWithTheirOwnRays) {
    Level& level = MakeLevel(GridLevel(6, 3));
    BombSpawnManager& bombs = ArmLevel(level, 3, 1.0f, 1.0f, 0.5f);
    // With radius 3 the first bomb reaches two tiles to the right, from (1, 1) to (3, 1), which is
    // just where the second one stands.
    BombController* first = PlantBomb(bombs, {1, 1});
    harness.RunFor(0.5); // the second is planted later, so it would go off later on its own
    BombController* second = PlantBomb(bombs, {3, 1});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    int firstExplosions = 0;
    int secondExplosions = 0;
    std::vector<std::string> order;
    first->Exploded.Subscribe([&] {
        ++firstExplosions;
        order.push_back("first");
    });
    second->Exploded.Subscribe([&] {
        ++secondExplosions;
        order.push_back("second");
    });
    // The first bomb's arm ends at x = 3 at the latest; from there the second bomb's arm goes on
    // to x = 5.
    BlastProbe& beyond = AddProbe(level, {5, 1}); // only the second bomb reaches it

    // This brings the clock to 2.1 seconds. The first bomb goes off at 2.0, while the second,
    // planted at 0.5, would wait until 2.5 by itself, so its explosion now can only come from the
    // chain. The rays are still there to be counted, since they last 0.5 seconds.
    harness.RunFor(1.6);
    EXPECT_EQ(firstExplosions, 1);
    EXPECT_EQ(secondExplosions, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(beyond.hits, 1);
    EXPECT_EQ(first->Rays().size(), 4u);
    EXPECT_EQ(second->Rays().size(), 4u);

    // The second bomb's own life cycle ends now; it must not go off again.
    harness.RunFor(0.3);
    EXPECT_EQ(secondExplosions, 1);
    EXPECT_EQ(beyond.hits, 1);
}

TEST_F(BombsTest, LifeCycleTicksThenExplodesAndClearsAway) {
    Level& level = MakeLevel(GridLevel(3, 3));
    BombSpawnManager& bombs = ArmLevel(level, 2, 1.0f, 0.5f, 0.5f);
    BombController* bomb = PlantBomb(bombs, {1, 1});
    ASSERT_NE(bomb, nullptr);
    // A weak reference, because the bomb's object is destroyed before the end of the test and a
    // plain pointer would then dangle.
    engine::core::WeakRef<engine::core::GameObject> object(&bomb->GetGameObject());
    auto* animator = object->GetComponent<engine::anim::Animator>();
    EXPECT_EQ(animator, nullptr) << "the test bomb has no animation; phases must not need one";

    // The phases last 1.0 and 0.5 seconds, so the blast is due at 1.5: not yet at 1.4, but done at
    // 1.6.
    harness.RunFor(1.4);
    EXPECT_FALSE(bomb->HasExploded());
    EXPECT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<BombController>({1, 1}));
    harness.RunFor(0.2);
    ASSERT_TRUE(bomb->HasExploded());
    // The bomb leaves the grid when it explodes, not when its object goes, so the tile is free
    // while the blast is still on show.
    EXPECT_FALSE(level.GetGridManager()->TileHasObjectWithComponent<BombController>({1, 1}));
    EXPECT_FALSE(bomb->GetComponent<engine::physics::CircleCollider2D>()->Enabled());
    // Copied while the bomb is alive; its own list cannot be read after the bomb has been
    // destroyed.
    std::vector<engine::core::WeakRef<engine::core::GameObject>> rays = bomb->Rays();
    EXPECT_EQ(rays.size(), 4u);

    // The clock is now at 2.2, past the end of the 0.5 second explosion at 2.0, and the bomb and
    // its rays must all be gone.
    harness.RunFor(0.6);
    EXPECT_EQ(object.Get(), nullptr);
    for (const auto& ray : rays) {
        EXPECT_EQ(ray.Get(), nullptr);
    }
}

TEST_F(BombsTest, RaysFollowTheLeanOfTheColumns) {
    Level& level = MakeLevel(GridLevel(3, 3, 1.0f)); // columns lean 45 degrees
    BombSpawnManager& bombs = ArmLevel(level, 2);
    BombController* bomb = PlantBomb(bombs, {1, 1});
    ASSERT_NE(bomb, nullptr);
    bomb->Explode();
    // An assert rather than an expect, because the indexed checks below would read past the end
    // with fewer rays.
    ASSERT_EQ(bomb->Rays().size(), 4u);
    std::vector<float> rotations;
    for (const auto& ray : bomb->Rays()) {
        rotations.push_back(ray->GetTransform().Rotation());
    }
    // Up, down, left, right.
    EXPECT_NEAR(rotations[0], 180.0f, 1e-3f);
    EXPECT_NEAR(rotations[1], 0.0f, 1e-3f);
    EXPECT_NEAR(rotations[2], 315.0f, 1e-3f);
    EXPECT_NEAR(rotations[3], 135.0f, 1e-3f);
    // The up ray starts on the top edge of the bomb's tile, half way to the next tile's centre.
    const engine::math::Vector2 edge =
        (level.GetGridManager()->GetTileCenter({1, 1}) + level.GetGridManager()->GetTileCenter({1, 2})) *
        0.5f;
    // With this lean the two centres are (3, 1.5) and (4, 2.5), so the ray starts at (3.5, 2), to
    // the right of the bomb's own centre and not straight above it.
    EXPECT_NEAR(bomb->Rays()[0]->GetTransform().Position().x, edge.x, 1e-4f);
    EXPECT_NEAR(bomb->Rays()[0]->GetTransform().Position().y, edge.y, 1e-4f);
}

TEST_F(BombsTest, PlacingRefusesTilesOutsideTheGridAndTilesWithABomb) {
    Level& level = MakeLevel(GridLevel(4, 4));
    BombSpawnManager& bombs = ArmLevel(level, 2, 1.0f, 1.0f, 0.5f);
    std::vector<Vector2Int> spawned;
    bombs.BombSpawned.Subscribe([&](Vector2Int tile) { spawned.push_back(tile); });

    // Valid columns run from 0 to 3, so these two miss the grid by one on either side.
    EXPECT_EQ(bombs.SpawnBomb({-1, 0}), nullptr);
    EXPECT_EQ(bombs.SpawnBomb({4, 1}), nullptr);
    engine::core::GameObject* first = bombs.SpawnBomb({1, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), bombs.BombsContainer());
    EXPECT_EQ(bombs.BombsContainer()->Name(), "Bombs");
    EXPECT_EQ(bombs.BombsContainer()->Parent(), &level.GetGameObject());
    auto* controller = first->GetComponent<BombController>();
    // Both values come from the settings given to ArmLevel, so this shows that the spawner passes
    // its config on to the bomb.
    EXPECT_EQ(controller->explosionRadius, 2);
    EXPECT_FLOAT_EQ(controller->explosionTime, 0.5f);
    EXPECT_EQ(bombs.SpawnBomb({1, 1}), nullptr);
    // One entry after four attempts: a refused placement must not raise BombSpawned.
    EXPECT_EQ(spawned, (std::vector<Vector2Int>{{1, 1}}));

    // Once the first has gone off, its tile takes a new bomb, though the old one is still on show.
    controller->Explode();
    EXPECT_NE(bombs.SpawnBomb({1, 1}), nullptr);
    EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(BombsTest, BombTurnsSolidOnlyOnceThePigHasWalkedOff) {
    Level& level = MakeLevel(GridLevel(4, 4));
    BombSpawnManager& bombs = ArmLevel(level, 2, 5.0f, 5.0f);
    BombController* bomb = PlantBomb(bombs, {1, 1});
    ASSERT_NE(bomb, nullptr);
    auto* collider = bomb->GetComponent<engine::physics::CircleCollider2D>();
    ASSERT_TRUE(collider->IsTrigger());

    auto& stranger = engine::core::GameObject::Create("Stranger");
    auto& strangerCollider = stranger.AddComponent<engine::physics::CircleCollider2D>();
    // The handler is called by hand, so no physics step is needed. The stranger has the same kind
    // of collider as the pig and lacks only the pig's component, which must be what decides.
    bomb->OnTriggerExit2D(strangerCollider);
    EXPECT_TRUE(collider->IsTrigger());

    // Where the pig stands does not matter here, nor that it was never initialised; the call
    // itself stands for walking off.
    PigController& pig = MakePig(level, {1, 1});
    auto& pigCollider = pig.GetGameObject().AddComponent<engine::physics::CircleCollider2D>();
    bomb->OnTriggerExit2D(pigCollider);
    EXPECT_FALSE(collider->IsTrigger());
}

TEST_F(BombsTest, TrapSetsOffABombOnItsTile) {
    Level& level = MakeLevel(GridLevel(4, 4));
    // The trap's bomb comes from this level's spawner, so the spawner needs its settings and bomb
    // template first.
    ArmLevel(level, 2);
    Obstacle& trap = AddObstacle(level, {2, 2}, true);
    trap.GetGameObject().AddComponent<Trap>();
    harness.RunFrames(1); // the trap listens from its first frame
    trap.Explode();
    // No frame runs after the explosion, so the bomb has to be on the tile by the time Explode
    // returns.
    EXPECT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<BombController>({2, 2}));
}

} // namespace

namespace {

TEST_F(BombsTest, ShippedPigAndBombTemplatesCarryTheirParts) {
    engine::core::GameObject& bomb = Templates::Load("Bomb")->Instantiate(nullptr, {0, 0, 0});
    auto* controller = bomb.GetComponent<BombController>();
    // The pointers that are used further on are asserted, so a missing part ends the test here
    // instead of crashing it.
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(bomb.GetComponent<BombAnimator>(), nullptr);
    EXPECT_NE(controller->bigRayPrefab, nullptr);
    EXPECT_NE(controller->smallRayPrefab, nullptr);
    ASSERT_NE(bomb.GetComponent<engine::physics::CircleCollider2D>(), nullptr);
    EXPECT_TRUE(bomb.GetComponent<engine::physics::CircleCollider2D>()->IsTrigger());

    engine::core::GameObject& pig = Templates::Load("Pig")->Instantiate(nullptr, {0, 0, 0});
    EXPECT_NE(pig.GetComponent<PigController>(), nullptr);
    EXPECT_NE(pig.GetComponent<PigMovement>(), nullptr);
    EXPECT_NE(pig.GetComponent<PositionInGridController>(), nullptr);
    auto* animator = pig.GetComponent<PigAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->normalAnimator, nullptr);
    ASSERT_NE(animator->bananaSkinOverride, nullptr);
    // Each skin is loaded into an animator of its own, so a parameter missing from one cannot be
    // hidden by the other. Both need the full set, since the pig's code sets the same names
    // whichever skin it wears.
    for (const auto& controllerOfSkin : {animator->normalAnimator, animator->bananaSkinOverride}) {
        auto& probe = engine::core::GameObject::Create("Probe");
        auto& probeAnimator = probe.AddComponent<engine::anim::Animator>();
        probeAnimator.SetController(controllerOfSkin);
        for (const char* parameter : {"speedX", "speedY", "moving", "godMode", "hpLost", "pickUpKey", "died",
                                      "revived", "levelTransition"}) {
            EXPECT_TRUE(probeAnimator.HasParameter(parameter))
                << controllerOfSkin->Name() << ": " << parameter;
        }
    }
    // Instantiating both templates must also log no errors, which catches faults that leave the
    // parts in place.
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0u);
}

} // namespace

namespace {

class RaysDrawnTest : public BombsTest {
protected:
    // Turns on headless rendering, which the other bomb tests go without; the picture is square,
    // like the 9 by 9 grid.
    RaysDrawnTest() : BombsTest({.headlessRender = true, .renderWidth = 480, .renderHeight = 480}) {}
};

// The shipped rays on the shipped columns' lean (3 across for 8 up): each arm's graphic covers the tiles
// its walk hit and stops before the first tile it did not.
TEST_F(RaysDrawnTest, EachRayIsDrawnOnTheTilesItsArmHit) {
    Level& level = MakeLevel(GridLevel(9, 9, 0.375f));
    auto& eye = engine::core::GameObject::Create("Camera");
    const engine::math::Vector2 middle = level.GetGridManager()->GetTileCenter({4, 4});
    eye.GetTransform().SetPosition({middle.x, middle.y, -10.0f});
    auto& camera = eye.AddComponent<engine::render::Camera>();
    // Half of the nine unit rows, with the camera placed on the middle tile.
    camera.SetOrthographicSize(4.5f);
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});

    struct Case {
        const char* name;
        int radius;
        // One less than the radius, as nothing stands in the way. The longest arm, 3, still leaves
        // tile (8, 4) inside the grid as the first one that must stay dark.
        int hit; // tiles hit along each arm
    };
    for (const Case& c : {Case{"big rays", 3, 2}, Case{"small rays", 2, 1}, Case{"long big rays", 4, 3}}) {
        SCOPED_TRACE(c.name);
        // The level is shared by all three cases; arming it again only changes the radius for the
        // next bomb.
        BombSpawnManager& bombs = ArmLevel(level, c.radius);
        BombController* bomb = PlantBomb(bombs, {4, 4});
        ASSERT_NE(bomb, nullptr);
        // Replaces the fixture's ray templates, which have a name but nothing to draw. This has to
        // happen before Explode, which creates the rays.
        bomb->bigRayPrefab = Templates::Load("BigRay");
        bomb->smallRayPrefab = Templates::Load("SmallRay");
        bomb->Explode();
        // The rays exist once Explode returns, but they reach the picture only when a frame is
        // drawn.
        harness.RunFrames(1);
        const engine::render::PixelBuffer frame = harness.Render()->ReadPixels();
        const auto lit = [&](Vector2Int tile) {
            const engine::math::Vector2 centre = level.GetGridManager()->GetTileCenter(tile);
            const engine::math::Vector2 screen = camera.WorldToScreen({centre.x, centre.y, 0.0f});
            const auto pixel = frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
            return pixel.r > 200 && pixel.r > pixel.g; // the rays are orange to pale yellow on green ground
        };
        for (const Vector2Int direction : VectorUtility::Directions) {
            // Goes one tile past the arm's end, so a ray that is too long fails as surely as one
            // that is too short.
            for (int d = 1; d <= c.hit + 1; ++d) {
                const Vector2Int tile = Vector2Int{4, 4} + direction * d;
                EXPECT_EQ(lit(tile), d <= c.hit)
                    << "direction " << direction.x << "," << direction.y << " tile " << d;
            }
        }
        // Not lifted off its row: half a tile above the first tile of a side arm stays dark.
        const engine::math::Vector2 right = level.GetGridManager()->GetTileCenter({5, 4});
        // The sideways 0.19 follows the lean: half a tile up shifts a column by 0.375 * 0.5, or
        // about 0.19, so the point lies on the tile's upper edge, straight along its column.
        const engine::math::Vector2 above = camera.WorldToScreen({right.x + 0.19f, right.y + 0.5f, 0.0f});
        const auto pixel = frame.At(static_cast<int>(above.x), static_cast<int>(above.y));
        EXPECT_FALSE(pixel.r > 200 && pixel.r > pixel.g);
        // Longer than the 0.5 second explosion, so the middle tile is free for the next bomb and
        // no old ray shows in the next picture.
        harness.RunFor(1.0); // rays and bomb cleared
    }
}

} // namespace
