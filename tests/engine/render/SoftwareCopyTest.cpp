// Drawing in software, the device copies upright, untinted pictures into its frame itself. Those copies
// must land on the pixels SDL's software renderer would have drawn and blend exactly as it does, so a
// frame is the same whichever drew it: checked here against SDL itself.

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::math::Color;
using engine::math::Rect;
using engine::render::RenderDevice;
using engine::render::Texture;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
const Color kClear(0.2f, 0.4f, 0.6f, 1.0f);

// Noise whose alpha is clear, solid or in between, in runs of a few pixels as a sprite's edges are; or
// all solid, or all partly see-through (a shadow, a haze).
enum class Alpha { Mixed, Solid, SeeThrough };
std::vector<uint8_t> Noise(int width, int height, uint32_t seed, Alpha alphas = Alpha::Mixed) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t kind = alphas == Alpha::Solid ? 1 : alphas == Alpha::SeeThrough ? 2 : (seed >> 28) % 3;
        const auto alpha = static_cast<uint8_t>(kind == 1 ? 255 : kind == 0 ? 0 : (seed >> 8) % 254 + 1);
        rgba.insert(rgba.end(), {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                                 static_cast<uint8_t>(seed >> 4), alpha});
    }
    return rgba;
}

// A copy of `source` of the texture to `dest`, tinted `color`; without a texture, `dest` filled with it.
struct Draw {
    std::shared_ptr<Texture> texture;
    Rect source;
    Rect dest;
    Color color = Color::White();
    float angle = 0.0f; // these two only SDL draws, and only the device's frames are compared then
    bool flipX = false;
};

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(value * 255.0f));
}

// The frame SDL's own software renderer draws from the same calls.
std::vector<uint8_t> SdlFrame(const std::vector<Draw>& draws) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 51, 102, 153, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> made;
    for (const Draw& draw : draws) {
        if (draw.texture == nullptr) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, Byte(draw.color.r), Byte(draw.color.g), Byte(draw.color.b),
                                   Byte(draw.color.a));
            const SDL_FRect area{draw.dest.x, draw.dest.y, draw.dest.width, draw.dest.height};
            SDL_RenderFillRectF(renderer, &area);
            continue;
        }
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 draw.texture->Width(), draw.texture->Height());
        SDL_UpdateTexture(texture, nullptr, draw.texture->Pixels().data(), draw.texture->Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, Byte(draw.color.r), Byte(draw.color.g), Byte(draw.color.b));
        SDL_SetTextureAlphaMod(texture, Byte(draw.color.a));
        const SDL_Rect from{static_cast<int>(draw.source.x), static_cast<int>(draw.source.y),
                            static_cast<int>(draw.source.width), static_cast<int>(draw.source.height)};
        const SDL_FRect to{draw.dest.x, draw.dest.y, draw.dest.width, draw.dest.height};
        SDL_RenderCopyF(renderer, texture, &from, &to);
        made.push_back(texture);
    }
    SDL_RenderFlush(renderer);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    std::vector<uint8_t> frame(pixels, pixels + kWidth * kHeight * 4);
    for (SDL_Texture* texture : made) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return frame;
}

std::vector<uint8_t> DeviceFrame(RenderDevice& device, const std::vector<Draw>& draws) {
    device.BeginFrame(kClear);
    for (const Draw& draw : draws) {
        if (draw.texture == nullptr) {
            device.FillRect(draw.dest, draw.color);
        } else {
            device.DrawTexture(*draw.texture, draw.source, draw.dest, draw.color, draw.angle, {-1.0f, -1.0f},
                               draw.flipX);
        }
    }
    return device.ReadPixels().rgba;
}

int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int differing = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        differing +=
            a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3] ? 1 : 0;
    }
    return differing + (a.size() == b.size() ? 0 : 1);
}

TEST(SoftwareCopyTest, CopiesLandAndBlendAsSdlsSoftwareRendererDoes) {
    // Under the picture: see-through noise over the clear colour, so the frame's alpha varies as well.
    const auto below = Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 7), "below");
    const auto picture = Texture::Create(23, 17, Noise(23, 17, 11), "picture");
    const auto solid = Texture::Create(23, 17, Noise(23, 17, 13, Alpha::Solid), "solid");
    const auto haze = Texture::Create(23, 17, Noise(23, 17, 17, Alpha::SeeThrough), "haze");
    const Rect whole(0, 0, 23, 17);
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        Rect source;
        Rect dest;
        Color tint = Color::White();
    } cases[] = {
        {"inside, at a fraction of a pixel", picture, whole, {10.6f, 5.2f, 23, 17}},
        {"across the top-left corner", picture, whole, {-7.5f, -3.3f, 23, 17}},
        {"across the bottom-right corner", picture, whole, {50.7f, 38.9f, 23, 17}},
        {"off the frame", picture, whole, {-30.0f, 10.0f, 23, 17}},
        {"part of the picture", picture, {3, 2, 10, 9}, {20.2f, 20.8f, 10, 9}},
        {"all solid, across the left edge", solid, whole, {-11.4f, 30.0f, 23, 17}},
        {"a size a fraction over the picture's", picture, whole, {4.0f, 4.0f, 23.6f, 17.3f}},
        {"see-through everywhere, across the right edge", haze, whole, {45.1f, 2.6f, 23, 17}},
        {"tinted", picture, whole, {8.3f, 9.9f, 23, 17}, Color(0.85f, 0.8f, 0.75f, 1.0f)},
        {"tinted and faded, across the top-left corner",
         solid,
         whole,
         {-6.2f, -5.7f, 23, 17},
         Color(0.3f, 1.0f, 0.6f, 0.45f)},
    };
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Draw> draws{{below, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}},
                                      {c.texture, c.source, c.dest, c.tint}};
        EXPECT_EQ(Differing(DeviceFrame(*device, draws), SdlFrame(draws)), 0);
    }
}

TEST(SoftwareCopyTest, AScaledPictureCopiedAtItsDrawnSizeLooksAsSdlScalingItDoes) {
    const auto below = Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 5), "below");
    const auto picture = Texture::Create(20, 14, Noise(20, 14, 3), "picture");
    for (const Color tint : {Color::White(), Color(0.9f, 0.5f, 0.7f, 0.6f)}) {
        const std::vector<Draw> draws{{below, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}},
                                      {picture, {0, 0, 20, 14}, {12.3f, 8.7f, 30.5f, 21.2f}, tint}};
        auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
        const std::vector<uint8_t> expected = SdlFrame(draws);
        EXPECT_EQ(Differing(DeviceFrame(*device, draws), expected), 0) << "first drawn scaled";
        EXPECT_EQ(Differing(DeviceFrame(*device, draws), expected), 0) << "then from its copy";
        EXPECT_EQ(device->ScaledCopyCount(), 1u);
    }
}

TEST(SoftwareCopyTest, WhatLaterSolidCopiesHideIsLeftOutAndTheFrameStaysTheSame) {
    const auto below = Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 21), "below");
    const auto solid = Texture::Create(40, 30, Noise(40, 30, 22, Alpha::Solid), "solid");
    const auto partial = Texture::Create(30, 20, Noise(30, 20, 23), "partial");
    const Rect big(0, 0, 40, 30);
    const Rect small(0, 0, 30, 20);
    const std::vector<Draw> draws{
        {below, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}},
        {solid, big, {-5.0f, -4.0f, 40, 30}},
        {partial, small, {20.5f, 10.5f, 30, 20}},
        {solid, {5, 5, 20, 15}, {10.0f, 8.0f, 20, 15}}, // on parts of both
        {solid, big, {30.0f, 20.0f, 40, 30}},           // across the bottom-right corner
        {nullptr, {}, {12.0f, 3.0f, 30.0f, 30.0f}, Color(0.9f, 0.1f, 0.2f, 0.4f)},
        {partial, small, {14.0f, 12.0f, 30, 20}},
        {solid, {0, 0, 20, 10}, {16.0f, 13.0f, 20, 10}}, // hides part of the copy just before
        {solid, big, {26.0f, 2.0f, 40, 30}},
    };
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    EXPECT_EQ(Differing(DeviceFrame(*device, draws), SdlFrame(draws)), 0);
}

// A view that jumps farther than the frame (the camera cut to another place) lets the tiles it showed go
// at once, so a frame never holds the tiles of two views; the frames stay what the whole picture draws.
TEST(SoftwareCopyTest, AViewThatJumpsLetsTheTilesItShowedGo) {
    constexpr int kFrameWidth = 600;
    constexpr int kFrameHeight = 400;
    const auto big = Texture::Deferred(
        600, 360,
        [](int, int, Texture::Region region) {
            std::vector<uint8_t> rgba; // the same pixel whatever part is asked for
            for (int y = region.y; y < region.y + region.height; ++y) {
                for (int x = region.x; x < region.x + region.width; ++x) {
                    const auto seed = static_cast<uint32_t>((x * 7919 + y * 104729) * 2654435761u);
                    rgba.insert(rgba.end(),
                                {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                                 static_cast<uint8_t>(x + y), 255});
                }
            }
            return rgba;
        },
        "big");
    const auto whole = Texture::Create(3000, 1800, big->RasteriseAt(3000, 1800), "whole");
    auto tiled = RenderDevice::CreateHeadless(kFrameWidth, kFrameHeight);
    auto reference = RenderDevice::CreateHeadless(kFrameWidth, kFrameHeight);
    const auto frame = [&](RenderDevice& device, const Texture& picture, engine::math::Vector2Int origin) {
        device.BeginFrame(kClear);
        device.SetViewOrigin(origin);
        const Rect source(0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        device.DrawTexture(picture, source,
                           {static_cast<float>(origin.x), static_cast<float>(origin.y), 3000, 1800},
                           Color::White());
        return device.ReadPixels().rgba;
    };
    // Frames at the top-left corner, then at the bottom-right one, each showing parts of 4 x 3 tiles at most.
    const engine::math::Vector2Int views[] = {{-200, -200}, {-201, -201}, {-2300, -1200}, {-2302, -1201}};
    frame(*tiled, *big, views[0]); // a size's first frame is scaled as it is drawn
    for (const auto& origin : views) {
        SCOPED_TRACE(origin.x);
        ASSERT_EQ(Differing(frame(*tiled, *big, origin), frame(*reference, *whole, origin)), 0);
        EXPECT_LE(tiled->TileCount(), 4u * 3u);
    }
}

// A picture that rasterises, drawn far larger than the frame, is made only in the tiles the frame shows;
// the frame is the one the whole picture made at that size draws, wherever the view lies.
TEST(SoftwareCopyTest, APictureFarLargerThanTheFrameIsMadeInTilesAsTheyShow) {
    constexpr int kFrameWidth = 600;
    constexpr int kFrameHeight = 400;
    constexpr int kDrawnWidth = 3000;
    constexpr int kDrawnHeight = 1800;
    // Solid in its top half, noise of every alpha below; the same pixel whatever part is asked for.
    int largestAsked = 0;
    const auto rasterise = [&largestAsked](int width, int height, Texture::Region region) {
        largestAsked = std::max(largestAsked, region.width * region.height);
        std::vector<uint8_t> rgba;
        for (int y = region.y; y < region.y + region.height; ++y) {
            for (int x = region.x; x < region.x + region.width; ++x) {
                const auto seed = static_cast<uint32_t>((x * 7919 + y * 104729 + width) * 2654435761u);
                const uint32_t kind = (seed >> 28) % 3;
                const auto alpha = static_cast<uint8_t>(y < height / 2 || kind == 1 ? 255
                                                        : kind == 0                 ? 0
                                                                                    : (seed >> 8) % 254 + 1);
                rgba.insert(rgba.end(), {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                                         static_cast<uint8_t>(x + y), alpha});
            }
        }
        return rgba;
    };
    const auto big = Texture::Deferred(600, 360, rasterise, "big");
    const auto whole = Texture::Create(kDrawnWidth, kDrawnHeight, big->RasteriseAt(kDrawnWidth, kDrawnHeight),
                                       "whole at the drawn size");
    const auto below = Texture::Create(kFrameWidth, kFrameHeight,
                                       Noise(kFrameWidth, kFrameHeight, 31, Alpha::Solid), "below");
    const auto sprite = Texture::Create(90, 70, Noise(90, 70, 32), "sprite");
    const auto solid = Texture::Create(120, 80, Noise(120, 80, 33, Alpha::Solid), "solid");
    // The device drawing the tiled picture, and one drawing the whole picture copied pixel for pixel.
    auto tiled = RenderDevice::CreateHeadless(kFrameWidth, kFrameHeight);
    auto reference = RenderDevice::CreateHeadless(kFrameWidth, kFrameHeight);
    const auto frame = [&](RenderDevice& device, const Texture& picture, int step, bool withPicture) {
        device.BeginFrame(kClear);
        device.DrawTexture(*below, {0, 0, kFrameWidth, kFrameHeight}, {0, 0, kFrameWidth, kFrameHeight},
                           Color::White());
        const Rect source(0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        // Two copies side by side, as neighbouring levels' backgrounds are, the later one partly over
        // the earlier; the view slides by fractions of a pixel and by many.
        const float x = -1200.0f + 37.3f * static_cast<float>(step);
        const float y = -700.0f + 11.6f * static_cast<float>(step % 9);
        if (withPicture) {
            device.DrawTexture(picture, source, {x, y, kDrawnWidth, kDrawnHeight}, Color::White());
        }
        device.DrawTexture(*sprite, {0, 0, 90, 70}, {250.5f, 120.2f, 90, 70}, Color::White());
        if (withPicture) {
            device.DrawTexture(picture, source, {x + 2650.0f, y + 450.5f, kDrawnWidth, kDrawnHeight},
                               step % 4 == 0 ? Color(0.8f, 0.9f, 0.6f, 0.7f) : Color::White());
        }
        device.DrawTexture(*solid, {0, 0, 120, 80},
                           {400.0f - 3.0f * static_cast<float>(step), 300.0f, 120, 80}, Color::White());
        return device.ReadPixels().rgba;
    };
    frame(*tiled, *big, 0, true); // a size's first frame is scaled as it is drawn, in case it changes
    largestAsked = 0;
    for (int step = 1; step < 40; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(Differing(frame(*tiled, *big, step, true), frame(*reference, *whole, step, true)), 0);
        if (step == 1) {
            // 12 x 8 tiles of 256 pixels in all; the frame shows parts of 4 x 3 of each copy at most.
            EXPECT_LE(tiled->TileCount(), 2u * 4u * 3u) << "only what the frame shows";
        }
    }
    EXPECT_EQ(largestAsked, 256 * 256) << "made a tile at a time";
    for (int step = 40; step < 300; ++step) {
        frame(*tiled, *big, step, false);
    }
    EXPECT_EQ(tiled->TileCount(), 0u) << "tiles not drawn for a while are let go";
    for (int step = 300; step < 303; ++step) {
        ASSERT_EQ(Differing(frame(*tiled, *big, step, true), frame(*reference, *whole, step, true)), 0);
    }
}

TEST(SoftwareCopyTest, FilledRectanglesAreSdlsToo) {
    const auto below = Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 9), "below");
    struct Case {
        const char* name;
        Rect rect;
        Color color;
    } cases[] = {
        {"solid, at fractions of a pixel", {5.7f, 3.2f, 20.6f, 11.9f}, Color(1.0f, 0.5f, 0.0f, 1.0f)},
        {"half see-through, across the top-left corner",
         {-4.5f, -2.5f, 20.0f, 15.0f},
         Color(0.1f, 0.9f, 0.3f, 0.5f)},
        {"faint, across the bottom-right corner",
         {40.2f, 30.9f, 40.0f, 40.0f},
         Color(0.8f, 0.2f, 0.7f, 0.1f)},
        {"thinner than a pixel", {30.0f, 10.0f, 0.4f, 20.0f}, Color(1.0f, 1.0f, 1.0f, 0.7f)},
        {"clear", {0.0f, 0.0f, 64.0f, 48.0f}, Color(1.0f, 0.0f, 0.0f, 0.0f)},
        {"off the frame", {-20.0f, 5.0f, 10.0f, 10.0f}, Color(1.0f, 0.0f, 0.0f, 1.0f)},
    };
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Draw> draws{{below, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}},
                                      {nullptr, {}, c.rect, c.color}};
        EXPECT_EQ(Differing(DeviceFrame(*device, draws), SdlFrame(draws)), 0);
    }
}

TEST(SoftwareCopyTest, AFrameDrawnOnlyWhereItDiffersFromTheLastIsTheFrameDrawnWhole) {
    // A scene of sprites changing a little from frame to frame, as a level does: each frame is drawn on
    // one device, which draws only what changed, and on a new one, which draws it all.
    const std::shared_ptr<Texture> pictures[] = {
        Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 31, Alpha::Solid), "ground"),
        Texture::Create(23, 17, Noise(23, 17, 32), "see-through"),
        Texture::Create(15, 11, Noise(15, 11, 33, Alpha::Solid), "solid"),
        Texture::Create(12, 9, Noise(12, 9, 34), "small"),
    };
    uint32_t seed = 99;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::vector<Draw> scene{{pictures[0], {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}}};
    for (int i = 0; i < 9; ++i) {
        const auto& picture = pictures[1 + i % 3];
        const Rect whole(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
        scene.push_back({picture,
                         whole,
                         {static_cast<float>(next(60)) - 8.0f, static_cast<float>(next(44)) - 6.0f,
                          whole.width, whole.height}});
    }
    scene.push_back({nullptr, {}, {20.0f, 30.0f, 25.0f, 6.0f}, Color(0.1f, 0.2f, 0.9f, 0.5f)});
    auto drawScene = [](RenderDevice& target, const std::vector<Draw>& draws) {
        for (const Draw& draw : draws) {
            if (draw.texture == nullptr) {
                target.FillRect(draw.dest, draw.color);
            } else {
                target.DrawTexture(*draw.texture, draw.source, draw.dest, draw.color, draw.angle,
                                   {-1.0f, -1.0f}, draw.flipX);
            }
        }
    };
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    auto whole = RenderDevice::CreateHeadless(kWidth, kHeight);
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (size_t i = 1; i < scene.size(); ++i) {
            Draw& draw = scene[i];
            switch (next(16)) {
            case 0: // less than a pixel, which may or may not cross a pixel's edge
                draw.dest.x += 0.3f;
                break;
            case 1:
                draw.dest.y -= 2.0f;
                break;
            case 2: // up the drawing order
                std::swap(scene[i], scene[i - 1 > 0 ? i - 1 : i]);
                break;
            case 3:
                draw.color = draw.color == Color::White() ? Color(0.8f, 0.9f, 0.5f, 0.7f) : Color::White();
                break;
            case 4: // turned or mirrored: SDL draws it
                draw.angle = draw.angle == 0.0f ? 30.0f : 0.0f;
                break;
            case 5:
                draw.flipX = !draw.flipX;
                break;
            case 6: // scaled, and copied once drawn at that size twice
                if (draw.texture != nullptr) {
                    draw.dest.width =
                        draw.dest.width == draw.source.width ? draw.source.width * 1.5f : draw.source.width;
                }
                break;
            case 7: // gone for a frame
                draw.color.a = draw.color.a > 0.0f ? 0.0f : 1.0f;
                break;
            default:
                break;
            }
        }
        // The ground hides the clear colour, so the other device's, changed every frame, makes it draw
        // every pixel again; it has drawn the same frames before, so it has made the same scaled copies.
        whole->BeginFrame(frame % 2 == 0 ? Color::Black() : Color::White());
        drawScene(*whole, scene);
        device->BeginFrame(kClear);
        drawScene(*device, scene);
        if (frame % 10 == 5) { // read back halfway, and drawn on
            EXPECT_EQ(Differing(device->ReadPixels().rgba, whole->ReadPixels().rgba), 0);
            for (RenderDevice* target : {device.get(), whole.get()}) {
                target->FillRect({10.0f, 10.0f, 30.0f, 20.0f}, Color(1.0f, 1.0f, 1.0f, 0.3f));
            }
        }
        device->Present();
        whole->Present();
        ASSERT_EQ(Differing(device->ReadPixels().rgba, whole->ReadPixels().rgba), 0);
    }
}

TEST(SoftwareCopyTest, AFrameScrolledFromTheLastIsTheFrameDrawnWhole) {
    // A world of tiles, a see-through background and sprites seen through a view moving by whole pixels,
    // under an interface that stays put: each frame is drawn on one device, which starts from the last
    // frame moved with the view, and on one that is made to draw every pixel (as in the test above, over
    // a picture of the clear colour hiding its own, which changes every frame).
    const std::shared_ptr<Texture> pictures[] = {
        Texture::Create(16, 12, Noise(16, 12, 51, Alpha::Solid), "light tile"),
        Texture::Create(16, 12, Noise(16, 12, 52, Alpha::Solid), "dark tile"),
        Texture::Create(90, 70, Noise(90, 70, 53), "background"),
        Texture::Create(13, 9, Noise(13, 9, 54), "sprite"),
        Texture::Create(20, 10, Noise(20, 10, 55), "button"),
    };
    uint32_t seed = 7;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const auto whole = [](const std::shared_ptr<Texture>& picture) {
        return Rect(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    };
    // In world pixels, placed at the view's origin; the fractions stay as the view moves.
    std::vector<Draw> world;
    for (int row = -2; row < 6; ++row) {
        for (int column = -2; column < 7; ++column) {
            const auto& tile = pictures[(row + column + 4) % 2];
            world.push_back(
                {tile,
                 whole(tile),
                 {static_cast<float>(column * 16) + 0.5f, static_cast<float>(row * 12) + 0.25f, 16, 12}});
        }
    }
    world.push_back({pictures[2], whole(pictures[2]), {-10.5f, -8.25f, 90, 70}});
    for (int i = 0; i < 7; ++i) {
        world.push_back({pictures[3],
                         whole(pictures[3]),
                         {static_cast<float>(next(80)) - 10.3f, static_cast<float>(next(60)) - 8.6f, 13, 9}});
    }
    world.push_back({nullptr, {}, {30.4f, 20.7f, 14.0f, 5.0f}, Color(0.9f, 0.3f, 0.1f, 0.6f)});
    // In screen pixels.
    std::vector<Draw> screen{
        {pictures[4], whole(pictures[4]), {2.0f, 2.0f, 20, 10}},
        {nullptr, {}, {40.5f, 1.0f, 20.0f, 6.0f}, Color(0.0f, 0.0f, 0.0f, 0.5f)},
        {pictures[4], whole(pictures[4]), {44.0f, 36.0f, 20, 10}, Color(1.0f, 1.0f, 1.0f, 0.8f)},
    };
    const auto cover = Texture::Create(
        kWidth, kHeight,
        [] {
            std::vector<uint8_t> rgba;
            for (int i = 0; i < kWidth * kHeight; ++i) {
                rgba.insert(rgba.end(), {Byte(kClear.r), Byte(kClear.g), Byte(kClear.b), 255});
            }
            return rgba;
        }(),
        "clear");
    auto device = RenderDevice::CreateHeadless(kWidth, kHeight);
    auto everything = RenderDevice::CreateHeadless(kWidth, kHeight);
    int frame = 0;
    auto drawFrame = [&](RenderDevice& target, engine::math::Vector2Int origin) {
        if (&target == everything.get()) {
            target.BeginFrame(frame % 2 == 0 ? Color::Black() : Color::White());
            target.DrawTexture(*cover, whole(cover), whole(cover), Color::White());
        } else {
            target.BeginFrame(kClear);
            target.SetViewOrigin(origin);
        }
        for (const Draw& draw : world) {
            Rect dest = draw.dest;
            dest.x += static_cast<float>(origin.x);
            dest.y += static_cast<float>(origin.y);
            if (draw.texture == nullptr) {
                target.FillRect(dest, draw.color);
            } else {
                target.DrawTexture(*draw.texture, draw.source, dest, draw.color, draw.angle, {-1.0f, -1.0f},
                                   draw.flipX);
            }
        }
        for (const Draw& draw : screen) {
            if (draw.texture == nullptr) {
                target.FillRect(draw.dest, draw.color);
            } else {
                target.DrawTexture(*draw.texture, draw.source, draw.dest, draw.color);
            }
        }
    };
    engine::math::Vector2Int origin{0, 0};
    for (; frame < 120; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        static constexpr engine::math::Vector2Int kMoves[] = {{0, 0},   {1, 0},  {-2, 1}, {0, -3},  {3, 2},
                                                              {-1, -1}, {40, 0}, {0, 0},  {-70, 0}, {0, 0}};
        const engine::math::Vector2Int move = kMoves[next(10)];
        origin = {std::clamp(origin.x + move.x, -40, 20), std::clamp(origin.y + move.y, -30, 15)};
        for (size_t i = world.size() - 8; i < world.size(); ++i) { // the sprites and the fill
            Draw& draw = world[i];
            switch (next(12)) {
            case 0:
                draw.dest.x += 0.4f;
                break;
            case 1:
                draw.dest.y -= 1.0f;
                break;
            case 2:
                draw.angle = draw.angle == 0.0f ? 20.0f : 0.0f;
                break;
            case 3:
                draw.flipX = !draw.flipX;
                break;
            case 4:
                draw.color = draw.color == Color::White() ? Color(0.6f, 0.9f, 0.5f, 0.8f) : Color::White();
                break;
            case 5:
                if (draw.texture != nullptr) {
                    draw.dest.width = draw.dest.width == 13.0f ? 19.0f : 13.0f;
                }
                break;
            default:
                break;
            }
        }
        if (next(6) == 0) { // the interface changes too
            screen[2].dest.x = screen[2].dest.x == 44.0f ? 40.0f : 44.0f;
        }
        // Gone for a frame: the background is seen under the tiles' gap.
        world[next(static_cast<uint32_t>(world.size()))].color.a = next(4) == 0 ? 0.0f : 1.0f;
        drawFrame(*device, origin);
        drawFrame(*everything, origin);
        if (frame % 15 == 7) { // read back halfway, and drawn on
            EXPECT_EQ(Differing(device->ReadPixels().rgba, everything->ReadPixels().rgba), 0);
            for (RenderDevice* target : {device.get(), everything.get()}) {
                target->FillRect({10.0f, 10.0f, 30.0f, 20.0f}, Color(1.0f, 1.0f, 1.0f, 0.3f));
            }
        }
        device->Present();
        everything->Present();
        ASSERT_EQ(Differing(device->ReadPixels().rgba, everything->ReadPixels().rgba), 0);
    }
}

TEST(SoftwareCopyTest, AWindowDrawingInSoftwareShowsWhatAnOffscreenFrameDraws) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0); // a display is not needed, but may be used
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    std::unique_ptr<RenderDevice> window;
    try {
        window = RenderDevice::CreateWindowed("test", kWidth, kHeight);
    } catch (const std::exception& error) {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        GTEST_SKIP() << error.what();
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_EQ(window->Width(), kWidth);
    ASSERT_EQ(window->Height(), kHeight);
    auto offscreen = RenderDevice::CreateHeadless(kWidth, kHeight);
    const auto below = Texture::Create(kWidth, kHeight, Noise(kWidth, kHeight, 41), "below");
    const auto picture = Texture::Create(23, 17, Noise(23, 17, 42), "picture");
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const auto step = static_cast<float>(frame);
        for (RenderDevice* device : {window.get(), offscreen.get()}) {
            device->BeginFrame(kClear);
            if (frame != 3) {
                device->DrawTexture(*below, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, Color::White());
            }
            device->DrawTexture(*picture, {0, 0, 23, 17}, {3.0f + step * 5.5f, 4.0f, 23, 17}, Color::White());
            device->DrawTexture(*picture, {0, 0, 23, 17}, {30.0f, 20.0f - step, 34.5f, 25.5f}, Color::White(),
                                step * 20.0f);
            device->FillRect({10.0f, 30.0f + step, 40.0f, 8.0f}, Color(0.9f, 0.2f, 0.1f, 0.6f));
            device->Present();
        }
        const std::vector<uint8_t> expected = offscreen->ReadPixels().rgba;
        EXPECT_EQ(Differing(window->ReadPixels().rgba, expected), 0);
        // What the window shows: the colours, sent only where they changed.
        SDL_Surface* shown = SDL_GetWindowSurface(static_cast<SDL_Window*>(window->NativeWindow()));
        ASSERT_NE(shown, nullptr);
        SDL_Surface* read = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->w * read->h * 4, static_cast<int>(expected.size()));
        int differing = 0;
        for (int y = 0; y < read->h; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(read->pixels) + static_cast<ptrdiff_t>(y) * read->pitch;
            for (int x = 0; x < read->w * 4; x += 4) {
                const size_t at = static_cast<size_t>(y * read->w * 4 + x);
                differing +=
                    std::equal(row + x, row + x + 3, expected.begin() + static_cast<ptrdiff_t>(at)) ? 0 : 1;
            }
        }
        SDL_FreeSurface(read);
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(window->ScaledCopyCount(), 1u); // drawn in software, as offscreen
}

} // namespace
