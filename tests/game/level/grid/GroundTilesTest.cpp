#include "game/level/grid/GroundTiles.h"

#include "GridFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/grid/GroundRenderer.h"

#include <cmath>
#include <string>

namespace grid_test {
namespace {

class GroundTest : public GridTest {
protected:
    static engine::testing::Harness::Options Drawn() {
        engine::testing::Harness::Options options = Options();
        options.headlessRender = true; // 320 x 180
        return options;
    }
    GroundTest() : GridTest(Drawn()) {}
};

TEST_F(GridTest, TheGroundIsOneTilePictureOfTheSkewedGridDrawnFromTheGridsCentre) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& ground = levelObject->AddComponent<GroundTiles>();
    ground.Init(g);
    engine::core::GameObject* holder = levelObject->FindChild("Ground");
    ASSERT_NE(holder, nullptr);
    auto* renderer = holder->GetComponent<GroundRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, ground.sortingOrder);
    EXPECT_FLOAT_EQ(holder->GetTransform().Position().x, 6.0f);
    EXPECT_FLOAT_EQ(holder->GetTransform().Position().y, 5.0f);
    // Tiles of 2 x 1 leaning 0.2 a row, at 100 pixels a unit, with a line of 0.02 around them.
    const std::string svg = renderer->TileSvg(false, 100.0f);
    EXPECT_NE(svg.find("width=\"222\" height=\"102\""), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<path"), svg.rfind("<path")) << "one tile";
    EXPECT_NE(svg.find("fill=\"#8fc463\""), std::string::npos) << svg;
    EXPECT_NE(renderer->TileSvg(true, 100.0f).find("fill=\"#7db354\""), std::string::npos);
}

} // namespace

TEST_F(GroundTest, OnlyTheTilesInViewAreDrawnInTheCheckerAtTheViewsScale) {
    GridManager& g = MakeLevel(ExampleConfig());
    levelObject->AddComponent<GroundTiles>().Init(g);
    // 4 units high at 45 pixels a unit, 7.1 wide: x from -0.56 to 6.56, y from 0.5 to 4.5.
    auto& camera = engine::core::GameObject::Create("Camera").AddComponent<engine::render::Camera>();
    camera.SetOrthographicSize(2.0f);
    camera.GetTransform().SetPosition({3.0f, 2.5f, -10.0f});
    harness.RunFrames(1);
    const auto* renderer = levelObject->FindChild("Ground")->GetComponent<GroundRenderer>();
    // Rows 0 to 4 reach into the view; columns 0 to 3 of rows 0 to 2, and 0 to 2 of rows 3 and 4,
    // whose fourth tile starts at 6.6.
    EXPECT_EQ(renderer->LastTileCount(), 18);
    EXPECT_FLOAT_EQ(renderer->PicturesPixelsPerUnit(), 45.0f);

    const auto pixels = harness.Render()->ReadPixels();
    auto colourAt = [&](int x, int y) {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
        return engine::math::Color{pixels.rgba[i] / 255.0f, pixels.rgba[i + 1] / 255.0f,
                                   pixels.rgba[i + 2] / 255.0f, 1.0f};
    };
    auto near = [](engine::math::Color a, engine::math::Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    };
    const GroundTiles look;
    // The view's centre (3, 2.5) lies on tile (1, 2), dark; two units right, on (2, 2), light.
    EXPECT_TRUE(near(colourAt(160, 90), look.darkColor));
    EXPECT_TRUE(near(colourAt(250, 90), look.lightColor));
    camera.SetOrthographicSize(4.0f);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(renderer->PicturesPixelsPerUnit(), 22.5f) << "made again for the new scale";
}

} // namespace grid_test
