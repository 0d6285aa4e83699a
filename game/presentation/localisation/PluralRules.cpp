/*
 * Replaces plural placeholders with the form that fits their count and leaves other braces to the
 * formatter. Apply scans the text, Forms splits the list at its bars and FormIndex picks by
 * language: "{0:plural:star|stars}" in English gives "star" for 1 and "stars" for 3.
 */
#include "game/presentation/localisation/PluralRules.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::string_view kTag = ":plural:";

// Returns at least one form, even for an empty list, which Apply relies on when it takes size() -
// 1. The views point into the caller's text.
std::vector<std::string_view> Forms(std::string_view list) {
    std::vector<std::string_view> forms;
    size_t start = 0;
    while (true) {
        const size_t bar = list.find('|', start);
        forms.push_back(
            list.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return forms;
        }
        start = bar + 1;
    }
}

} // namespace

// The sign is ignored. In Russian 1 and 21 give form 0, 2 and 24 give 1, and 5, 11 and 12 give 2.
// French puts 0 with 1 in the first form; the default rule puts 0 in the second.
size_t PluralRules::FormIndex(LanguageId language, std::int64_t count) {
    const std::int64_t n = count < 0 ? -count : count;
    switch (language) {
    case LanguageId::Russian:
    case LanguageId::Ukrainian:
    case LanguageId::Belarusian: {
        const std::int64_t tens = n % 100;
        if (n % 10 == 1 && tens != 11) {
            return 0;
        }
        if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) {
            return 1;
        }
        return 2;
    }
    case LanguageId::French:
        return n <= 1 ? 0 : 1;
    case LanguageId::Chinese:
    case LanguageId::ChineseSimplified:
    case LanguageId::ChineseTraditional:
    case LanguageId::Japanese:
    case LanguageId::Korean:
        return 0;
    default:
        return n == 1 ? 0 : 1;
    }
}

std::string PluralRules::Apply(std::string_view text, LanguageId language,
                               std::span<const engine::text::FormatArg> parameters) {
    std::string result;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            break;
        }
        if (open + 1 < text.size() && text[open + 1] == '{') {
            result.append(text.substr(i, open + 2 - i)); // an escaped brace stays for the formatter
            i = open + 2;
            continue;
        }
        size_t digits = open + 1;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            ++digits;
        }
        // The list ends at the first closing brace, so a form cannot contain a placeholder of its
        // own.
        const size_t close = text.find('}', open);
        if (digits == open + 1 || text.substr(digits, kTag.size()) != kTag ||
            close == std::string_view::npos) {
            // Not a plural placeholder: copy up to and including the brace and scan on behind it,
            // so "{0}" passes through unchanged.
            result.append(text.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        const auto index = static_cast<size_t>(
            std::strtoull(std::string(text.substr(open + 1, digits - open - 1)).c_str(), nullptr, 10));
        const std::vector<std::string_view> forms =
            Forms(text.substr(digits + kTag.size(), close - digits - kTag.size()));
        // The last form stands in when the parameter is missing or is not a 64-bit integer.
        size_t form = forms.size() - 1;
        if (index < parameters.size()) {
            if (const auto* count = std::get_if<std::int64_t>(&parameters[index].Get())) {
                // Capped for texts with fewer forms than the language uses: Russian 5 asks for
                // form 2, and "a|b" gives "b".
                form = std::min(FormIndex(language, *count), forms.size() - 1);
            }
        }
        result.append(text.substr(i, open - i));
        result.append(forms[form]);
        i = close + 1;
    }
    // Copies what follows the last placeholder or brace handled, or nothing when the scan reached
    // the end.
    result.append(text.substr(std::min(i, text.size())));
    return result;
}
