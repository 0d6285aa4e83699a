#include "game/level/grid/GroundTiles.h"

#include "GridFixture.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace grid_test {
namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(GridTest, TheGroundDrawsEveryTileOfTheSkewedGridInOnePictureOverTheGrid) {
    GridManager& g = MakeLevel(ExampleConfig());
    auto& ground = levelObject->AddComponent<GroundTiles>();
    const std::string svg = ground.Svg(g);
    EXPECT_EQ(Count(svg, "<path"), 50u);
    // The bounds of the slanted grid: x from 0 to 12, y from 0 to 10, at 100 pixels a unit.
    EXPECT_NE(svg.find("width=\"1200\" height=\"1000\""), std::string::npos);
    // Tile (0, 0) starts at the lower-left corner, which pictures count from the top.
    EXPECT_NE(
        svg.find(
            "M0.000000,1000.000000 L200.000000,1000.000000 L220.000000,900.000000 L20.000000,900.000000 Z"),
        std::string::npos);

    ground.Init(g);
    engine::core::GameObject* holder = levelObject->FindChild("Ground");
    ASSERT_NE(holder, nullptr);
    auto* renderer = holder->GetComponent<engine::render::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sortingOrder, ground.sortingOrder);
    EXPECT_FLOAT_EQ(holder->GetTransform().Position().x, 6.0f);
    EXPECT_FLOAT_EQ(holder->GetTransform().Position().y, 5.0f);
}

} // namespace
} // namespace grid_test
