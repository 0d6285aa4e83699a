#include "RenderFixture.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace render_test;
using engine::render::Renderer;
using engine::render::Texture;

namespace {

class SpriteIndexTest : public RenderFixture {
protected:
    SpriteIndexTest() { render.SetDrawing(false); }

    // The frame's renderers through the index, then through every renderer: the same, in the same order.
    void ExpectTheFullWalksFrame(int round) {
        render.SetCullIndex(true);
        render.DrawFrame();
        const std::vector<Renderer*> indexed = render.LastDrawn();
        render.SetCullIndex(false);
        render.DrawFrame();
        ASSERT_EQ(indexed, render.LastDrawn()) << "round " << round;
        render.SetCullIndex(true);
    }
};

TEST_F(SpriteIndexTest, TheIndexedFrameDrawsWhatTheFullWalkDrawsThroughEveryKindOfChange) {
    std::mt19937 random(22);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // On half units, so that equal heights (kept in creation order) are common.
    const auto place = [&] {
        return Vector3{std::round(between(-60, 60)) / 2, std::round(between(-40, 40)) / 2, 0};
    };
    // Small and large (asked every frame), pivots inside and outside the picture, and none.
    const std::vector<std::shared_ptr<const Sprite>> sprites = {
        Sprite::WhiteSquare(),
        Sprite::Create(Texture::Solid(30, 10, 0, 255, 0), 10.0f, {0.0f, 0.0f}),
        Sprite::Create(Texture::Solid(10, 40, 0, 0, 255), 10.0f, {1.0f, 0.5f}),
        Sprite::Create(Texture::Solid(8, 8, 255, 0, 0), 4.0f, {-1.0f, 2.0f}),
        Sprite::Create(Texture::Solid(70, 4, 255, 0, 255), 10.0f,
                       {0.0f, 0.5f}), // a pole turning about one end
        Sprite::Create(Texture::Solid(250, 20, 255, 255, 0), 10.0f, {0.5f, 0.5f}),
        nullptr,
    };
    std::vector<SpriteRenderer*> renderers;
    const auto spawn = [&] {
        auto& renderer = AddSprite("sprite", place(), Color::White(), pick(3),
                                   sprites[pick(static_cast<int>(sprites.size()))]);
        renderers.push_back(&renderer);
    };
    for (int i = 0; i < 80; ++i) {
        spawn();
    }
    for (int round = 0; round < 400; ++round) {
        for (int change = 0; change < 6; ++change) {
            SpriteRenderer& renderer = *renderers[pick(static_cast<int>(renderers.size()))];
            GameObject& object = renderer.GetGameObject();
            // Most frames nothing comes, goes or changes parent, so the index lives on from frame to frame.
            const bool structural = round % 8 == 0;
            switch (structural ? pick(12) : pick(10)) {
            case 0:
                object.GetTransform().SetPosition(place());
                break;
            case 1: // a small step, across a cell's edge now and then
                object.GetTransform().Translate(
                    {std::round(between(-2, 2)) / 2, std::round(between(-2, 2)) / 2, 0});
                break;
            case 2:
                object.GetTransform().SetRotation(between(-180, 180));
                break;
            case 3:
                object.GetTransform().SetLocalScale({between(-3, 3), between(-3, 3), 1});
                break;
            case 4:
            case 5:
                renderer.sprite = sprites[pick(static_cast<int>(sprites.size()))];
                break;
            case 6:
                object.SetActive(!object.ActiveSelf());
                break;
            case 7:
                renderer.SetEnabled(!renderer.Enabled());
                break;
            case 8:
                renderer.flipX = !renderer.flipX;
                renderer.flipY = pick(2) == 0;
                renderer.color.a = pick(6) == 0 ? 0.0f : 1.0f;
                renderer.sortingOrder = pick(3);
                break;
            case 9: // the camera pans, now and then far out
                camera->GetTransform().SetPosition({between(-25, 25), between(-15, 15), -10});
                camera->SetOrthographicSize(pick(8) == 0 ? between(20, 60) : between(2, 8));
                break;
            case 10: // gone at the frame's end, its children with it; destroyed ones are not drawn meanwhile
                if (renderers.size() > 20) {
                    std::erase_if(renderers, [&](SpriteRenderer* r) {
                        for (const engine::core::Transform* at = &r->GetTransform(); at != nullptr;
                             at = at->Parent()) {
                            if (at == &object.GetTransform()) {
                                return true;
                            }
                        }
                        return false;
                    });
                    GameObject::Destroy(&object);
                }
                spawn();
                break;
            default: { // under another sprite's object, or back to the top
                GameObject& other = renderers[pick(static_cast<int>(renderers.size()))]->GetGameObject();
                bool below = false; // no loops: `other` must not sit under `object`
                for (const engine::core::Transform* at = &other.GetTransform(); at != nullptr;
                     at = at->Parent()) {
                    below = below || at == &object.GetTransform();
                }
                object.SetParent(below || pick(3) == 0 ? nullptr : &other, pick(2) == 0);
                break;
            }
            }
        }
        ExpectTheFullWalksFrame(round);
        engine.Tick(0.0); // commits what was destroyed
        ExpectTheFullWalksFrame(round);
    }
}

} // namespace
