/*
 * Runs a state machine over the controller's states. LateUpdate hands the frame's delta to
 * Advance, which looks for a transition, moves _time forward, fires the events in the span just
 * crossed and puts the matching sprite on the renderer. A state change goes through Enter, which
 * bumps _generation so that code returning from a handler can tell its state is no longer current.
 * Scan results are cached in _settled and _nextExitTime; Store and Enter clear _settled. Code that
 * changes the speed, clock mode, controller or state must call WakeUp first, since time slept is
 * worked out from the old values.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::anim {
namespace {

// A tiny looping clip under a long frame hitch would otherwise fire its events thousands of times.
constexpr int64_t kMaxPlaysPerFrame = 64;

} // namespace

// Waking before the assignment counts the sleep at the old speed: 2 s asleep at speed 1 adds 2 s
// to a state of speed 1, even if the new speed is 3.
void Animator::SetSpeed(float speed) {
    WakeUp();
    _speed = speed;
}

// _sleptAt was read from the old mode's clock, so the sleep has to be settled before the mode
// changes; scaled and unscaled times cannot be subtracted from each other.
void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    WakeUp();
    _updateMode = mode;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    WakeUp();
    _controller = std::move(controller);
    _values.clear();
    _sprites.clear();
    _warned.clear();
    if (!_controller) {
        // There is no Enter on this path to bump the count, yet a handler that removes the
        // controller must still stop the playback that called it.
        ++_generation;
        return;
    }
    // _values runs parallel to Parameters(), so the index found for a name serves both.
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        _values.push_back({parameter.defaultBool, parameter.defaultInt, parameter.defaultFloat});
    }
    // Every state's frames now, while the level is set up: read on first entry, a picture is rasterised
    // in the middle of play.
    _sprites.resize(_controller->States().size());
    for (size_t state = 0; state < _sprites.size(); ++state) {
        for (const std::string& path : _controller->States()[state].frames) {
            _sprites[state].push_back(
                render::SpriteLibrary::Shared().Load(path, _controller->PixelsPerUnit()));
        }
    }
    // Comes last because Enter shows a frame at once and reads _sprites by state index.
    Enter(_controller->DefaultState(), 0.0);
}

bool Animator::LoadController(std::string_view resourcePath) {
    try {
        SetController(AnimatorController::Load(resourcePath));
        return true;
    } catch (const assets::AssetError& failure) {
        core::Log::Error("Animator on \"" + GetGameObject().Name() + "\": " + failure.what());
        return false;
    }
}

void Animator::Warn(std::string_view name, const std::string& message) const {
    // insert reports whether the name was new. Parameters and states share this set, so a name
    // warned about as one stays silent as the other until SetController clears the set.
    if (_warned.insert(std::string(name)).second) {
        core::Log::Warning("Animator on \"" + GetGameObject().Name() + "\": " + message);
    }
}

// Returns the slot in _values, or null after a warning. Setters then do nothing, and getters fall
// back to false or 0. `action` only fills in the text for a missing controller.
const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                      const char* action) const {
    // Built only for a warning: controllers read and set parameters every frame.
    const auto quoted = [name] { return "\"" + std::string(name) + "\""; };
    if (!_controller) {
        Warn(name, std::string("no controller to ") + action + " " + quoted());
        return nullptr;
    }
    const auto index = _controller->FindParameter(name);
    if (!index) {
        Warn(name, "no parameter named " + quoted() + " in " + _controller->Name());
        return nullptr;
    }
    const AnimatorParameterType actual = _controller->Parameters()[*index].type;
    if (actual != type) {
        Warn(name, "parameter " + quoted() + " is of type " + std::string(TypeName(actual)) + ", not " +
                       std::string(TypeName(type)));
        return nullptr;
    }
    return &_values[*index];
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) {
    // as_const selects the const overload; without it this function would call itself. Casting the
    // const away is sound because this object is not const here.
    return const_cast<Value*>(std::as_const(*this).Find(name, type, action));
}

template <class T> void Animator::Store(T& slot, T value) {
    // Game code sets the same values every frame; only a change can open a transition.
    if (!(slot == value)) {
        slot = value;
        _settled = false;
        WakeUp();
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* slot = Find(name, AnimatorParameterType::Bool, "set")) {
        Store(slot->flag, value);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* slot = Find(name, AnimatorParameterType::Int, "set")) {
        Store(slot->integer, value);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* slot = Find(name, AnimatorParameterType::Float, "set")) {
        Store(slot->number, value);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* slot = Find(name, AnimatorParameterType::Trigger, "set")) {
        Store(slot->flag, true);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* slot = Find(name, AnimatorParameterType::Trigger, "reset")) {
        Store(slot->flag, false);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Value* slot = Find(name, AnimatorParameterType::Bool, "read");
    return slot != nullptr && slot->flag;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* slot = Find(name, AnimatorParameterType::Int, "read");
    return slot != nullptr ? slot->integer : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* slot = Find(name, AnimatorParameterType::Float, "read");
    return slot != nullptr ? slot->number : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* slot = Find(name, AnimatorParameterType::Trigger, "read");
    return slot != nullptr && slot->flag;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name).has_value();
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!_controller) {
        Warn(stateName, "no controller to play \"" + std::string(stateName) + "\"");
        return;
    }
    const auto index = _controller->FindState(stateName);
    if (!index) {
        Warn(stateName, "no state named \"" + std::string(stateName) + "\" in " + _controller->Name());
        return;
    }
    const AnimatorState& state = _controller->States()[*index];
    // A NaN or infinite start becomes 0, as does a negative one.
    double seconds = std::isfinite(normalizedTime) ? std::max(0.0, static_cast<double>(normalizedTime)) : 0.0;
    seconds *= state.length;
    // A loop keeps whole plays: 1.25 plays of a 2 s clip start at 2.5 s, and exit times count from
    // there. A clip that does not loop is capped at its end.
    Enter(*index, state.loop ? seconds : std::min(seconds, static_cast<double>(state.length)));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const AnimatorState* state = CurrentState();
    if (layer != 0 || state == nullptr) {
        return {};
    }
    AnimatorStateInfo info;
    info.name = state->name;
    // Seconds the clip lasts at the state's own speed, without the animator's _speed: a 2 s clip
    // at state speed 2 reports 1.
    info.length = state->speed > 0.0f ? state->length / state->speed : state->length;
    // A clip without length is always at its end.
    info.normalizedTime = state->length > 0.0f ? static_cast<float>(TimeNow() / state->length) : 1.0f;
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

const AnimatorState* Animator::CurrentState() const {
    return _controller ? &_controller->States()[_state] : nullptr;
}

void Animator::LateUpdate() {
    // Compared after Advance: if a state was entered during this turn, by a transition or a
    // handler, the animator stays awake for at least one more.
    const uint64_t generation = _generation;
    Advance(_updateMode == AnimatorUpdateMode::UnscaledTime ? core::Time::UnscaledDeltaTime()
                                                            : core::Time::DeltaTime());
    if (_generation == generation && IsActiveAndEnabled() && !IsDestroyed() && NothingDue()) {
        // Set before going idle, because from then on TimeNow measures the sleep from this value.
        _sleptAt = Clock();
        SetIdle(true);
    }
}

void Animator::OnDisable() {
    // Switched off, its clock stops: count what it slept through up to now.
    WakeUp();
}

double Animator::Clock() const {
    const core::TimeState& time = core::Time::State();
    return _updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledTime : time.time;
}

double Animator::TimeNow() const {
    if (!Idle() || !_controller) {
        return _time;
    }
    // Up to its last turn: this frame's if the pass has been past its place already.
    const core::TimeState& time = core::Time::State();
    double clock = Clock();
    if (!core::Engine::Current().LateUpdatePassed(*this)) {
        clock -= _updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    }
    const AnimatorState& state = _controller->States()[_state];
    const double rate = static_cast<double>(std::max(0.0f, _speed)) * state.speed;
    // With _time 1.0, _sleptAt 10.0, clock 10.5 and rate 2 this gives 2.0. If this frame's pass
    // has not arrived and its delta is 0.1, the clock counts as 10.4 and the result is 1.8. The
    // max absorbs a clock that falls just below _sleptAt after the subtraction.
    const double played = _time + std::max(0.0, clock - _sleptAt) * rate;
    return state.loop ? played : std::min(played, static_cast<double>(state.length));
}

void Animator::WakeUp() {
    if (Idle()) {
        // The order matters: once the idle flag is cleared, TimeNow returns the bare _time and the
        // sleep would be lost.
        _time = TimeNow();
        SetIdle(false);
    }
}

// Decides whether the animator may sleep, judged after a turn. It needs a finished scan and a
// state that has already had its first advance, otherwise a transition or a start event could
// still be waiting.
bool Animator::NothingDue() const {
    if (!_controller || !_settled || _entered) {
        return false;
    }
    const AnimatorState& state = _controller->States()[_state];
    const bool ended = !state.loop && _time >= state.length;
    // A loop's playback reaches every exit time; an ended clip stays where it is.
    if (ended ? !(Played() < _nextExitTime) : !std::isinf(_nextExitTime)) {
        return false;
    }
    if (!ended && (!state.events.empty() || _sprites[_state].size() > 1)) {
        return false;
    }
    if (!_sprites[_state].empty()) {
        // Without a live renderer the frame has not been shown, so the animator stays awake and
        // ShowFrame searches again next turn.
        const render::SpriteRenderer* renderer = _renderer.Get();
        return renderer != nullptr && !renderer->IsDestroyed();
    }
    return true;
}

void Animator::Advance(float deltaSeconds) {
    if (!_controller) {
        return;
    }
    WakeUp();
    // Held while the handlers run: one of them may swap the controller.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // Lets a tool advance an animator that is switched off and still get its events; only being
    // switched off during the call stops them.
    const bool wasRunning = IsActiveAndEnabled();
    // Must precede the reads of _state, _time and _entered below, since a transition replaces all
    // three.
    TakeTransition();
    const AnimatorState& state = controller->States()[_state];
    const double delta = std::isfinite(deltaSeconds) ? std::max(0.0f, deltaSeconds) : 0.0;
    const double rate = static_cast<double>(std::max(0.0f, _speed)) * state.speed;
    const double from = _time;
    double to = from + delta * rate;
    if (!state.loop) {
        to = std::min(to, static_cast<double>(state.length));
    }
    const bool includeFrom = _entered;
    const uint64_t generation = _generation;
    // Stored before the handlers run, so they read the time reached this frame, and so a Play made
    // by one of them is not overwritten afterwards.
    _time = to;
    _entered = false;
    FireEvents(state, from, to, includeFrom, wasRunning);
    // If a handler entered another state, Enter has already shown that state's frame.
    if (_generation == generation) {
        ShowFrame();
    }
}

double Animator::Played() const {
    const AnimatorState& state = _controller->States()[_state];
    // A clip without length counts as played once, so exit times up to 1 are already met.
    return state.length > 0.0f ? _time / state.length : 1.0;
}

bool Animator::TakeTransition() {
    // With the parameters and the state as they were at the last scan, which found nothing, only an
    // exit time can open a transition, and playback only moves forward within a state.
    if (_settled && !(Played() >= _nextExitTime)) {
        return false;
    }
    const AnimatorController& controller = *_controller;
    const AnimatorTransition* taken = nullptr;
    float nextExitTime = std::numeric_limits<float>::infinity();
    // Tests one transition and, when it is refused, notes an exit time still ahead. One refused
    // only by its conditions notes nothing, since just a parameter change can open it. At 0.6
    // plays, with exit times 0.5 and 0.9 both refused, only 0.9 is kept.
    const auto consider = [&](const AnimatorTransition& transition) {
        if (Allows(transition)) {
            taken = &transition;
            return true;
        }
        if (transition.exitTime && Played() < *transition.exitTime) {
            nextExitTime = std::min(nextExitTime, *transition.exitTime);
        }
        return false;
    };
    // Any-state transitions go before the state's own, and within each list the first that is
    // allowed wins, so list order is priority.
    for (const AnimatorTransition& transition : controller.AnyStateTransitions()) {
        if ((transition.to != _state || transition.canTransitionToSelf) && consider(transition)) {
            break;
        }
    }
    if (taken == nullptr) {
        for (const AnimatorTransition& transition : controller.States()[_state].transitions) {
            if (consider(transition)) {
                break;
            }
        }
    }
    if (taken == nullptr) {
        // Caches the failed scan; later turns return early until playback reaches _nextExitTime or
        // Store or Enter clears the flag.
        _settled = true;
        _nextExitTime = nextExitTime;
        return false;
    }
    // Only the triggers this transition used: another trigger set in the same frame waits for its own.
    for (const AnimatorCondition& condition : taken->conditions) {
        if (condition.mode == AnimatorConditionMode::Trigger) {
            // Written directly rather than through Store: Enter clears _settled just below, and
            // Advance has already woken the animator.
            _values[condition.parameter].flag = false;
        }
    }
    Enter(taken->to, 0.0);
    return true;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    // Exit times count plays since the state was entered and do not restart with each loop: 1.5
    // opens halfway through the second play and stays open from then on.
    if (transition.exitTime && Played() < *transition.exitTime) {
        return false;
    }
    // all_of is true for an empty list, so a transition without conditions opens on its exit time
    // alone, or at once if it has none.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value& value = _values[condition.parameter];
    const bool isInt = _controller->Parameters()[condition.parameter].type == AnimatorParameterType::Int;
    // double holds a 32-bit integer exactly, whereas float would turn 16777217 into 16777216 and
    // make Equals match the wrong value.
    const double number = isInt ? static_cast<double>(value.integer) : static_cast<double>(value.number);
    const double threshold = condition.threshold;
    switch (condition.mode) {
    case AnimatorConditionMode::True:
    case AnimatorConditionMode::Trigger:
        return value.flag;
    case AnimatorConditionMode::False:
        return !value.flag;
    case AnimatorConditionMode::Greater:
        return number > threshold;
    case AnimatorConditionMode::Less:
        return number < threshold;
    case AnimatorConditionMode::Equals:
        return number == threshold;
    case AnimatorConditionMode::NotEqual:
        return number != threshold;
    }
    return false;
}

// Makes `state` current, `seconds` into its clip. The index must be valid for the current
// controller, as it is not checked here. Waking first matters: left idle, TimeNow would add the
// old sleep to the new _time.
void Animator::Enter(size_t state, double seconds) {
    WakeUp();
    _state = state;
    _time = seconds;
    _entered = true;
    _settled = false;
    ++_generation;
    ShowFrame();
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeFrom,
                          bool wasRunning) {
    if (state.events.empty()) {
        return;
    }
    const uint64_t generation = _generation;
    // The span excludes its start, so an event on a frame boundary fires once: at 0.1 it belongs
    // to the frame from 0 to 0.1, not to the one from 0.1 to 0.2. Only the first advance after
    // Enter includes the start.
    const auto due = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!state.loop) {
        for (const AnimationEvent& event : state.events) {
            if (due(event.time) && !Fire(state, event, generation, wasRunning)) {
                return;
            }
        }
        return;
    }
    const double length = state.length;
    const auto last = static_cast<int64_t>(std::floor(to / length));
    // Numbers the plays the span touches. With length 1, going from 0.9 to 2.1 visits plays 0 to
    // 2, and an event at 0.5 is tried at 0.5, 1.5 and 2.5, of which only 1.5 is due. After a long
    // hitch the cap drops the oldest plays: from 0 to 1000 it starts at 936.
    const auto first = std::max(static_cast<int64_t>(std::floor(from / length)), last - kMaxPlaysPerFrame);
    for (int64_t play = first; play <= last; ++play) {
        for (const AnimationEvent& event : state.events) {
            if (due(static_cast<double>(play) * length + event.time) &&
                !Fire(state, event, generation, wasRunning)) {
                return;
            }
        }
    }
}

bool Animator::Fire(const AnimatorState& state, const AnimationEvent& event, uint64_t generation,
                    bool wasRunning) {
    core::GameObject& object = GetGameObject();
    // Taken first: a handler may swap the controller, and Advance keeps the old one (and so its name)
    // alive until it returns.
    const std::string& source = _controller->Name();
    auto* receivers = object.GetComponent<AnimationEvents>();
    // Invoke also returns 0 when the registered owners have all died, so that case warns too. The
    // "event " prefix keeps these names apart from parameters and states in _warned.
    if (receivers == nullptr || receivers->Invoke(event) == 0) {
        Warn("event " + event.functionName, "animation event \"" + event.functionName + "\" of state \"" +
                                                state.name + "\" in " + source + " has no receiver");
    }
    return _generation == generation && (!wasRunning || IsActiveAndEnabled()) && !IsDestroyed() &&
           !object.IsDestroyed();
}

void Animator::ShowFrame() {
    const AnimatorState* state = CurrentState();
    // A state without frames leaves the renderer's sprite as it was.
    if (state == nullptr || _sprites[_state].empty()) {
        return;
    }
    const auto& sprites = _sprites[_state];
    const size_t count = sprites.size();
    // The last frame is also what a clip without length shows.
    size_t index = count - 1;
    if (state->length > 0.0f) {
        const double played = _time / state->length;
        const double fraction = state->loop ? played - std::floor(played) : std::min(played, 1.0);
        // With 4 frames, a loop at 2.6 plays has fraction 0.6, and 0.6 * 4 = 2.4 picks index 2. A
        // clip at its end has fraction 1.0, which would give index 4, so it is capped at 3.
        index = std::min(count - 1, static_cast<size_t>(fraction * static_cast<double>(count)));
    }
    render::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr || renderer->IsDestroyed()) {
        // Components are only ever appended, so a live one found before is still the first.
        renderer = GetGameObject().GetComponent<render::SpriteRenderer>();
        _renderer = renderer;
    }
    if (renderer != nullptr) {
        if (renderer->sprite != sprites[index]) {
            renderer->sprite = sprites[index];
        }
    }
}

} // namespace engine::anim
