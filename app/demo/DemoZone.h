#pragma once
// A trigger area of the demo that says in the log when the pig comes in and when it leaves.

#include "engine/core/Component.h"

namespace demo {

class DemoZone final : public engine::core::Component {
public:
    void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
    void OnTriggerExit2D(engine::physics::Collider2D& other) override;
};

} // namespace demo
