#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace engine::physics {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Shapes whose boxes are this far apart are farther apart than the overlap test's tolerance (10 epsilon),
// with room for rounding at any coordinate a level reaches; a box's shape lies inside it.
constexpr float kTouchMargin = b2_linearSlop;
// How far a moving trigger may go before its neighbourhood of still colliders is looked up again.
constexpr float kNeighbourhoodMargin = 0.5f;
// Half the size of the box around a point query; the exact test follows.
constexpr float kPointQueryMargin = 0.001f;

bool IsFinite(math::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsFinite(math::Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
    case BodyType2D::Dynamic:
        return b2_dynamicBody;
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        break;
    }
    return b2_staticBody;
}

// Changes whenever this transform or one above it (up to `stopAt`) is written or reparented: versions only
// grow, so a write anywhere in the chain changes the mix. Parents' writes are not in a transform's own
// version, and a body must follow them too.
uint64_t ChainStamp(const core::Transform& transform, const core::Transform* stopAt) {
    uint64_t stamp = 1469598103934665603ull;
    for (const core::Transform* at = &transform; at != nullptr && at != stopAt; at = at->Parent()) {
        stamp = (stamp ^ at->Version()) * 1099511628211ull;
        stamp = (stamp ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(at))) * 1099511628211ull;
    }
    return stamp;
}

class FixtureCollector final : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& found) : _found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _found.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _found;
};

struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    uint64_t stamp = 0; // transform chain when the body and the transform last agreed
    b2Vec2 lastPosition{0.0f, 0.0f};
    float lastAngle = 0.0f;
    bool moving = false; // MovePosition borrowed the velocity for this step
    b2Vec2 restoreVelocity{0.0f, 0.0f};
};

// A fixture that may touch a trigger, with the box around all its children.
struct Candidate {
    b2AABB box;
    const b2Fixture* fixture;
    size_t slot;
};

struct ColliderRecord {
    Collider2D* owner = nullptr;
    b2Body* body = nullptr;    // where the fixtures hang: the rigidbody's or ownBody
    int rigidbody = -1;        // body slot, or -1 for a static collider
    b2Body* ownBody = nullptr; // the static body of a collider without a rigidbody
    std::vector<b2Fixture*> fixtures;
    bool attachDirty = true;
    bool shapeDirty = true;
    bool built = false;
    uint64_t stamp = 0; // own body: the world chain; child of a body: the chain up to the body's object
    math::Vector3 scale{};
    // A moving trigger's neighbourhood: the fixtures of still colliders (own static bodies) that a box
    // query found around it, good while no still fixture changed and the trigger stays in the box.
    b2AABB nearBox{};
    uint64_t nearGeneration = 0;
    std::vector<Candidate> near;
};

} // namespace

// The Box2D world and our records of what lives in it. Records are addressed by slot (the components
// keep theirs), and fixtures carry slot + 1 as user data.
struct PhysicsSystem::World final : public b2ContactFilter {
    explicit World(PhysicsSystem& system_) : system(system_) {
        world.SetContactFilter(this);
        // Few bodies, all driven every step: sleeping would only add cases.
        world.SetAllowSleeping(false);
        // Nothing applies forces (bodies are moved by velocity), so clearing them after each step
        // would only walk every body, one static body per stone, to zero what is zero.
        world.SetAutoClearForces(false);
    }
    ~World() override = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Solid contacts only: triggers are tested by us after the step, for every kind of body.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) {
            return false;
        }
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca != nullptr && cb != nullptr && system.LayersCollide(ca->Layer(), cb->Layer());
    }

    Collider2D* ColliderOf(const b2Fixture* fixture) const {
        // Box2D 2.4 offers no const accessor for user data; reading it changes nothing.
        const uintptr_t slot = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
        return slot > 0 && slot <= colliders.size() ? colliders[slot - 1].owner : nullptr;
    }

    template <class Record> static int Allocate(std::vector<Record>& records, std::vector<int>& free) {
        if (!free.empty()) {
            const int slot = free.back();
            free.pop_back();
            return slot;
        }
        records.emplace_back();
        return static_cast<int>(records.size() - 1);
    }

    b2Body* CreateBody(b2BodyType type, const core::Transform& transform, const std::string& name) {
        b2BodyDef def;
        def.type = type;
        def.allowSleep = false;
        const math::Vector3 position = transform.Position();
        const float angle = transform.Rotation() * kRadiansPerDegree;
        if (IsFinite(position) && std::isfinite(angle)) {
            def.position.Set(position.x, position.y);
            def.angle = angle;
        } else {
            core::Log::Error("Object '" + name +
                             "' has a non-finite position; its body starts at the origin.");
        }
        return world.CreateBody(&def);
    }

    static bool PushPose(b2Body& body, const core::Transform& transform) {
        const math::Vector3 position = transform.Position();
        const float angle = transform.Rotation() * kRadiansPerDegree;
        if (!IsFinite(position) || !std::isfinite(angle)) {
            core::Log::Error("Object '" + transform.GetGameObject().Name() +
                             "' was moved to a non-finite position; its body stays where it was.");
            return false;
        }
        body.SetTransform({position.x, position.y}, angle);
        return true;
    }

    void DestroyFixtures(ColliderRecord& record) {
        ++stillGeneration;
        if (record.body != nullptr) {
            for (b2Fixture* fixture : record.fixtures) {
                record.body->DestroyFixture(fixture);
            }
        }
        record.fixtures.clear();
        record.built = false;
    }

    // Takes part in the world now: its fixtures exist and its body is simulated.
    static bool TakesPart(const ColliderRecord& record) {
        return record.owner != nullptr && !record.fixtures.empty() && record.body->IsEnabled() &&
               !record.owner->IsDestroyed() && record.owner->IsActiveAndEnabled();
    }

    static void SyncBody(BodyRecord& record) {
        const core::Transform& transform = record.owner->GetTransform();
        const uint64_t stamp = ChainStamp(transform, nullptr);
        if (stamp == record.stamp) {
            return;
        }
        record.stamp = stamp;
        if (PushPose(*record.body, transform)) {
            record.lastPosition = record.body->GetPosition();
            record.lastAngle = record.body->GetAngle();
        }
    }

    void Attach(size_t slot) {
        ColliderRecord& record = colliders[slot];
        record.attachDirty = false;
        Collider2D& collider = *record.owner;
        const Rigidbody2D* rigidbody = collider.GetGameObject().GetComponentInParent<Rigidbody2D>();
        // A rigidbody that has not woken up yet has no body; it marks everyone again when it does.
        const int bodySlot = rigidbody != nullptr ? rigidbody->_slot : -1;
        if (bodySlot == record.rigidbody && record.body != nullptr) {
            return;
        }
        DestroyFixtures(record);
        if (bodySlot >= 0) {
            if (record.ownBody != nullptr) {
                world.DestroyBody(record.ownBody);
                record.ownBody = nullptr;
            }
            record.body = bodies[bodySlot].body;
        } else {
            if (record.ownBody == nullptr) {
                const core::Transform& transform = collider.GetTransform();
                record.ownBody = CreateBody(b2_staticBody, transform, collider.GetGameObject().Name());
                record.stamp = ChainStamp(transform, nullptr);
            }
            record.body = record.ownBody;
        }
        record.rigidbody = bodySlot;
        record.shapeDirty = true;
    }

    const core::Transform* BodyTransformOf(const ColliderRecord& record) const {
        return record.rigidbody >= 0 ? &bodies[record.rigidbody].owner->GetTransform() : nullptr;
    }

    void Build(size_t slot) {
        ColliderRecord& record = colliders[slot];
        DestroyFixtures(record); // and so a new still fixture is seen by the moving triggers
        record.shapeDirty = false;
        record.built = true;
        const Collider2D& collider = *record.owner;
        const core::Transform& transform = collider.GetTransform();
        const math::Vector3 scale = transform.LossyScale();
        record.scale = scale;
        const core::Transform* bodyTransform = BodyTransformOf(record);
        const bool onBodyObject = bodyTransform == nullptr || bodyTransform == &transform;
        b2Body& body = *record.body;
        // Into the body's frame. On the body's own object that is the scale alone; a child goes through
        // the world, where the body was just put.
        auto toBody = [&](math::Vector2 local) -> b2Vec2 {
            if (onBodyObject) {
                return {local.x * scale.x, local.y * scale.y};
            }
            const math::Vector3 worldPoint = transform.TransformPoint({local.x, local.y, 0.0f});
            return body.GetLocalPoint({worldPoint.x, worldPoint.y});
        };

        b2FixtureDef def;
        def.density = 1.0f;
        def.friction = 0.0f; // characters slide along walls instead of sticking to them
        def.restitution = 0.0f;
        def.isSensor = collider.IsTrigger();
        def.userData.pointer = slot + 1;

        const Collider2D::Outline outline = collider.LocalOutline();
        if (!IsFinite(scale)) {
            core::Log::Error("Object '" + collider.GetGameObject().Name() +
                             "' has a non-finite scale; its collider has no shape.");
            return;
        }
        if (outline.isCircle) {
            b2CircleShape circle;
            circle.m_p = toBody(outline.center);
            circle.m_radius = outline.radius * std::max(std::abs(scale.x), std::abs(scale.y));
            def.shape = &circle;
            record.fixtures.push_back(body.CreateFixture(&def));
            return;
        }
        for (size_t i = 1; i < outline.points.size(); ++i) {
            const b2Vec2 from = toBody(outline.points[i - 1]);
            const b2Vec2 to = toBody(outline.points[i]);
            // Box2D cannot use a segment shorter than its slop; a repeated point just joins its neighbours.
            if (b2DistanceSquared(from, to) < b2_linearSlop * b2_linearSlop) {
                continue;
            }
            b2EdgeShape edge;
            edge.SetTwoSided(from, to);
            def.shape = &edge;
            record.fixtures.push_back(body.CreateFixture(&def));
        }
    }

    void SyncCollider(size_t slot) {
        ColliderRecord& record = colliders[slot];
        const Collider2D& collider = *record.owner;
        if (collider.IsDestroyed() || !collider.IsActiveAndEnabled()) {
            if (record.built) {
                DestroyFixtures(record);
            }
            return;
        }
        if (record.attachDirty) {
            Attach(slot);
        }
        const core::Transform& transform = collider.GetTransform();
        if (record.ownBody != nullptr) {
            const uint64_t stamp = ChainStamp(transform, nullptr);
            if (stamp != record.stamp) {
                record.stamp = stamp;
                PushPose(*record.ownBody, transform);
            }
        } else if (const core::Transform* bodyTransform = BodyTransformOf(record);
                   bodyTransform != &transform) {
            const uint64_t stamp = ChainStamp(transform, bodyTransform);
            if (stamp != record.stamp) {
                record.stamp = stamp;
                record.shapeDirty = true;
            }
        }
        if (transform.LossyScale() != record.scale) {
            record.shapeDirty = true;
        }
        if (record.shapeDirty || !record.built) {
            Build(slot);
        }
    }

    // Whether a collider on its own static body could need anything since the last full pass. Its
    // transforms above are watched, a switch on or a new shape calls in, and whatever is created,
    // destroyed or re-parented moves the engine's structure or waits in its destroy queue.
    bool StillSinceFullPass() const {
        const core::Engine* engine = core::Engine::CurrentOrNull();
        return !fullPassDue && engine != nullptr && engine->StructureGeneration() == structureSeen &&
               engine->PendingDestroyCount() == 0 && core::Transform::WatchedWrites() == watchedWritesSeen;
    }

    void Sync() {
        for (BodyRecord& record : bodies) {
            if (record.owner != nullptr) {
                SyncBody(record);
            }
        }
        if (attachAllDirty) {
            attachAllDirty = false;
            fullPassDue = true;
            for (ColliderRecord& record : colliders) {
                record.attachDirty = true;
            }
        }
        // Most colliders are stones that never move: visiting each of them every step is most of the
        // pass. Slot order is kept either way, as fixtures are made in it.
        if (StillSinceFullPass()) {
            for (const size_t slot : eachStep) {
                if (colliders[slot].owner != nullptr) {
                    SyncCollider(slot);
                }
            }
            return;
        }
        ++stillGeneration;
        eachStep.clear();
        triggerSlots.clear();
        for (size_t slot = 0; slot < colliders.size(); ++slot) {
            ColliderRecord& record = colliders[slot];
            if (record.owner == nullptr) {
                continue;
            }
            SyncCollider(slot);
            // Not built: switched off or going, and only switching on (a full pass) brings it back.
            if (!record.built) {
                continue;
            }
            if (record.owner->IsTrigger()) {
                triggerSlots.push_back(slot);
            }
            if (record.ownBody == nullptr) {
                eachStep.push_back(slot);
                continue;
            }
            for (core::Transform* at = &record.owner->GetTransform(); at != nullptr; at = at->Parent()) {
                at->Watch();
            }
        }
        const core::Engine* engine = core::Engine::CurrentOrNull();
        structureSeen = engine != nullptr ? engine->StructureGeneration() : 0;
        watchedWritesSeen = core::Transform::WatchedWrites();
        fullPassDue = false;
    }

    void StartMoves(float step) {
        for (BodyRecord& record : bodies) {
            if (record.owner == nullptr || !record.owner->_hasMoveTarget) {
                continue;
            }
            record.owner->_hasMoveTarget = false;
            if (!record.body->IsEnabled() || record.body->GetType() == b2_staticBody) {
                continue;
            }
            const math::Vector2 target = record.owner->_moveTarget;
            record.restoreVelocity = record.body->GetLinearVelocity();
            record.moving = true;
            record.body->SetLinearVelocity((1.0f / step) *
                                           (b2Vec2(target.x, target.y) - record.body->GetPosition()));
        }
    }

    void WriteBack() {
        for (BodyRecord& record : bodies) {
            if (record.owner == nullptr) {
                continue;
            }
            if (record.moving) {
                record.body->SetLinearVelocity(record.restoreVelocity);
                record.moving = false;
            }
            if (!record.body->IsEnabled() || record.body->GetType() == b2_staticBody) {
                continue;
            }
            const b2Vec2 position = record.body->GetPosition();
            const float angle = record.body->GetAngle();
            const bool rotates = !record.owner->FixedRotation();
            if (position == record.lastPosition && (!rotates || angle == record.lastAngle)) {
                continue;
            }
            core::Transform& transform = record.owner->GetTransform();
            transform.SetPosition({position.x, position.y, transform.Position().z});
            if (rotates) {
                transform.SetRotation(angle / kRadiansPerDegree);
            }
            record.lastPosition = position;
            record.lastAngle = angle;
            record.stamp = ChainStamp(transform, nullptr);
        }
    }

    static bool ShapesOverlap(const b2Fixture& a, int childA, const b2Fixture& b) {
        for (int childB = 0; childB < b.GetShape()->GetChildCount(); ++childB) {
            if (b2TestOverlap(a.GetShape(), childA, b.GetShape(), childB, a.GetBody()->GetTransform(),
                              b.GetBody()->GetTransform())) {
                return true;
            }
        }
        return false;
    }

    static b2AABB Grown(b2AABB box, float margin) {
        box.lowerBound -= b2Vec2(margin, margin);
        box.upperBound += b2Vec2(margin, margin);
        return box;
    }
    static b2AABB BoxOf(const b2Fixture& fixture) {
        b2AABB box = fixture.GetAABB(0);
        for (int child = 1; child < fixture.GetShape()->GetChildCount(); ++child) {
            box.Combine(fixture.GetAABB(child));
        }
        return box;
    }
    static size_t SlotOf(const b2Fixture& fixture) {
        return const_cast<b2Fixture&>(fixture).GetUserData().pointer - 1;
    }

    // Two circles farther apart than the box margin: most boxes that meet are of circles that do not.
    // Two circles this far inside each other overlap for the exact test too: it measures the same
    // distance between the centres, up to rounding far below the margin, against the sum of the radii.
    enum class Circles { Apart, Overlap, Unsure };
    static Circles CompareCircles(const b2Fixture& a, const b2Fixture& b) {
        if (a.GetType() != b2Shape::e_circle || b.GetType() != b2Shape::e_circle) {
            return Circles::Unsure;
        }
        const auto& circleA = static_cast<const b2CircleShape&>(*a.GetShape());
        const auto& circleB = static_cast<const b2CircleShape&>(*b.GetShape());
        const b2Vec2 between =
            b2Mul(b.GetBody()->GetTransform(), circleB.m_p) - b2Mul(a.GetBody()->GetTransform(), circleA.m_p);
        const float squared = b2Dot(between, between);
        const float reach = circleA.m_radius + circleB.m_radius + kTouchMargin;
        if (squared > reach * reach) {
            return Circles::Apart;
        }
        const float inside = circleA.m_radius + circleB.m_radius - kTouchMargin;
        return inside > 0.0f && squared < inside * inside ? Circles::Overlap : Circles::Unsure;
    }

    // Whether the trigger's child and the candidate touch as a broad-phase query and the exact test find
    // it. The box test only skips pairs the exact test would refuse.
    bool Touches(const ColliderRecord& trigger, const b2Fixture& fixture, int child, const b2AABB& around,
                 const Candidate& candidate) const {
        if (!b2TestOverlap(around, candidate.box)) {
            return false;
        }
        const b2Fixture& other = *candidate.fixture;
        const ColliderRecord& record = colliders[candidate.slot];
        if (other.GetBody() == fixture.GetBody() ||
            (fixture.GetBody()->GetType() == b2_staticBody && other.GetBody()->GetType() == b2_staticBody) ||
            !TakesPart(record) || !system.LayersCollide(trigger.owner->Layer(), record.owner->Layer())) {
            return false;
        }
        switch (CompareCircles(fixture, other)) {
        case Circles::Apart:
            return false;
        case Circles::Overlap:
            return true;
        case Circles::Unsure:
            break;
        }
        return ShapesOverlap(fixture, child, other);
    }

    // Refreshes a moving trigger's neighbourhood when it left its box or a still fixture came, went or moved.
    void Neighbourhood(ColliderRecord& trigger) {
        b2AABB reach = BoxOf(*trigger.fixtures.front());
        for (const b2Fixture* fixture : trigger.fixtures) {
            reach.Combine(BoxOf(*fixture));
        }
        reach = Grown(reach, kTouchMargin);
        if (trigger.nearGeneration == stillGeneration && trigger.nearBox.Contains(reach)) {
            return;
        }
        trigger.nearBox = Grown(reach, kNeighbourhoodMargin);
        trigger.nearGeneration = stillGeneration;
        trigger.near.clear();
        found.clear();
        FixtureCollector collector(found);
        world.QueryAABB(&collector, trigger.nearBox);
        for (const b2Fixture* fixture : found) {
            const size_t slot = SlotOf(*fixture);
            if (colliders[slot].ownBody != nullptr) {
                trigger.near.push_back({BoxOf(*fixture), fixture, slot});
            }
        }
    }

    // Every pair is found as a box query around each trigger would find it, in fewer steps: still colliders
    // come from each moving trigger's neighbourhood, and colliders on bodies (a handful) are tried one by
    // one. A static trigger only meets the latter. The order does not matter: the pairs are sorted.
    const std::vector<TriggerTracker::Pair>& TouchingPairs() {
        pairs.clear();
        onBodies.clear();
        for (const size_t slot : eachStep) {
            const ColliderRecord& record = colliders[slot];
            if (record.ownBody == nullptr && TakesPart(record)) {
                for (const b2Fixture* fixture : record.fixtures) {
                    onBodies.push_back({BoxOf(*fixture), fixture, slot});
                }
            }
        }
        for (const size_t slot : triggerSlots) {
            ColliderRecord& trigger = colliders[slot];
            if (!TakesPart(trigger) || !trigger.owner->IsTrigger()) {
                continue;
            }
            const bool still = trigger.body->GetType() == b2_staticBody;
            if (!still) {
                Neighbourhood(trigger);
            }
            for (const b2Fixture* fixture : trigger.fixtures) {
                for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                    const b2AABB around = Grown(fixture->GetAABB(child), kTouchMargin);
                    for (const Candidate& candidate : still ? std::span<const Candidate>{} : trigger.near) {
                        if (Touches(trigger, *fixture, child, around, candidate)) {
                            pairs.emplace_back(trigger.owner, colliders[candidate.slot].owner);
                        }
                    }
                    for (const Candidate& candidate : onBodies) {
                        if (candidate.slot != slot && Touches(trigger, *fixture, child, around, candidate)) {
                            pairs.emplace_back(trigger.owner, colliders[candidate.slot].owner);
                        }
                    }
                }
            }
        }
        // Both colliders of a pair may be triggers, and a polyline has several fixtures: one entry each.
        // By value: std::minmax of two temporaries hands back references to them.
        auto key = [](const TriggerTracker::Pair& pair) -> std::pair<uint64_t, uint64_t> {
            const uint64_t a = pair.first->InstanceId();
            const uint64_t b = pair.second->InstanceId();
            return {std::min(a, b), std::max(a, b)};
        };
        std::sort(pairs.begin(), pairs.end(), [&](const auto& x, const auto& y) { return key(x) < key(y); });
        pairs.erase(std::unique(pairs.begin(), pairs.end(),
                                [&](const auto& x, const auto& y) { return key(x) == key(y); }),
                    pairs.end());
        return pairs;
    }

    template <class Test> std::vector<Collider2D*> Query(const b2AABB& box, uint32_t layerMask, Test test) {
        found.clear();
        FixtureCollector collector(found);
        world.QueryAABB(&collector, box);
        std::vector<Collider2D*> result;
        for (const b2Fixture* fixture : found) {
            const ColliderRecord& record =
                colliders[const_cast<b2Fixture*>(fixture)->GetUserData().pointer - 1];
            if (!TakesPart(record) || (layerMask & (1u << record.owner->Layer())) == 0 || !test(*fixture)) {
                continue;
            }
            result.push_back(record.owner);
        }
        std::sort(result.begin(), result.end(),
                  [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

    PhysicsSystem& system;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<BodyRecord> bodies;
    std::vector<int> freeBodies;
    std::vector<ColliderRecord> colliders;
    std::vector<int> freeColliders;
    std::vector<b2Fixture*> found;           // reused by queries
    std::vector<TriggerTracker::Pair> pairs; // reused by every step's trigger test
    std::vector<Candidate> onBodies;         // this step's fixtures on rigidbodies, for the trigger test
    uint64_t nextInstanceId = 0;
    bool attachAllDirty = false;
    // Between full passes only these slots are visited: the built colliders on rigidbodies.
    std::vector<size_t> eachStep;
    std::vector<size_t> triggerSlots; // every trigger at the last full pass; switching one calls in
    uint64_t stillGeneration = 1;     // moves when a fixture of a still collider may have changed
    bool fullPassDue = true;
    uint64_t structureSeen = 0;
    uint64_t watchedWritesSeen = 0;
};

PhysicsSystem& PhysicsSystem::Get() {
    core::Engine& engine = core::Engine::Current();
    if (auto* system = engine.GetSystem<PhysicsSystem>()) {
        return *system;
    }
    return engine.AddSystem<PhysicsSystem>();
}

PhysicsSystem* PhysicsSystem::Find() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<World>(*this)) {
    _layerMasks.fill(kAllLayers);
}

PhysicsSystem::~PhysicsSystem() {
    // Components normally leave before their engine's systems; any still here must not call back.
    for (BodyRecord& record : _world->bodies) {
        if (record.owner != nullptr) {
            record.owner->_system = nullptr;
            record.owner->_slot = -1;
        }
    }
    for (ColliderRecord& record : _world->colliders) {
        if (record.owner != nullptr) {
            record.owner->_system = nullptr;
            record.owner->_slot = -1;
        }
    }
}

void PhysicsSystem::FixedStep(double fixedDelta) {
    World& world = *_world;
    world.Sync();
    const auto step = static_cast<float>(fixedDelta);
    if (!(step > 0.0f)) {
        return;
    }
    world.StartMoves(step);
    world.world.Step(step, kVelocityIterations, kPositionIterations);
    world.WriteBack();
    _triggers.Deliver(world.TouchingPairs(),
                      [this](const Collider2D& a, const Collider2D& b) { return CanTouch(a, b); });
}

void PhysicsSystem::SyncTransforms() {
    _world->Sync();
}

void PhysicsSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        core::Log::Error("Collision layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                         " are not both within 0..31; the layer table is unchanged.");
        return;
    }
    if (LayersCollide(layerA, layerB) == collide) {
        return;
    }
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    if (collide) {
        _layerMasks[layerA] |= bitB;
        _layerMasks[layerB] |= bitA;
    } else {
        _layerMasks[layerA] &= ~bitB;
        _layerMasks[layerB] &= ~bitA;
    }
    // Contacts already made (or refused) were filtered under the old table.
    for (ColliderRecord& record : _world->colliders) {
        for (b2Fixture* fixture : record.fixtures) {
            fixture->Refilter();
        }
    }
}

bool PhysicsSystem::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        return false;
    }
    return (_layerMasks[layerA] & (1u << layerB)) != 0;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPoint(math::Vector2 point, uint32_t layerMask) {
    if (!IsFinite(point)) {
        core::Log::Error("OverlapPoint needs a finite point.");
        return {};
    }
    _world->Sync();
    const b2Vec2 at(point.x, point.y);
    b2AABB box;
    box.lowerBound = at - b2Vec2(kPointQueryMargin, kPointQueryMargin);
    box.upperBound = at + b2Vec2(kPointQueryMargin, kPointQueryMargin);
    return _world->Query(box, layerMask, [&](const b2Fixture& fixture) { return fixture.TestPoint(at); });
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircle(math::Vector2 center, float radius,
                                                      uint32_t layerMask) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) {
        core::Log::Error("OverlapCircle needs a finite centre and a finite radius that is not negative.");
        return {};
    }
    _world->Sync();
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(radius, radius);
    box.upperBound = circle.m_p + b2Vec2(radius, radius);
    b2Transform identity;
    identity.SetIdentity();
    return _world->Query(box, layerMask, [&](const b2Fixture& fixture) {
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle, 0, fixture.GetShape(), child, identity,
                              fixture.GetBody()->GetTransform())) {
                return true;
            }
        }
        return false;
    });
}

void PhysicsSystem::AddBody(Rigidbody2D& body) {
    World& world = *_world;
    const int slot = World::Allocate(world.bodies, world.freeBodies);
    BodyRecord& record = world.bodies[slot];
    record = BodyRecord{};
    record.owner = &body;
    record.body = world.CreateBody(ToBox2D(body._bodyType), body.GetTransform(), body.GetGameObject().Name());
    record.body->SetFixedRotation(body._fixedRotation);
    record.body->SetLinearVelocity({body._velocity.x, body._velocity.y});
    // OnEnable follows at once when the object is active.
    record.body->SetEnabled(false);
    record.body->GetUserData().pointer = static_cast<uintptr_t>(slot) + 1;
    record.stamp = ChainStamp(body.GetTransform(), nullptr);
    record.lastPosition = record.body->GetPosition();
    record.lastAngle = record.body->GetAngle();
    body._slot = slot;
    // Colliders below it that were static until now move onto it.
    world.attachAllDirty = true;
}

void PhysicsSystem::RemoveBody(Rigidbody2D& body) {
    World& world = *_world;
    const int slot = body._slot;
    body._slot = -1;
    body._system = nullptr;
    if (slot < 0) {
        return;
    }
    for (ColliderRecord& record : world.colliders) {
        if (record.owner != nullptr && record.rigidbody == slot) {
            world.DestroyFixtures(record);
            record.body = nullptr;
            record.rigidbody = -1;
            record.attachDirty = true;
            _triggers.Break(*record.owner);
        }
    }
    world.world.DestroyBody(world.bodies[slot].body);
    world.bodies[slot] = BodyRecord{};
    world.freeBodies.push_back(slot);
    world.fullPassDue = true;
}

void PhysicsSystem::BodyChanged(Rigidbody2D& body) {
    if (body._slot < 0) {
        return;
    }
    b2Body& box = *_world->bodies[body._slot].body;
    box.SetType(ToBox2D(body._bodyType));
    box.SetFixedRotation(body._fixedRotation);
    const bool simulating = body.IsSimulating();
    if (box.IsEnabled() != simulating) {
        box.SetEnabled(simulating);
        if (!simulating) {
            BreakContactsOf(body);
        }
    }
}

void PhysicsSystem::BreakContactsOf(const Rigidbody2D& body) {
    for (const ColliderRecord& record : _world->colliders) {
        if (record.owner != nullptr && record.rigidbody == body._slot) {
            _triggers.Break(*record.owner);
        }
    }
}

void PhysicsSystem::SetBodyVelocity(Rigidbody2D& body, math::Vector2 velocity) {
    if (body._slot >= 0) {
        _world->bodies[body._slot].body->SetLinearVelocity({velocity.x, velocity.y});
    }
}

math::Vector2 PhysicsSystem::BodyVelocity(const Rigidbody2D& body) const {
    if (body._slot < 0) {
        return body._velocity;
    }
    const b2Vec2 velocity = _world->bodies[body._slot].body->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

math::Vector2 PhysicsSystem::BodyPosition(const Rigidbody2D& body) const {
    if (body._slot < 0) {
        return body.GetTransform().Position().XY();
    }
    const b2Vec2 position = _world->bodies[body._slot].body->GetPosition();
    return {position.x, position.y};
}

void PhysicsSystem::AddCollider(Collider2D& collider) {
    World& world = *_world;
    const int slot = World::Allocate(world.colliders, world.freeColliders);
    world.colliders[slot] = ColliderRecord{};
    world.colliders[slot].owner = &collider;
    collider._slot = slot;
    collider._instanceId = ++world.nextInstanceId;
    world.fullPassDue = true;
}

void PhysicsSystem::RemoveCollider(Collider2D& collider, bool deliverExits) {
    World& world = *_world;
    const int slot = collider._slot;
    collider._slot = -1;
    collider._system = nullptr;
    if (slot >= 0) {
        ColliderRecord& record = world.colliders[slot];
        world.DestroyFixtures(record);
        if (record.ownBody != nullptr) {
            world.world.DestroyBody(record.ownBody);
        }
        record = ColliderRecord{};
        world.freeColliders.push_back(slot);
        world.fullPassDue = true;
    }
    // Last: exit handlers may query the world, which must no longer hold this collider.
    if (deliverExits) {
        _triggers.Flush(collider);
    } else {
        _triggers.Forget(collider);
    }
}

void PhysicsSystem::ColliderEnabled(Collider2D& collider) {
    if (collider._slot < 0) {
        return;
    }
    ColliderRecord& record = _world->colliders[collider._slot];
    // The hierarchy may have changed while it was off.
    record.attachDirty = true;
    record.shapeDirty = true;
    _world->fullPassDue = true;
}

void PhysicsSystem::ColliderDisabled(Collider2D& collider) {
    if (collider._slot >= 0) {
        _world->DestroyFixtures(_world->colliders[collider._slot]);
    }
    _triggers.Break(collider);
}

void PhysicsSystem::ColliderChanged(Collider2D& collider) {
    if (collider._slot >= 0) {
        _world->colliders[collider._slot].shapeDirty = true;
        _world->fullPassDue = true;
    }
}

bool PhysicsSystem::CanTouch(const Collider2D& a, const Collider2D& b) const {
    const World& world = *_world;
    auto record = [&](const Collider2D& collider) -> const ColliderRecord* {
        if (collider._slot < 0 || collider.IsDestroyed() || !collider.IsActiveAndEnabled()) {
            return nullptr;
        }
        const ColliderRecord& found = world.colliders[collider._slot];
        if (found.rigidbody >= 0 && !world.bodies[found.rigidbody].owner->IsSimulating()) {
            return nullptr;
        }
        return &found;
    };
    const ColliderRecord* ra = record(a);
    const ColliderRecord* rb = record(b);
    if (ra == nullptr || rb == nullptr || (!a.IsTrigger() && !b.IsTrigger()) ||
        !LayersCollide(a.Layer(), b.Layer())) {
        return false;
    }
    if (ra->rigidbody >= 0 && ra->rigidbody == rb->rigidbody) {
        return false;
    }
    auto isStatic = [&](const ColliderRecord& r) {
        return r.rigidbody < 0 || world.bodies[r.rigidbody].owner->BodyType() == BodyType2D::Static;
    };
    return !(isStatic(*ra) && isStatic(*rb));
}

} // namespace engine::physics

// Box2D times every step, and every island in it (each dog is one), for a profile we never read: a clock
// read per call, a fifth of the step. These stand in for the library's timers (a program's definitions
// come before a shared library's own; a static Box2D's timer is then never linked in), so its profile
// reads zero. Nothing in Box2D acts on those times. Here, as this file is always linked with the world.
b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
