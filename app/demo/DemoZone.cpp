/*
 * Writes a log line when a collider belonging to the pig enters or leaves the trigger; other
 * colliders are ignored.
 */
#include "app/demo/DemoZone.h"

#include "app/demo/DemoPig.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace demo {
namespace {

bool IsPig(const engine::physics::Collider2D& collider) {
    // Searching upwards means a collider on a child of the pig counts too.
    return collider.GetGameObject().GetComponentInParent<DemoPig>() != nullptr;
}

} // namespace

void DemoZone::OnTriggerEnter2D(engine::physics::Collider2D& other) {
    if (IsPig(other)) {
        engine::core::Log::Info("Entered the zone");
    }
}

void DemoZone::OnTriggerExit2D(engine::physics::Collider2D& other) {
    if (IsPig(other)) {
        engine::core::Log::Info("Left the zone");
    }
}

} // namespace demo
