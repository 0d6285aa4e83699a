/*
 * Answers with the override if one is set, then the system's language, then "en". FromSystem only
 * finds the raw locale text; FromLocale reduces it, so both platform branches accept and reject
 * the same forms.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

#if !defined(__unix__) || defined(__ANDROID__)
#include <SDL.h>
#endif

namespace engine::platform {
namespace {

std::optional<std::string> g_override;

// Plain ASCII ranges, because the C library's letter tests depend on the current locale.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<std::string> FromSystem() {
#if defined(__unix__) && !defined(__ANDROID__)
    // The first one set wins, as it does for the C library's own message catalogues.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            // The first non-empty variable decides even when it names no language: with LC_ALL=C
            // and LANG=de_DE the result is none, and Code gives "en".
            return DeviceLanguage::FromLocale(value);
        }
    }
    return std::nullopt;
#else
    std::optional<std::string> code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales(); locales != nullptr) {
        if (locales[0].language != nullptr) {
            code = DeviceLanguage::FromLocale(locales[0].language);
        }
        SDL_free(locales);
    }
    return code;
#endif
}

} // namespace

std::optional<std::string> DeviceLanguage::FromLocale(std::string_view locale) {
    if (locale.size() < 2 || !IsLetter(locale[0]) || !IsLetter(locale[1])) {
        return std::nullopt;
    }
    // A third letter means a three-letter code ("fil"), which has no two-letter form to give.
    if (locale.size() > 2 && IsLetter(locale[2])) {
        return std::nullopt;
    }
    // Braces make a string of these two characters; parentheses would take the first as a repeat
    // count.
    return std::string{Lower(locale[0]), Lower(locale[1])};
}

std::string DeviceLanguage::Code() {
    if (g_override) {
        return *g_override;
    }
    return FromSystem().value_or("en");
}

void DeviceLanguage::Override(std::string_view code) {
    std::string lowered(code);
    for (char& c : lowered) {
        c = Lower(c);
    }
    g_override = std::move(lowered);
}

void DeviceLanguage::ClearOverride() {
    g_override.reset();
}

} // namespace engine::platform
