#pragma once
// A value with a base and an ordered list of modifiers folded over it by a combining function: speed is
// the base speed times every modifier's value. The same modifier may be applied more than once and
// then counts once per application.

#include "engine/core/Connection.h"
#include "game/characters/movement/Modifier.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T> class ModifiedParameter final {
public:
    using MultiplyFunc = std::function<T(T, T)>;
    using ModifierPtr = std::shared_ptr<Modifier<T>>;

    ModifiedParameter(T baseValue, MultiplyFunc multiplyFunc)
        : _baseValue(baseValue), _modifiedValue(baseValue), _multiplyFunc(std::move(multiplyFunc)) {}
    // Its modifiers call back into it, so it stays where it was made.
    ModifiedParameter(const ModifiedParameter&) = delete;
    ModifiedParameter& operator=(const ModifiedParameter&) = delete;
    ~ModifiedParameter() {
        for (auto& applied : _modifiers) {
            applied.connection.Disconnect();
        }
    }

    T Value() const { return _modifiedValue; }
    operator T() const { return _modifiedValue; } // NOLINT(google-explicit-constructor): reads as its value
    T BaseValue() const { return _baseValue; }
    void SetBaseValue(T value) {
        _baseValue = value;
        Recompute();
    }

    ModifiedParameter& operator+=(const ModifierPtr& modifier) {
        if (modifier == nullptr) {
            return *this;
        }
        engine::core::Connection connection = modifier->OnChange.Subscribe([this](T) { Recompute(); });
        _modifiers.push_back({modifier, std::move(connection)});
        Recompute();
        return *this;
    }
    // Takes off the first application only.
    ModifiedParameter& operator-=(const ModifierPtr& modifier) {
        const auto found = std::find_if(_modifiers.begin(), _modifiers.end(),
                                        [&](const Applied& applied) { return applied.modifier == modifier; });
        if (found != _modifiers.end()) {
            found->connection.Disconnect();
            _modifiers.erase(found);
            Recompute();
        }
        return *this;
    }

    size_t ModifierCount() const { return _modifiers.size(); }

private:
    struct Applied {
        ModifierPtr modifier;
        engine::core::Connection connection;
    };

    void Recompute() {
        T value = _baseValue;
        for (const auto& applied : _modifiers) {
            value = _multiplyFunc(value, applied.modifier->Value());
        }
        _modifiedValue = value;
    }

    T _baseValue;
    T _modifiedValue;
    MultiplyFunc _multiplyFunc;
    std::vector<Applied> _modifiers;
};
