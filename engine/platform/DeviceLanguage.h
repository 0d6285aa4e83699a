#pragma once
// The device's language as a two-letter ISO 639-1 code ("de"), "en" when it cannot be told.

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

class DeviceLanguage final {
public:
    static std::string Code();

    // Tests and the debug panel pretend to be a device in another language.
    static void Override(std::string_view code);
    static void ClearOverride();

    // "de_DE.UTF-8" -> "de"; "C", "POSIX", empty or anything not starting with two letters -> none.
    static std::optional<std::string> FromLocale(std::string_view locale);
};

} // namespace engine::platform
