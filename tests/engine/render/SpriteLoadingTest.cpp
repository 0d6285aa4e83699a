/*
 * Checks how sprites and pictures get from files to pixels: lookup by name, caching, placeholders
 * for what cannot be loaded, and SVGs rasterised late, at other sizes or in parts. The fixture
 * tests go through a sprite library under a test content root. The picture tests write small SVGs
 * to the temp folder, load them and compare the bytes with a reference made another way, either
 * eagerly, whole, or with no shape left out. Asking for pixels changes a texture's state, so the
 * order of the checks matters there.
 */
#include "RenderFixture.h"
#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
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

// Pixels lie row by row, four bytes each, so the index is (y * width + x) * 4. In the 4 x 2 tile,
// pixel (3, 1) starts at (1 * 4 + 3) * 4 = 28, the last four of its 32 bytes. There is no bounds
// check: x and y must lie inside the texture.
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
    // The root is set through a static call and outlives the fixture, so the destructor has to put
    // it back, or later tests would look for their content here.
    SpriteLoadingTest() { ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR); }
    ~SpriteLoadingTest() override { ContentPaths::ResetRoot(); }

    // GoogleTest builds a new fixture for each test, so this cache starts empty every time. The
    // count of cached files below relies on that.
    SpriteLibrary library;
};

TEST_F(SpriteLoadingTest, SvgAndPngLoadWithTheirPixelsAndSizes) {
    std::string error;
    // No extension is given, so the library has to find the file's type itself. On failure the
    // reason comes back in `error`, which the assertion prints.
    const auto svg = library.TryLoad("Halves", error);
    ASSERT_NE(svg, nullptr) << error;
    EXPECT_EQ(svg->GetTexture().Width(), 20);
    EXPECT_EQ(svg->GetTexture().Height(), 10);
    EXPECT_FLOAT_EQ(svg->Size().x, 0.2f); // 100 pixels a unit unless asked otherwise
    // Columns 2 and 17 lie well inside the two halves, away from the seam at column 10, where the
    // colours could blend.
    EXPECT_TRUE(Near(TexturePixel(svg->GetTexture(), 2, 5), kRed));
    EXPECT_TRUE(Near(TexturePixel(svg->GetTexture(), 17, 5), kBlue));

    // At 2 pixels a unit, the 4 pixel wide tile is 2 units wide.
    const auto png = library.TryLoad("Tile", error, 2.0f, {0.0f, 0.0f});
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->GetTexture().Width(), 4);
    EXPECT_EQ(png->GetTexture().Height(), 2);
    EXPECT_FLOAT_EQ(png->Size().x, 2.0f);
    EXPECT_EQ(png->Pivot(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(TexturePixel(png->GetTexture(), 0, 0), (Pixel{0, 255, 0, 255}));
    // Blue stays at 255 beside an alpha of 128: colours are kept straight, not multiplied by
    // alpha, which would have given about 128.
    EXPECT_EQ(TexturePixel(png->GetTexture(), 3, 1), (Pixel{0, 0, 255, 128}));

    EXPECT_NE(library.TryLoad("Tile.png", error), nullptr) << "an extension names the file exactly";
}

// Two levels of sharing are told apart here. The same name and settings give the same sprite
// object; other settings give a new sprite over the same texture object, so the file count stays
// at 1.
TEST_F(SpriteLoadingTest, EachFileIsReadOnceAndSharedBetweenImportSettings) {
    const auto first = library.Load("Halves");
    EXPECT_EQ(library.Load("Halves"), first);
    const auto bigger = library.Load("Halves", 10.0f);
    EXPECT_NE(bigger, first);
    // Addresses are compared, not pixels, since a second read of the file would give equal pixels
    // in another texture.
    EXPECT_EQ(&bigger->GetTexture(), &first->GetTexture());
    EXPECT_EQ(library.CachedFileCount(), 1u);
    // Asked again under another content root, it is looked for there (the game's has no such file).
    ContentPaths::ResetRoot();
    std::string error;
    EXPECT_EQ(library.TryLoad("Halves", error), nullptr);
    ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR);
    // Back under the first root the very same sprite returns, so a change of root must not drop
    // what was cached under another one.
    EXPECT_EQ(library.Load("Halves"), first);
}

TEST_F(SpriteLoadingTest, LoadedSpriteDraws) {
    AddSprite("svg", {0, 0}, Color::White(), 0, library.Load("Halves", 2.0f)); // 10 x 5 units
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(Near(At(frame, {-2.5f, 0.0f}), kRed));
    EXPECT_TRUE(Near(At(frame, {2.5f, 0.0f}), kBlue));
}

// Load never hands back null for these paths: it logs the reason and returns a placeholder, so
// callers can draw without checking. The cases are a missing file, an unreadable one, a path
// leading out of the content folder and an empty path.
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
        // A new capture for each case, so the count of errors belongs to this path alone.
        LogCapture log;
        const auto sprite = library.Load(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->IsPlaceholder());
        // This has to be fatal: the loop below reads the first log line, which must exist.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        for (const auto& part : c.errorMentions) {
            EXPECT_TRUE(Contains(log.Lines()[0].text, part)) << log.Lines()[0].text;
        }
        // The second request still goes through Load, but must add no line to the log, or a sprite
        // asked for every frame would flood it.
        library.Load(c.path);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a missing sprite is reported once";
    }

    AddSprite("missing", {0, 0}, Color::White(), 0, library.Load("Nope"));
    const PixelBuffer frame = Frame();
    // The world's origin falls on pixel (100, 50), so the loops look at the 20 x 20 pixels around
    // it. More than 20 of those 400 must be close to magenta, which leaves room for other colours
    // in the placeholder.
    int magenta = 0;
    for (int y = 40; y < 60; ++y) {
        for (int x = 90; x < 110; ++x) {
            magenta += Near(frame.At(x, y), {255, 0, 255, 255}, 8) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 20) << "the placeholder is visible";
}

// Sprite::Load takes no library, so it is the shared one that has to honour the root set by the
// fixture. That library outlives the test: clearing it first keeps out anything cached earlier,
// and clearing it at the end leaves nothing from the test data behind.
TEST_F(SpriteLoadingTest, TheSharedLibraryFollowsTheContentRoot) {
    SpriteLibrary::Shared().Clear();
    const auto sprite = Sprite::Load("Tile");
    EXPECT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->GetTexture().Width(), 4);
    SpriteLibrary::Shared().Clear();
}

// The message is part of what is tested, so the first error is caught by hand; EXPECT_THROW checks
// only the type, which is enough for the missing file.
TEST(ImageFileTest, ReadErrorsNameTheFile) {
    try {
        ImageFile::Load(std::string(BRISTLE_TEST_DATA_DIR) + "/sprites/Broken.png");
        FAIL() << "expected an error";
    } catch (const RenderError& error) {
        EXPECT_TRUE(Contains(error.what(), "Broken.png")) << error.what();
    }
    EXPECT_THROW(ImageFile::Load(std::string(BRISTLE_TEST_DATA_DIR) + "/sprites/Missing.svg"), RenderError);
}

// An SVG is rasterised only when its pixels are first asked for, exactly as reading it whole would, and
// made afresh at another size (stretched to fill it) only when its view fills the picture as it is.
TEST(ImageFileTest, SvgPicturesAreRasterisedWhenAskedForAndAtTheSizeAsked) {
    // This half carries the closing svg tag, while `ns` below leaves the opening tag unfinished.
    // Each case supplies the size attributes and the closing bracket in between, so only the
    // header differs from case to case.
    const std::string halves = R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
                                  <rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";
    const std::string ns = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    struct Case {
        const char* name;
        std::string svg;
        int width; // 0: the file's size is left to the rasteriser, which reads it at once
        int height;
        // The value expected of Rasterises(). It is false for the square view in a 20 x 10
        // picture, for instance, since that view does not fill the picture as it is.
        bool anySize;
    } cases[] = {
        {"plain size", ns + R"(width="20" height="10">)" + halves, 20, 10, true},
        {"pixels, view of the same shape", ns + R"(width='40px' height='20px' viewBox="0 0 20 10">)" + halves,
         40, 20, true},
        {"fractions round up", ns + R"(width="20.5" height="10.25" viewBox="0,0,20,10">)" + halves, 21, 11,
         true},
        {"view of another shape", ns + R"(width="20" height="10" viewBox="0 0 10 10">)" + halves, 20, 10,
         false},
        {"own alignment", ns + R"(width="20" height="10" preserveAspectRatio="xMinYMin">)" + halves, 20, 10,
         false},
        {"units", ns + R"(width="2cm" height="1cm" viewBox="0 0 20 10">)" + halves, 0, 0, false},
        {"no size", ns + R"(viewBox="0 0 20 10">)" + halves, 0, 0, false},
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bristle-svg-sizes";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder / "picture.svg";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file. Every case reuses the same name, so Load must read the file
        // afresh each time.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.svg;
        const auto texture = ImageFile::Load(file);
        // The same text read directly, without the file, is the reference for both size and
        // pixels.
        const auto eager = ImageFile::FromSvgText(c.svg, "eager");
        EXPECT_EQ(texture->Width(), eager->Width());
        EXPECT_EQ(texture->Height(), eager->Height());
        // For these headers the pixels must be there as soon as the file is loaded, so the checks
        // of late rasterising and of other sizes do not apply.
        if (c.width == 0) {
            EXPECT_TRUE(texture->HasPixels());
            EXPECT_FALSE(texture->Remakes());
            EXPECT_EQ(texture->Pixels(), eager->Pixels());
            continue;
        }
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
        // This has to come before the first call of Pixels(), which is what makes them. It also
        // shows that asking for the width and height above did not rasterise anything.
        EXPECT_FALSE(texture->HasPixels()) << "not rasterised before it is asked for";
        EXPECT_EQ(texture->Pixels(), eager->Pixels());
        // After a release the texture is back to having a size but no pixels, and the next call of
        // Pixels() has to make them once more.
        texture->ReleasePixels();
        EXPECT_FALSE(texture->HasPixels());
        EXPECT_EQ(texture->Pixels(), eager->Pixels()) << "made again the same";
        EXPECT_EQ(texture->Rasterises(), c.anySize);

        LogCapture log;
        // 6 x 9 is far from the picture's 2:1 shape on purpose. Stretched, the seam falls at
        // column 3 in all nine rows; with its shape kept, the picture would be only 6 x 3 and
        // leave the top and bottom rows empty, which the corner checks below would catch.
        const std::vector<uint8_t> small = texture->RasteriseAt(6, 9);
        if (!c.anySize) {
            // An empty result is how a picture that cannot be stretched declines, so callers have
            // to test for it before reading bytes.
            EXPECT_TRUE(small.empty());
            continue;
        }
        ASSERT_EQ(small.size(), 6u * 9u * 4u);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        // The row length here is the 6 that was asked for, not the texture's own width: pixel (4,
        // 8) starts at byte (8 * 6 + 4) * 4 = 208 of 216.
        const auto pixel = [&small](int x, int y) {
            const size_t i = (static_cast<size_t>(y) * 6 + static_cast<size_t>(x)) * 4;
            return Pixel{small[i], small[i + 1], small[i + 2], small[i + 3]};
        };
        // Stretched to fill: red to the left edge and the corners, blue to the right.
        EXPECT_TRUE(Near(pixel(0, 0), kRed, 8)) << Describe(pixel(0, 0));
        EXPECT_TRUE(Near(pixel(1, 8), kRed, 8)) << Describe(pixel(1, 8));
        EXPECT_TRUE(Near(pixel(5, 0), kBlue, 8)) << Describe(pixel(5, 0));
        EXPECT_TRUE(Near(pixel(4, 8), kBlue, 8)) << Describe(pixel(4, 8));
    }
    std::filesystem::remove_all(folder);
}

// A part of a picture made alone is that part of the picture made whole at the same size, so tiles of a
// picture drawn large meet without seams. Not always bit for bit: the rasteriser steps a slanted edge
// down from where the part starts, which can move the edge by a fraction of a level of coverage.
TEST(ImageFileTest, APartOfAPictureIsThePartOfTheWholeMadeAtThatSize) {
    // Slanted, round and very thin shapes at odd fractions of a unit, so that edges rarely fall on
    // whole pixels and a shift of the part would show.
    const std::string shapes =
        R"svg(<rect x="1.3" y="0.7" width="6.1" height="8.2" fill="#3080c0" fill-opacity="0.7"/>
        <rect x="11.2" y="2.6" width="5.5" height="4.4" fill="#20a040" transform="rotate(17 14 5)"/>
        <circle cx="15.3" cy="6.1" r="1.7" fill="#c03080"/>
        <path d="M3.1 5.4 l0.2 -0.7 M3.4 5.4 l-0.1 -0.8 M12.2 8.3 l0.3 -0.6" stroke="#e0a020"
              stroke-width="0.2" stroke-linecap="round"/>)svg";
    const std::string ns = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    const std::string view = ns + R"(width="20" height="10" viewBox="0 0 20 10">)";
    struct Case {
        const char* name;
        std::string svg;
        int width;
        int height;
        // In pixels of the picture as drawn at `width` x `height`, not in the file's own units.
        Texture::Region region;
    } cases[] = {
        {"larger, a part inside", view + shapes + "</svg>", 290, 145, {37, 21, 128, 64}},
        {"larger, at the bottom-right corner", view + shapes + "</svg>", 290, 145, {200, 100, 90, 45}},
        {"smaller, no view of its own",
         ns + R"svg(width="200" height="100"><g transform="scale(10)">)svg" + shapes + "</g></svg>",
         90,
         45,
         {0, 13, 50, 20}},
        {"a view that does not start at the origin",
         ns + R"(width="20" height="10" viewBox="-3 2 20 10">)" + shapes + "</svg>",
         333,
         166,
         {60, 17, 256, 128}},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bristle-svg-part.svg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.svg;
        const auto texture = ImageFile::Load(file);
        // A picture that cannot be made at other sizes would give empty results, and the loops
        // below would then read past them.
        ASSERT_TRUE(texture->Rasterises());
        const std::vector<uint8_t> whole = texture->RasteriseAt(c.width, c.height);
        const std::vector<uint8_t> part = texture->RasteriseRegion(c.width, c.height, c.region);
        ASSERT_EQ(part.size(), static_cast<size_t>(c.region.width * c.region.height * 4));
        int largest = 0; // of the differences in alpha, and in colour where it shows
        int visible = 0;
        for (int y = 0; y < c.region.height; ++y) {
            for (int x = 0; x < c.region.width; ++x) {
                // The two buffers have different row lengths. `made` steps by the part's width and
                // `expected` by the whole's, moved by the region's corner. In the first case the
                // part's pixel (0, 0) is the whole's (37, 21), at byte (21 * 290 + 37) * 4 =
                // 24508.
                const uint8_t* made =
                    part.data() +
                    (static_cast<size_t>(y) * static_cast<size_t>(c.region.width) + static_cast<size_t>(x)) *
                        4;
                const uint8_t* expected =
                    whole.data() + (static_cast<size_t>(y + c.region.y) * static_cast<size_t>(c.width) +
                                    static_cast<size_t>(x + c.region.x)) *
                                       4;
                for (size_t channel = 0; channel < 4; ++channel) {
                    // Alpha is compared everywhere, but colour only where both pixels have an
                    // alpha above 16. In a fainter pixel the colour hardly shows, and a small
                    // difference in coverage can change it a great deal.
                    if (channel == 3 || (made[3] > 16 && expected[3] > 16)) {
                        // Bytes are promoted to int before the subtraction, so a negative
                        // difference does not wrap round.
                        largest = std::max(largest, std::abs(made[channel] - expected[channel]));
                    }
                }
                visible += made[3] != 0 ? 1 : 0;
            }
        }
        // A part a pixel off, or made at another scale, differs by whole colours along every edge.
        EXPECT_LE(largest, 32);
        // Two blank buffers would agree perfectly, so over a tenth of the part must be drawn: more
        // than 819 pixels of the first case's 128 x 64.
        EXPECT_GT(visible, c.region.width * c.region.height / 10) << "the part shows something";
        // The region starts 10 pixels before the right edge and is 20 wide. A part is not clipped
        // to the picture but refused with an empty result, so callers must clip it first.
        EXPECT_TRUE(texture->RasteriseRegion(c.width, c.height, {c.width - 10, 0, 20, 10}).empty())
            << "a part reaching past the picture";
    }
    std::filesystem::remove(file);
}

// A part is made without the shapes that lie wholly outside it, and must come out as the part made
// with every shape. The same picture with its shapes inside a group that is turned by nothing (which the
// part maker does not follow, so it leaves every shape in) is the reference. Shapes of every kind are
// strewn at random, many across or just off the parts' edges, with thick and mitred strokes.
TEST(ImageFileTest, APartMadeWithoutTheShapesOutsideItIsThePartMadeWithAll) {
    // A fixed seed, so a failure can be repeated. Both files are written from the one string of
    // shapes, so the comparison holds whatever the generator yields.
    std::mt19937 random(22);
    // Half the points lie within a few units of where the first case's parts meet (every 93.1 units).
    const auto at = [&random](int limit) {
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            // Counted in tenths of a unit. A limit of 400 gives edges 1 to 4 and a limit of 200
            // gives 1 or 2. Edge 2 with an offset of -35 is (1862 - 35) / 10 = 182.7, just short
            // of the line at 186.2.
            const int edge = std::uniform_int_distribution<int>(1, limit / 94)(random) * 931;
            return std::to_string((edge + std::uniform_int_distribution<int>(-60, 60)(random)) / 10.0);
        }
        // The other half may fall up to 20.9 units outside the picture on either side, so some
        // shapes touch no part at all or only reach in from beyond the border.
        return std::to_string(std::uniform_int_distribution<int>(-20, limit + 20)(random)) + "." +
               std::to_string(std::uniform_int_distribution<int>(0, 9)(random));
    };
    // From 1 to the limit and never 0, so no width, radius or stroke vanishes and leaves a shape
    // that tests nothing.
    const auto small = [&random](int limit) {
        return std::to_string(std::uniform_int_distribution<int>(1, limit)(random));
    };
    const char* colours[] = {"#3080c0", "#20a040", "#c03080", "#e0a020", "#101010"};
    std::string shapes;
    for (int i = 0; i < 400; ++i) {
        // The steps of 5, 3 and 7 share no factor with the 8 kinds of shape below, so the kinds
        // that use `paint` meet it in changing mixes of colour, stroke and opacity instead of
        // always the same one.
        const std::string paint =
            std::string(" fill=\"") + colours[i % 5] + "\"" +
            (i % 3 == 0 ? " stroke=\"#402010\" stroke-width=\"" + small(6) + "\"" : "") +
            (i % 7 == 0 ? " fill-opacity=\"0.5\"" : "");
        switch (i % 8) {
        case 0:
            shapes += "<rect x=\"" + at(400) + "\" y=\"" + at(200) + "\" width=\"" + small(30) +
                      "\" height=\"" + small(30) + "\" rx=\"3\"" + paint + "/>\n";
            break;
        case 1:
            shapes += "<circle cx=\"" + at(400) + "\" cy=\"" + at(200) + "\" r=\"" + small(12) + "\"" +
                      paint + "/>\n";
            break;
        case 2:
            shapes += "<ellipse cx=\"" + at(400) + "\" cy=\"" + at(200) + "\" rx=\"" + small(20) +
                      "\" ry=\"" + small(6) + "\"" + paint + "/>\n";
            break;
        case 3: // a sharp mitred corner reaches far past its points
            shapes += "<polyline points=\"" + at(400) + "," + at(200) + " " + at(400) + "," + at(200) + " " +
                      at(400) + "," + at(200) + "\" fill=\"none\" stroke=\"#204060\" stroke-width=\"" +
                      small(5) + "\" stroke-miterlimit=\"9\"/>\n";
            break;
        case 4:
            // After the z, the relative move starts a second piece 4 units right of and below the
            // first one's start. Its single line may run right across the picture, so the path's
            // bounds have to take in both pieces.
            shapes += "<path d=\"M" + at(400) + " " + at(200) + " l" + small(20) + " -" + small(20) + " h-" +
                      small(9) + " v" + small(9) + " z m4 4 L" + at(400) + "," + at(200) + "\"" + paint +
                      "/>\n";
            break;
        case 5: // curves bulge towards their control points
            shapes += "<path d=\"M" + at(400) + " " + at(200) + " c30 -40 60 40 " + small(40) + " 0 Q" +
                      at(400) + " " + at(200) + " " + at(400) + " " + at(200) + "Z\"" + paint + "/>\n";
            break;
        case 6:
            shapes += "<line x1=\"" + at(400) + "\" y1=\"" + at(200) + "\" x2=\"" + at(400) + "\" y2=\"" +
                      at(200) + "\" stroke=\"#802020\" stroke-width=\"" + small(4) +
                      "\" stroke-linecap=\"square\"/>\n";
            break;
        // Here i % 8 is 7, so i % 16 is 7 or 15 in turn: shape 7 is moved by a style, shape 15 by
        // an attribute, 25 of each. The polygon's own points then say nothing final about where it
        // is drawn, and the group's shift has to be counted in.
        default:
            // Moved by a group, its own or one its style gives.
            shapes +=
                (i % 16 == 7 ? "<g style=\"transform:translate(" + small(30) + "px,-" + small(30) + "px)\">"
                             : "<g transform=\"translate(" + small(30) + " -" + small(30) + ")\">") +
                "<polygon points=\"" + at(400) + "," + at(200) + " " + at(400) + "," + at(200) + " " +
                at(400) + "," + at(200) + "\"" + paint + "/></g>\n";
        }
    }
    const std::string head =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bristle-svg-cut";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cut.svg", std::ios::binary | std::ios::trunc) << head << shapes << "</svg>";
    std::ofstream(folder / "whole.svg", std::ios::binary | std::ios::trunc)
        << head << "<g transform=\"scale(1)\">" << shapes << "</g></svg>";
    const auto cut = ImageFile::Load(folder / "cut.svg");
    const auto whole = ImageFile::Load(folder / "whole.svg");
    // Drawn larger and smaller than the picture, in parts of a tile's size and in thin strips.
    struct Case {
        // The first case sets the spacing used for the points above: 256 of 1100 pixels across a
        // view of 400 units is 93.1 units.
        int width;
        int height;
        int partWidth;
        int partHeight;
    } cases[] = {{1100, 550, 256, 256}, {333, 166, 100, 40}, {900, 450, 900, 37}};
    for (const Case& c : cases) {
        for (int y = 0; y < c.height; y += c.partHeight) {
            for (int x = 0; x < c.width; x += c.partWidth) {
                // The last column and row are cut to what is left, for a region reaching past the
                // picture yields nothing. At 1100 x 550 the last part starts at (1024, 512) and is
                // 76 x 38.
                const Texture::Region part{x, y, std::min(c.partWidth, c.width - x),
                                           std::min(c.partHeight, c.height - y)};
                SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                             std::to_string(x) + "," + std::to_string(y));
                const std::vector<uint8_t> made = cut->RasteriseRegion(c.width, c.height, part);
                // Without this, two empty results would count as equal.
                ASSERT_FALSE(made.empty());
                // Bit for bit, with no tolerance: both sides are parts starting at the same place,
                // so the rasteriser steps its edges alike in both.
                ASSERT_TRUE(made == whole->RasteriseRegion(c.width, c.height, part));
            }
        }
    }
    std::filesystem::remove_all(folder);
}

// On the 8 x 4 texture, a 10 x 10 region at (6, 2) keeps only its 2 x 2 corner. One starting at x
// = 9 keeps nothing and throws, as do a scale of 0 pixels a unit and 3 bytes for a 2 x 2 texture,
// which needs 16.
TEST(SpriteTest, RegionsAreClippedToTheTextureAndMustHavePixels) {
    const auto texture = Texture::Solid(8, 4, 1, 2, 3);
    const auto sprite = Sprite::Create(texture, {6, 2, 10, 10}, 1.0f);
    EXPECT_EQ(sprite->Region(), (engine::math::Rect{6, 2, 2, 2}));
    EXPECT_THROW(Sprite::Create(texture, {9, 0, 1, 1}), RenderError);
    EXPECT_THROW(Sprite::Create(texture, 0.0f), RenderError);
    EXPECT_THROW(Texture::Create(2, 2, std::vector<uint8_t>(3)), RenderError);
}

} // namespace
