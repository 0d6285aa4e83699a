#pragma once
// The device reports its language as a two-letter ISO 639-1 code; the preferences and the texts number
// languages as LanguageId.

#include "game/presentation/localisation/LanguageId.h"

#include <string_view>

class SystemLanguage final {
public:
    // LanguageId::Unknown for a code that names none of the languages.
    static LanguageId FromIsoCode(std::string_view code);
    // The device's language (engine::platform::DeviceLanguage) as a LanguageId.
    static LanguageId Current();
};
