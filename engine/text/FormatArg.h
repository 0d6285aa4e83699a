#pragma once
// One value handed to Format: a whole number, a real number or a text.

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace engine::text {

class FormatArg final {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T value) { // NOLINT(google-explicit-constructor): callers write Format("{0}", {3, name})
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                _value = static_cast<double>(value);
                return;
            }
        }
        _value = static_cast<std::int64_t>(value);
    }
    FormatArg(double value) : _value(value) {} // NOLINT(google-explicit-constructor)
    // A float keeps the digits it prints with, so 0.1f shows as 0.1 and not as its double expansion.
    FormatArg(float value);                                           // NOLINT(google-explicit-constructor)
    FormatArg(std::string value) : _value(std::move(value)) {}        // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view value) : _value(std::string(value)) {} // NOLINT(google-explicit-constructor)
    FormatArg(const char* value) : _value(std::string(value)) {}      // NOLINT(google-explicit-constructor)
    FormatArg(bool) = delete; // ambiguous on screen: say what the text should read instead

    const Value& Get() const { return _value; }
    bool operator==(const FormatArg&) const = default;

private:
    Value _value;
};

} // namespace engine::text
