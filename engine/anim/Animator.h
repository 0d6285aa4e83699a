#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, takes the transitions they
// allow, advances the current state's clip, fires the clip's animation events through the object's
// AnimationEvents and, for states with frames, shows them on the object's SpriteRenderer.
//
// Once a frame, in LateUpdate (after every Update, routine and tween of the frame has set parameters),
// the animator first takes at most one transition, then advances the state it is in by the frame's
// time times `speed` and the state's own speed. An event fires when playback reaches its time: once per
// play of a clip, in the frame that passes it; an event at time 0 fires when the state is entered.
//
// Setting or reading a parameter the controller does not have, or one of another type, does nothing and
// logs one warning per name.
//
// An animator with nothing due leaves the frame (Component::SetIdle) until it is told something: no
// transition can open before a parameter changes value, no event is ahead and the state shows one
// frame, already on the renderer (or has played to its end). A level's stones and bushes stand so for
// most of a level. Meanwhile its time in the state is counted from the frame clock, not frame by frame,
// so `normalizedTime` may differ in its last digits; nothing it decides depends on it. A sprite set on
// the renderer by someone else, or a renderer added, gets the animator's frame when it wakes: a
// parameter changing value, Play, a new controller or speed, Advance, or being switched off.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {
class Sprite;
class SpriteRenderer;
} // namespace engine::render

namespace engine::anim {

class Animator final : public core::Component {
public:
    // Multiplies every state's speed; below 0 counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode);

    // Swaps the controller: parameters go back to its defaults and its default state starts.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Loads a resource path ("animators/Dog"). A bad file is logged as an error naming the file and the
    // field, and the animator keeps the controller it had. Returns whether it loaded.
    bool LoadController(std::string_view resourcePath);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Whether the trigger is set and waiting for a transition to use it.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Starts a state at once, `normalizedTime` plays into its clip; an unknown name logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // The controller has one layer, 0; other layers report an empty state.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    // Advances by `deltaSeconds` of the animator's clock (before `speed`). LateUpdate calls it; tools
    // and previews may too.
    void Advance(float deltaSeconds);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Value {
        bool flag = false;
        int integer = 0;
        float number = 0.0f;
    };

    const AnimatorState* CurrentState() const;
    Value* Find(std::string_view name, AnimatorParameterType type, const char* action);
    const Value* Find(std::string_view name, AnimatorParameterType type, const char* action) const;
    void Warn(std::string_view name, const std::string& message) const;
    template <class T> void Store(T& slot, T value);
    double Played() const; // plays of the current state's clip so far
    bool TakeTransition();
    bool Allows(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(size_t state, double seconds);
    void FireEvents(const AnimatorState& state, double from, double to, bool includeFrom, bool wasRunning);
    // False once the handler has ended this state's playback: a new state, the animator off, the object gone.
    bool Fire(const AnimatorState& state, const AnimationEvent& event, uint64_t generation, bool wasRunning);
    void ShowFrame();
    bool NothingDue() const;
    double Clock() const;
    double TimeNow() const; // _time, with the frames slept through counted in
    void WakeUp();

    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    size_t _state = 0;
    double _time = 0.0;         // seconds into the clip, unwrapped for loops; at most the length otherwise
    bool _entered = false;      // no time has passed in the state yet, so events at its start time are due
    uint64_t _generation = 0;   // bumped on every state entry, so an event handler's Play stops the old state
    bool _settled = false;      // the last scan found no transition, and nothing it read has changed since
    float _nextExitTime = 0.0f; // while settled: the lowest exit time the scan saw, still ahead
    double _sleptAt = 0.0;      // while asleep: the clock at its last turn awake
    std::vector<std::vector<std::shared_ptr<const render::Sprite>>> _sprites; // per state
    core::WeakRef<render::SpriteRenderer> _renderer;
    mutable std::set<std::string, std::less<>> _warned;
};

} // namespace engine::anim
