#pragma once
// The one live object of a class that other parts reach through a static accessor: a service's `I`,
// or the `Instance` a few managers keep under that name. An object registers itself when it starts;
// a newer one takes over, and only the registered one clears the accessor when it goes.

namespace engine::core {

template <class T> class StaticInstance {
public:
    static T* I() { return static_cast<T*>(_registered); }

    StaticInstance(const StaticInstance&) = delete;
    StaticInstance& operator=(const StaticInstance&) = delete;

protected:
    StaticInstance() = default;
    ~StaticInstance() { Forget(); }

    void Register() { _registered = this; }
    void Forget() {
        if (_registered == this) {
            _registered = nullptr;
        }
    }
    bool IsRegistered() const { return _registered == this; }

private:
    // The base, not T, so that the check in the destructor casts nothing already torn down.
    static inline StaticInstance* _registered = nullptr;
};

} // namespace engine::core
