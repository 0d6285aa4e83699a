#pragma once
// One short message for the toast queue. A localized toast holds a key of the localisation table and
// is looked up when it is shown, so it appears in the language of that moment.

#include <cstdint>
#include <string>

class Toast final {
public:
    enum class Type : std::int32_t { Info = 0, Error = 1 };

    std::string text;
    bool localized = false;
    Type type = Type::Info;

    bool operator==(const Toast&) const = default;
};
