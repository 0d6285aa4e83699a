#pragma once
// Counts in the localisation table: an item "{0:plural:try|tries}" stands for the form of the word that
// parameter 0 takes in the current language, before the text is formatted. Forms are listed one, then
// (Russian, Ukrainian) few, then many/other: "{0:plural:попытку|попытки|попыток}". Chinese needs one
// form. A missing form falls back to the last one given; a parameter that is not a whole number, or
// that is not there, takes the last form too.

#include "engine/text/FormatArg.h"
#include "game/presentation/localisation/LanguageId.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class PluralRules final {
public:
    PluralRules() = delete;

    // The index of the form `count` takes in `language`: 0 one, 1 few (East Slavic) or other, 2 many.
    static size_t FormIndex(LanguageId language, std::int64_t count);
    // `text` with every plural item replaced by its form; everything else stays as it is.
    static std::string Apply(std::string_view text, LanguageId language,
                             std::span<const engine::text::FormatArg> parameters);
};
