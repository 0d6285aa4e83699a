#pragma once
// "Tell me once when you next change": an owner that was asked is listed on its next change, once,
// until the listener takes the list; the listener asks again for the next one. Asking costs nothing
// until the change, and a change nobody asked for costs a flag test. One list for each owner type.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::core {

template <typename Owner> class ChangeNotice {
public:
    ChangeNotice() = default;
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;
    ~ChangeNotice() = default;

    void Ask() const {
        if (_state == State::kNo) {
            _state = State::kAsked;
        }
    }

    void Tell(const Owner* owner) const {
        if (_state == State::kAsked) {
            _state = State::kListed;
            s_listed.push_back(owner);
        }
    }

    // From the owner's destructor, so the list never hands over an owner that is gone.
    void Forget(const Owner* owner) const {
        if (_state == State::kListed) {
            std::erase(s_listed, owner);
        }
    }

    // `notice` is the owner's member that holds its notice.
    static std::vector<const Owner*> Take(const ChangeNotice Owner::*notice) {
        for (const Owner* owner : s_listed) {
            (owner->*notice)._state = State::kNo;
        }
        return std::exchange(s_listed, {});
    }

private:
    enum class State : uint8_t { kNo, kAsked, kListed };
    mutable State _state = State::kNo;
    inline static std::vector<const Owner*> s_listed;
};

} // namespace engine::core
