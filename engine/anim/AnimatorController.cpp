/*
 * Turns controller JSON into a shared AnimatorController in two stages. The file records below
 * mirror the JSON field by field, then Builder checks them and replaces names with indices. Parse
 * runs the steps in a fixed order (parameters, state names, state bodies, any-state transitions,
 * default state) because the later ones look names up in the vectors the earlier ones filled. Load
 * puts a cache keyed by resource path in front of Parse. The first broken rule throws AssetError,
 * so a half-built controller is neither returned nor cached.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace engine::anim {
namespace {

// The file as written, before names are resolved: optional where the file must say it, so that a
// missing field is told apart from a default.
struct ConditionFile {
    std::optional<std::string> parameter;
    std::optional<AnimatorConditionMode> mode;
    // Optional because only numeric parameters need it, and the type is not known until
    // ReadCondition has looked the parameter up.
    std::optional<float> threshold;
    template <class V> void Describe(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// Serves both a state's own transitions and the any-state list; ReadTransition is told which one
// it is reading.
struct TransitionFile {
    std::optional<std::string> to;
    std::vector<ConditionFile> conditions;
    std::optional<float> exitTime;
    // A plain bool, so leaving it out and writing false are the same; ReadTransition objects only
    // to true on a state's own transition.
    bool canTransitionToSelf = false;
    template <class V> void Describe(V& v) {
        v("to", to);
        v("conditions", conditions);
        v("exitTime", exitTime);
        v("canTransitionToSelf", canTransitionToSelf);
    }
};

struct EventFile {
    std::optional<float> time;
    std::optional<std::string> function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    template <class V> void Describe(V& v) {
        v("time", time);
        v("function", function);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }
};

struct StateFile {
    std::optional<std::string> name;
    std::optional<float> length;
    bool loop = false;
    float speed = 1.0f;
    std::optional<std::string> sprite;
    // Optional rather than just a vector, so that an empty list given next to "sprite" still
    // counts as giving both.
    std::optional<std::vector<std::string>> frames;
    std::vector<EventFile> events;
    std::vector<TransitionFile> transitions;
    template <class V> void Describe(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("speed", speed);
        v("sprite", sprite);
        v("frames", frames);
        v("events", events);
        v("transitions", transitions);
    }
};

// "default" is read on its own: its type depends on the parameter's.
struct ParameterFile {
    std::optional<std::string> name;
    std::optional<AnimatorParameterType> type;
    template <class V> void Describe(V& v) {
        v("name", name);
        v("type", type);
    }
};

struct ControllerFile {
    std::vector<ParameterFile> parameters;
    std::optional<std::string> defaultState;
    float pixelsPerUnit = 100.0f;
    std::vector<StateFile> states;
    std::vector<TransitionFile> anyStateTransitions;
    template <class V> void Describe(V& v) {
        v("parameters", parameters);
        v("defaultState", defaultState);
        v("pixelsPerUnit", pixelsPerUnit);
        v("states", states);
        v("anyStateTransitions", anyStateTransitions);
    }
};

// Goes through JSON's own writer so that quotes and control characters inside a name come out
// escaped in the message.
std::string Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

// Builds one step of a field path: At("states", 1) gives states[1], and passing
// "states[1].transitions" with 0 gives states[1].transitions[0].
std::string At(std::string_view list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Holds only a reference to the JSON and a view of the file name, so both must outlive it; in
// Parse they are the caller's arguments. Its methods are const and put their results in the
// caller's objects or return them.
class Builder {
public:
    Builder(const nlohmann::json& json, std::string_view file) : _json(json), _file(file) {}

    // Being noreturn is what lets callers dereference an optional right after testing it. An empty
    // path leaves out the field part of the message.
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw assets::AssetError(std::string(_file) + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    // Appends in file order to a vector that must start empty, so a parameter's index in `out` is
    // also its index in the file. Conditions store that index.
    void ReadParameters(const std::vector<ParameterFile>& files, std::vector<AnimatorParameter>& out) const {
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string path = At("parameters", i);
            const ParameterFile& file = files[i];
            AnimatorParameter parameter;
            parameter.name = RequiredName(file.name, path + ".name");
            if (!file.type) {
                Fail(path + ".type", "missing; expected one of bool, int, float, trigger");
            }
            parameter.type = *file.type;
            // `out` holds exactly the i earlier parameters here. If the third repeats the first,
            // the error is placed at parameters[2].name and points back to parameters[0].
            for (size_t j = 0; j < i; ++j) {
                if (out[j].name == parameter.name) {
                    Fail(path + ".name", Quote(parameter.name) + " is already " + At("parameters", j));
                }
            }
            // The record does not carry the default, so this returns to the raw JSON. The const
            // operator[] does not check that the key exists; it does, because `files` was read
            // from this same JSON and has an entry i.
            ReadDefault(_json["parameters"][i], parameter, path + ".default");
            out.push_back(std::move(parameter));
        }
    }

    // Creates one state per entry with nothing but its name set; ReadState later fills the same
    // index. Refusing an empty list also guarantees that default index 0 refers to a real state.
    void ReadStateNames(const std::vector<StateFile>& files, std::vector<AnimatorState>& out) const {
        if (files.empty()) {
            Fail("states", "a controller needs at least one state");
        }
        for (size_t i = 0; i < files.size(); ++i) {
            AnimatorState state;
            state.name = RequiredName(files[i].name, At("states", i) + ".name");
            for (size_t j = 0; j < i; ++j) {
                if (out[j].name == state.name) {
                    Fail(At("states", i) + ".name", Quote(state.name) + " is already " + At("states", j));
                }
            }
            out.push_back(std::move(state));
        }
    }

    // Fills in a state that ReadStateNames already created. `state` is itself an element of
    // `states`, so that vector must not grow or shrink during the call; only the lists inside
    // `state` are appended to.
    void ReadState(const StateFile& file, const std::string& path, AnimatorState& state,
                   const std::vector<AnimatorParameter>& parameters,
                   const std::vector<AnimatorState>& states) const {
        if (!file.length) {
            Fail(path + ".length", "missing; expected the clip's length in seconds");
        }
        if (*file.length < 0.0f) {
            Fail(path + ".length", "must not be negative, got " + Number(*file.length));
        }
        state.length = *file.length;
        state.loop = file.loop;
        // Zero passes the check above, so a state that plays once may have length 0; its events
        // can then sit only at time 0.
        if (state.loop && state.length <= 0.0f) {
            Fail(path + ".length", "a looping state needs a length above 0");
        }
        if (file.speed < 0.0f) {
            Fail(path + ".speed", "must not be negative, got " + Number(file.speed));
        }
        state.speed = file.speed;
        // Giving neither is allowed and leaves the frame list empty.
        if (file.sprite && file.frames) {
            Fail(path + ".frames", "give either sprite or frames, not both");
        }
        if (file.sprite) {
            if (file.sprite->empty()) {
                Fail(path + ".sprite", "must not be empty");
            }
            // A single sprite becomes a list of one frame, so users of AnimatorState have one form
            // to deal with.
            state.frames.push_back(*file.sprite);
        }
        if (file.frames) {
            for (size_t i = 0; i < file.frames->size(); ++i) {
                if ((*file.frames)[i].empty()) {
                    Fail(At(path + ".frames", i), "must not be empty");
                }
            }
            state.frames = *file.frames;
        }
        for (size_t i = 0; i < file.events.size(); ++i) {
            const std::string eventPath = At(path + ".events", i);
            const EventFile& eventFile = file.events[i];
            if (!eventFile.time) {
                Fail(eventPath + ".time", "missing; expected seconds into the clip");
            }
            // Both ends are allowed: with length 0.8 an event at 0.8 is accepted and one at 0.9 is
            // refused. This relies on state.length having been set above.
            if (*eventFile.time < 0.0f || *eventFile.time > state.length) {
                Fail(eventPath + ".time", "expected a time from 0 to the state's length " +
                                              Number(state.length) + ", got " + Number(*eventFile.time));
            }
            AnimationEvent event;
            event.functionName = RequiredName(eventFile.function, eventPath + ".function");
            event.time = *eventFile.time;
            event.intParameter = eventFile.intParameter;
            event.floatParameter = eventFile.floatParameter;
            event.stringParameter = eventFile.stringParameter;
            state.events.push_back(std::move(event));
        }
        // Stable: events at one time fire in the order the file lists them.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (size_t i = 0; i < file.transitions.size(); ++i) {
            state.transitions.push_back(
                ReadTransition(file.transitions[i], At(path + ".transitions", i), parameters, states, false));
        }
    }

    // Used for both kinds of transition; `fromAnyState` decides whether canTransitionToSelf may be
    // true. `states` must already hold the names of all states, or a valid target would be
    // reported as unknown.
    AnimatorTransition ReadTransition(const TransitionFile& file, const std::string& path,
                                      const std::vector<AnimatorParameter>& parameters,
                                      const std::vector<AnimatorState>& states, bool fromAnyState) const {
        AnimatorTransition transition;
        const std::string to = RequiredName(file.to, path + ".to");
        transition.to = FindState(states, to, path + ".to");
        // There is no upper limit, because the value counts plays: 2.5 is half way through the
        // third.
        if (file.exitTime && *file.exitTime < 0.0f) {
            Fail(path + ".exitTime", "must not be negative, got " + Number(*file.exitTime));
        }
        transition.exitTime = file.exitTime;
        if (file.canTransitionToSelf && !fromAnyState) {
            Fail(path + ".canTransitionToSelf", "only transitions from any state may have it");
        }
        transition.canTransitionToSelf = file.canTransitionToSelf;
        if (file.conditions.empty() && !file.exitTime) {
            Fail(path, "a transition needs a condition or an exitTime, or it would be taken every frame");
        }
        for (size_t i = 0; i < file.conditions.size(); ++i) {
            transition.conditions.push_back(
                ReadCondition(file.conditions[i], At(path + ".conditions", i), parameters));
        }
        return transition;
    }

    // Looks the parameter up first, since its type decides which modes are allowed and whether a
    // threshold is required.
    AnimatorCondition ReadCondition(const ConditionFile& file, const std::string& path,
                                    const std::vector<AnimatorParameter>& parameters) const {
        AnimatorCondition condition;
        const std::string name = RequiredName(file.parameter, path + ".parameter");
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const AnimatorParameter& p) { return p.name == name; });
        if (found == parameters.end()) {
            Fail(path + ".parameter", "no parameter named " + Quote(name));
        }
        // The distance from the start is the index the condition keeps, so the parameters must not
        // be reordered afterwards.
        condition.parameter = static_cast<size_t>(found - parameters.begin());
        if (!file.mode) {
            Fail(path + ".mode", "missing; expected one of " + ModesFor(found->type));
        }
        condition.mode = *file.mode;
        // A bool parameter with mode "greater" is refused with: a bool parameter takes true,
        // false, got "greater".
        if (!ModeFits(found->type, condition.mode)) {
            Fail(path + ".mode", "a " + std::string(TypeName(found->type)) + " parameter takes " +
                                     ModesFor(found->type) + ", got " + Quote(ModeName(condition.mode)));
        }
        const bool numeric =
            found->type == AnimatorParameterType::Int || found->type == AnimatorParameterType::Float;
        if (numeric && !file.threshold) {
            Fail(path + ".threshold",
                 "missing; " + Quote(ModeName(condition.mode)) + " compares with a threshold");
        }
        // The fallback to 0 is reached only for bool and trigger parameters; a numeric one without
        // a threshold has failed above.
        condition.threshold = file.threshold.value_or(0.0f);
        return condition;
    }

    // Names are unique by the time this runs, so the first match is the only one. Parse also calls
    // it for the default state, with that field's path for the error.
    size_t FindState(const std::vector<AnimatorState>& states, const std::string& name,
                     const std::string& path) const {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == name) {
                return i;
            }
        }
        Fail(path, "no state named " + Quote(name));
    }

private:
    // Tells an absent field from an empty string, so the author sees which of the two it was.
    std::string RequiredName(const std::optional<std::string>& value, const std::string& path) const {
        if (!value) {
            Fail(path, "missing");
        }
        if (value->empty()) {
            Fail(path, "must not be empty");
        }
        return *value;
    }

    // Needs parameter.type to be set, and writes only the default member belonging to that type.
    // An absent or null default keeps the member's initial false or 0.
    void ReadDefault(const nlohmann::json& parameterJson, AnimatorParameter& parameter,
                     const std::string& path) const {
        const auto it = parameterJson.find("default");
        if (it == parameterJson.end() || it->is_null()) {
            return;
        }
        switch (parameter.type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            // Tested by hand so that the message can show what was written: a default of 1 on a
            // bool gives "expected true or false, got 1".
            if (!it->is_boolean()) {
                Fail(path, "expected true or false, got " + it->dump());
            }
            parameter.defaultBool = it->get<bool>();
            break;
        case AnimatorParameterType::Int:
            // The file and field are joined here in the same form Fail uses, since the error would
            // come from FromJson instead.
            assets::FromJson(*it, parameter.defaultInt, std::string(_file) + ": " + path);
            break;
        case AnimatorParameterType::Float:
            assets::FromJson(*it, parameter.defaultFloat, std::string(_file) + ": " + path);
            break;
        }
    }

    // As the author wrote it: 1, not 1.0 or 1.00000001.
    static std::string Number(float value) {
        std::array<char, 32> text{};
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, such as 0.1, and 32 characters are enough for that. It adds no terminator, so the
        // end comes from written.ptr.
        const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
        return std::string(text.data(), written.ptr);
    }

    // The one table of which modes suit which type. Both the check in ReadCondition and the list
    // in its messages come from it, so they cannot disagree.
    static bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
        switch (type) {
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::True || mode == AnimatorConditionMode::False;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::Trigger;
        case AnimatorParameterType::Int:
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
                   mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
        }
        // Reached only by a value outside the enum; leaving out a default case lets compilers warn
        // when a new type is not handled.
        return false;
    }
    // Filters the mode names through ModeFits in the order EnumNames lists them, so an int gives
    // "greater, less, equals, notEqual".
    static std::string ModesFor(AnimatorParameterType type) {
        std::string text;
        // The argument's value does not matter; its type selects the EnumNames overload.
        for (const auto& [mode, name] : EnumNames(AnimatorConditionMode{})) {
            if (ModeFits(type, mode)) {
                text += text.empty() ? "" : ", ";
                text += name;
            }
        }
        return text;
    }

    const nlohmann::json& _json;
    std::string_view _file;
};

// Created on first use. The transparent std::less<> lets Load search by string_view without
// building a std::string first.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

} // namespace

// Reading or parsing may throw, which happens before the emplace, so a failed file leaves no entry
// and the next call tries again. The key is the path as passed in, without an extension.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (const auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const nlohmann::json json = assets::JsonAsset::Load(resourcePath);
    // Adds the extension for error messages: "animators/Dog" is reported as animators/Dog.json.
    auto controller = Parse(json, assets::ContentPaths::DisplayName(resourcePath, ".json"));
    cache.emplace(std::string(resourcePath), controller);
    return controller;
}

// Works from JSON already in memory and leaves the cache alone, so each call builds a new
// controller.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    std::string_view displayName) {
    ControllerFile file;
    assets::FromJson(json, file, displayName);
    const Builder builder(json, displayName);

    // Mutable only inside this function, which as a member may set the private fields; callers
    // receive it as a pointer to const.
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::string(displayName);
    // Written as a negation so that NaN would be refused too, along with 0 and below.
    if (!(file.pixelsPerUnit > 0.0f)) {
        builder.Fail("pixelsPerUnit", "must be above 0");
    }
    controller->_pixelsPerUnit = file.pixelsPerUnit;
    builder.ReadParameters(file.parameters, controller->_parameters);
    // Names first, so that a transition may lead to a state listed after its own.
    builder.ReadStateNames(file.states, controller->_states);
    // ReadStateNames made one state per entry in the same order, so index i means the same state
    // in both lists.
    for (size_t i = 0; i < file.states.size(); ++i) {
        builder.ReadState(file.states[i], At("states", i), controller->_states[i], controller->_parameters,
                          controller->_states);
    }
    for (size_t i = 0; i < file.anyStateTransitions.size(); ++i) {
        controller->_anyStateTransitions.push_back(
            builder.ReadTransition(file.anyStateTransitions[i], At("anyStateTransitions", i),
                                   controller->_parameters, controller->_states, true));
    }
    // Without the field, _defaultState stays 0, the first state.
    if (file.defaultState) {
        controller->_defaultState =
            builder.FindState(controller->_states, *file.defaultState, "defaultState");
    }
    return controller;
}

// Drops only the cache's own references. The next Load of a path builds a separate object, so an
// old and a new controller for one path can be in use together.
void AnimatorController::ClearCache() {
    Cache().clear();
}

// Returns nullopt for an unknown name, where Builder's lookup throws. The index is of the same
// kind as DefaultState() and a transition's `to`.
std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// The index matches the one stored in AnimatorCondition::parameter.
std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace engine::anim
