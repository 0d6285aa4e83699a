#pragma once
// One factor of a modified parameter (a speed boost, the has-a-goal switch). It is shared by everyone
// who applies it, so it lives in a shared_ptr; every parameter that holds it recomputes on a change.

#include "engine/core/Event.h"

template <class T> class Modifier final {
public:
    // Creation raises nothing.
    explicit Modifier(T value) : _value(value) {}
    Modifier(const Modifier&) = delete;
    Modifier& operator=(const Modifier&) = delete;

    engine::core::Event<T> OnChange;

    T Value() const { return _value; }
    // The same value again raises nothing, so holders do not recompute for nothing.
    void SetValue(T value) {
        if (value == _value) {
            return;
        }
        _value = value;
        OnChange.Raise(value);
    }

private:
    T _value;
};
