/*
 * Gives the render tests an engine, a headless render system and one camera, and turns world
 * points into pixels to compare. A test adds sprites with AddSprite, calls Frame to tick the
 * engine and read the picture back, then looks up a pixel with At. The engine, render system and
 * camera live as long as one test, so changes to them last from one Frame to the next within it.
 */
#pragma once
// A headless frame of 200 x 100 pixels seen by a camera at the origin with orthographic size 5, so a
// world unit is 10 pixels and world (0, 0) is pixel (100, 50).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace render_test {

using engine::core::Engine;
using engine::core::GameObject;
using engine::math::Color;
using engine::math::Vector2;
using engine::math::Vector3;
using engine::render::Camera;
using engine::render::PixelBuffer;
using engine::render::RenderDevice;
using engine::render::RenderSystem;
using engine::render::Sprite;
using engine::render::SpriteRenderer;
using Pixel = PixelBuffer::Pixel;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Compares channel by channel, alpha included. The slack absorbs rounding: 255 at half strength is
// 127.5, which may come out as 127 or 128.
inline bool Near(Pixel actual, Pixel expected, int tolerance = 2) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

inline std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
           std::to_string(p.a) + ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    RenderFixture() {
        auto& eye = GameObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        // Makes kBlack the value of a pixel that nothing covers.
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer& AddSprite(const std::string& name, Vector3 position, Color color = Color::White(),
                              int order = 0, std::shared_ptr<const Sprite> sprite = Sprite::WhiteSquare()) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        renderer.color = color;
        renderer.sortingOrder = order;
        return renderer;
    }

    PixelBuffer Frame() {
        // A tick of 0.0 draws the frame that is then read back.
        engine.Tick(0.0);
        return render.ReadPixels();
    }

    // The pixel that shows world point `world`.
    static Pixel At(const PixelBuffer& frame, Vector2 world) {
        // Holds only for the camera as the constructor leaves it; after a move or a resize, use
        // pixel coordinates. World (-1.5, 0.2) gives pixel (85, 48).
        return frame.At(static_cast<int>(100.0f + world.x * 10.0f),
                        static_cast<int>(50.0f - world.y * 10.0f));
    }

    Engine engine;
    // Must stay declared after engine: members are initialised in order of declaration, and this
    // one calls into engine.
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderDevice::CreateHeadless(kWidth, kHeight));
    Camera* camera = nullptr;
};

} // namespace render_test
