#include "RenderFixture.h"
#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <string>

using namespace render_test;
using engine::assets::ContentPaths;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::render::ImageFile;
using engine::render::RenderError;
using engine::render::SpriteLibrary;
using engine::render::Texture;

namespace {

Pixel TexturePixel(const Texture& texture, int x, int y) {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * 4;
    const auto& p = texture.Pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The test data folder stands in for content/, so its sprites/ folder is the one searched.
class SpriteLoadingTest : public RenderFixture {
protected:
    SpriteLoadingTest() { ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR); }
    ~SpriteLoadingTest() override { ContentPaths::ResetRoot(); }

    SpriteLibrary library;
};

TEST_F(SpriteLoadingTest, SvgAndPngLoadWithTheirPixelsAndSizes) {
    std::string error;
    const auto svg = library.TryLoad("Halves", error);
    ASSERT_NE(svg, nullptr) << error;
    EXPECT_EQ(svg->GetTexture().Width(), 20);
    EXPECT_EQ(svg->GetTexture().Height(), 10);
    EXPECT_FLOAT_EQ(svg->Size().x, 0.2f); // 100 pixels a unit unless asked otherwise
    EXPECT_TRUE(Near(TexturePixel(svg->GetTexture(), 2, 5), kRed));
    EXPECT_TRUE(Near(TexturePixel(svg->GetTexture(), 17, 5), kBlue));

    const auto png = library.TryLoad("Tile", error, 2.0f, {0.0f, 0.0f});
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->GetTexture().Width(), 4);
    EXPECT_EQ(png->GetTexture().Height(), 2);
    EXPECT_FLOAT_EQ(png->Size().x, 2.0f);
    EXPECT_EQ(png->Pivot(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(TexturePixel(png->GetTexture(), 0, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(TexturePixel(png->GetTexture(), 3, 1), (Pixel{0, 0, 255, 128}));

    EXPECT_NE(library.TryLoad("Tile.png", error), nullptr) << "an extension names the file exactly";
}

TEST_F(SpriteLoadingTest, EachFileIsReadOnceAndSharedBetweenImportSettings) {
    const auto first = library.Load("Halves");
    EXPECT_EQ(library.Load("Halves"), first);
    const auto bigger = library.Load("Halves", 10.0f);
    EXPECT_NE(bigger, first);
    EXPECT_EQ(&bigger->GetTexture(), &first->GetTexture());
    EXPECT_EQ(library.CachedFileCount(), 1u);
}

TEST_F(SpriteLoadingTest, LoadedSpriteDraws) {
    AddSprite("svg", {0, 0}, Color::White(), 0, library.Load("Halves", 2.0f)); // 10 x 5 units
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(Near(At(frame, {-2.5f, 0.0f}), kRed));
    EXPECT_TRUE(Near(At(frame, {2.5f, 0.0f}), kBlue));
}

TEST_F(SpriteLoadingTest, UnloadableSpritesLogOneClearErrorAndDrawAPlaceholder) {
    struct Case {
        const char* path;
        std::vector<std::string> errorMentions;
    } cases[] = {
        {"Nope", {"Nope", "sprites/Nope.svg", "sprites/Nope.png", "not found"}},
        {"Broken.png", {"Broken.png", "Could not read image"}},
        {"../escape", {"..", "content folder"}},
        {"", {"empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        const auto sprite = library.Load(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->IsPlaceholder());
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        for (const auto& part : c.errorMentions) {
            EXPECT_TRUE(Contains(log.Lines()[0].text, part)) << log.Lines()[0].text;
        }
        library.Load(c.path);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a missing sprite is reported once";
    }

    AddSprite("missing", {0, 0}, Color::White(), 0, library.Load("Nope"));
    const PixelBuffer frame = Frame();
    int magenta = 0;
    for (int y = 40; y < 60; ++y) {
        for (int x = 90; x < 110; ++x) {
            magenta += Near(frame.At(x, y), {255, 0, 255, 255}, 8) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 20) << "the placeholder is visible";
}

TEST_F(SpriteLoadingTest, TheSharedLibraryFollowsTheContentRoot) {
    SpriteLibrary::Shared().Clear();
    const auto sprite = Sprite::Load("Tile");
    EXPECT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->GetTexture().Width(), 4);
    SpriteLibrary::Shared().Clear();
}

TEST(ImageFileTest, ReadErrorsNameTheFile) {
    try {
        ImageFile::Load(std::string(BRISTLE_TEST_DATA_DIR) + "/sprites/Broken.png");
        FAIL() << "expected an error";
    } catch (const RenderError& error) {
        EXPECT_TRUE(Contains(error.what(), "Broken.png")) << error.what();
    }
    EXPECT_THROW(ImageFile::Load(std::string(BRISTLE_TEST_DATA_DIR) + "/sprites/Missing.svg"), RenderError);
}

TEST(SpriteTest, RegionsAreClippedToTheTextureAndMustHavePixels) {
    const auto texture = Texture::Solid(8, 4, 1, 2, 3);
    const auto sprite = Sprite::Create(texture, {6, 2, 10, 10}, 1.0f);
    EXPECT_EQ(sprite->Region(), (engine::math::Rect{6, 2, 2, 2}));
    EXPECT_THROW(Sprite::Create(texture, {9, 0, 1, 1}), RenderError);
    EXPECT_THROW(Sprite::Create(texture, 0.0f), RenderError);
    EXPECT_THROW(Texture::Create(2, 2, std::vector<uint8_t>(3)), RenderError);
}

} // namespace
