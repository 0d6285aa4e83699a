#pragma once
// A reference to a GameObject or Component that turns null once the target has been destroyed, so a
// listener that outlives its target never touches freed memory.

#include <memory>

namespace engine::core {

template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {} // NOLINT(google-explicit-constructor)
    WeakRef(T* target)
        : _target(target), _life(target != nullptr ? target->LifeToken() : nullptr) {} // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : WeakRef(static_cast<T*>(other.Get())) {} // NOLINT

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _target = nullptr;
        _life.reset();
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace engine::core
