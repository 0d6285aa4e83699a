#pragma once
// An engine module that takes part in the frame (input, physics, tweens, animators, rendering, scene
// loading). Systems are called in the order they were added.
//
// Frame order: BeginFrame; Start of new components; per fixed step: FixedUpdate, FixedStep, fixed-step
// waits; Update; frame waits (routines); AfterUpdate; LateUpdate; Render; EndFrame; destruction.

namespace engine::core {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(double /*fixedDelta*/) {}
    virtual void AfterUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

} // namespace engine::core
