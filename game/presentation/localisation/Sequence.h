#pragma once
// A lazy sequence: a coroutine that produces one element per MoveNext, like an enumerator. It does
// nothing until the first MoveNext. A default-constructed (or moved-from) sequence is "null": it has
// no producer at all, which is not the same as an empty one.

#include <coroutine>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

template <class T> class Sequence final {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    ~Sequence() {
        if (_handle) {
            _handle.destroy();
        }
    }
    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (_handle) {
                _handle.destroy();
            }
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    bool IsNull() const { return !_handle; }

    // Advances to the next element; false once the producer is done. A failure of the producer is
    // rethrown here, to the one who asked for the element.
    bool MoveNext() {
        if (!_handle || _handle.done()) {
            return false;
        }
        _handle.promise().current.reset();
        _handle.resume();
        if (_handle.promise().error) {
            std::rethrow_exception(std::exchange(_handle.promise().error, {}));
        }
        return !_handle.done();
    }
    // The element of the last successful MoveNext.
    T& Current() { return *_handle.promise().current; }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Sequence* owner) : _owner(owner) { Advance(); }
        T& operator*() const { return _owner->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return _owner == nullptr; }

    private:
        void Advance() {
            if (_owner != nullptr && !_owner->MoveNext()) {
                _owner = nullptr;
            }
        }
        Sequence* _owner = nullptr;
    };
    Iterator begin() { return Iterator(this); }
    std::default_sentinel_t end() { return {}; }

private:
    explicit Sequence(Handle handle) : _handle(handle) {}
    Handle _handle;
};
