/*
 * Turns a DemoConfig into game objects: a camera, the zone, one object per wall polyline and the
 * pig. Loading and building are separate steps, so the caller passes the result of LoadConfig on
 * to Build. Once built, DemoPig and DemoZone carry the behaviour. For walls and the zone, the
 * physics shape and the picture are sized separately from the same config values, so a change to
 * one must be matched in the other.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/DemoPig.h"
#include "app/demo/DemoZone.h"
#include "engine/assets/Record.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>
#include <string>

namespace demo {

using engine::core::GameObject;
using engine::math::Vector2;
using engine::math::Vector3;

namespace {

// Walls draw above the floor and zone, below the pig.
constexpr int kZoneOrder = 0;
constexpr int kWallOrder = 1;
constexpr int kPigOrder = 2;

void BuildWall(const DemoConfig::Wall& wall, const DemoConfig& config, int index) {
    GameObject& object = GameObject::Create("Wall" + std::to_string(index));
    object.AddComponent<engine::physics::EdgeCollider2D>().SetPoints(wall.points);
    // The collider has no picture of its own: each segment is a stretched white square, a little
    // longer than the segment so the corners close.
    for (size_t i = 1; i < wall.points.size(); ++i) {
        // The wall object is never moved, so the same points serve the collider and the segments'
        // local positions. With fewer than two points no segment is drawn.
        const Vector2 from = wall.points[i - 1];
        const Vector2 to = wall.points[i];
        const Vector2 along = to - from;
        GameObject& segment = GameObject::Create("Segment" + std::to_string(i), &object);
        const Vector2 middle = (from + to) * 0.5f;
        segment.GetTransform().SetLocalPosition({middle.x, middle.y, 0.0f});
        // atan2 gives radians and the transform is given degrees: a segment going straight up,
        // along = (0, 2), turns by 90.
        segment.GetTransform().SetLocalRotation(std::atan2(along.y, along.x) * 180.0f /
                                                std::numbers::pi_v<float>);
        // Half the thickness sticks out at each end: a segment 3 long with thickness 0.16 is drawn
        // 3.16 long, 0.08 past each point.
        segment.GetTransform().SetLocalScale(
            {along.Magnitude() + config.wallThickness, config.wallThickness, 1.0f});
        auto& renderer = segment.AddComponent<engine::render::SpriteRenderer>();
        renderer.sprite = engine::render::Sprite::WhiteSquare();
        renderer.color = config.wallColor;
        renderer.sortingOrder = kWallOrder;
    }
}

void BuildZone(const DemoConfig& config) {
    GameObject& zone = GameObject::Create("Zone");
    zone.GetTransform().SetPosition({config.zoneCenter.x, config.zoneCenter.y, 0.0f});
    auto& trigger = zone.AddComponent<engine::physics::CircleCollider2D>();
    trigger.SetRadius(config.zoneRadius);
    trigger.SetIsTrigger(true);
    zone.AddComponent<DemoZone>();

    // On a child, so scaling the picture to the radius leaves the trigger's size alone.
    GameObject& picture = GameObject::Create("ZonePicture", &zone);
    auto& renderer = picture.AddComponent<engine::render::SpriteRenderer>();
    renderer.sprite = engine::render::Sprite::Load(config.zoneSprite);
    renderer.sortingOrder = kZoneOrder;
    const float diameter = renderer.sprite->Size().x;
    if (diameter > 0.0f) {
        // One factor for both axes, taken from the sprite's width: radius 1 with a sprite 4 wide
        // gives 2 / 4 = 0.5. A sprite of zero width keeps its scale, which avoids dividing by
        // zero.
        const float scale = 2.0f * config.zoneRadius / diameter;
        picture.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void BuildPig(const DemoConfig& config, bool scripted) {
    GameObject& pig = GameObject::Create("Pig");
    pig.GetTransform().SetPosition({config.pigStart.x, config.pigStart.y, 0.0f});
    pig.AddComponent<engine::physics::Rigidbody2D>().SetBodyType(engine::physics::BodyType2D::Dynamic);
    pig.AddComponent<engine::physics::CircleCollider2D>().SetRadius(config.pigRadius);
    auto& renderer = pig.AddComponent<engine::render::SpriteRenderer>();
    // Drawn at the sprite's own size, unlike the zone's picture: pigRadius changes only the
    // collider.
    renderer.sprite = engine::render::Sprite::Load(config.pigSprite);
    renderer.sortingOrder = kPigOrder;
    // Added after the rigidbody, which DemoPig looks up once in Awake; without it the pig's Update
    // does nothing.
    auto& controller = pig.AddComponent<DemoPig>();
    controller.speed = config.pigSpeed;
    controller.scripted = scripted;
    controller.scriptedDirection = config.scriptedDirection;
    controller.scriptedSeconds = config.scriptedSeconds;
}

} // namespace

DemoConfig DemoScene::LoadConfig() {
    return engine::assets::LoadRecord<DemoConfig>(kConfigPath);
}

void DemoScene::Build(const DemoConfig& config, bool scripted) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetOrthographicSize(config.cameraSize);
    camera.SetBackgroundColor(config.background);

    BuildZone(config);
    for (size_t i = 0; i < config.walls.size(); ++i) {
        BuildWall(config.walls[i], config, static_cast<int>(i));
    }
    BuildPig(config, scripted);
}

} // namespace demo
