/*
 * Converts language ids to names and back through one table indexed by the id's numeric value, so
 * the order of the names has to follow the enum.
 */
#include "game/presentation/localisation/LanguageId.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 43> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

} // namespace

// A value outside the table comes back as its number, so 50 reads "50".
std::string LanguageName(LanguageId language) {
    const auto value = static_cast<std::int32_t>(language);
    if (value >= 0 && static_cast<size_t>(value) < Names.size()) {
        return std::string(Names[static_cast<size_t>(value)]);
    }
    return std::to_string(value);
}

// The match is exact, so "english" gives nothing. The search stops at ChineseTraditional, which
// leaves the last entry, "Unknown", out: it can be printed but not parsed.
std::optional<LanguageId> ParseLanguageName(std::string_view name) {
    for (size_t i = 0; i <= static_cast<size_t>(LanguageId::ChineseTraditional); ++i) {
        if (Names[i] == name) {
            return static_cast<LanguageId>(i);
        }
    }
    return std::nullopt;
}
