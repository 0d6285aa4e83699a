/*
 * Formats numbers by first turning them into a Decimal, a string of decimal digits with an
 * exponent, so that rounding and scaling work on digits and not on binary fractions. FormatInteger
 * and FormatReal ask ParseStandard whether the format is a letter with a precision; if so, Fixed
 * or General lays out most of the forms, otherwise Custom interprets the pattern. Custom splits
 * the pattern into sections, picks one, measures it with Analyse and then walks it again to print.
 * Rounding has to come before the sign and the digit counts are read, because it can turn a value
 * into zero or add an integer digit.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/FormatError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine::text {
namespace {

// Enough for every finite double written out in full: 309 integer digits, 1074 fraction digits.
constexpr int ExactFractionDigits = 1074;
constexpr int MaxPrecision = 99;
// .NET rounds a double to 15 significant digits before it applies a custom format.
constexpr int CustomFormatPrecision = 15;
// The shortest form of a double turns to exponent notation from 1E+15 on.
constexpr int ShortestScientificFrom = 15;

// value = 0.digits × 10^exponent; digits carry neither leading nor trailing zeros, none means zero.
struct Decimal {
    bool negative = false;
    // 123.45 is held as "12345" with exponent 3, and 0.05 as "5" with exponent -1.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }

    // Removes trailing zeros only; whoever fills `digits` must leave out the leading ones. Zero
    // gets exponent 0, so that it does not ask for extra integer digits.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.empty()) {
            exponent = 0;
        }
    }

    // Keeps `keep` significant digits, rounding the midpoint away from zero. The digits are exact,
    // so the first dropped digit alone decides.
    void RoundToDigits(int keep) {
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        // The value is then below a tenth of the last kept place, too small to round up. With keep
        // == 0 it still can: 0.5 without fraction digits becomes 1, while 0.05 has keep -1 and
        // becomes 0.
        if (keep < 0) {
            digits.clear();
            Trim();
            return;
        }
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            // Nines that carry are dropped, since missing digits read as zeros. 9.96 to one
            // fraction digit keeps "99", loses both nines and becomes "1" with the exponent raised
            // from 1 to 2, which is 10.
            while (!digits.empty() && digits.back() == '9') {
                digits.pop_back();
            }
            if (digits.empty()) {
                digits = "1";
                ++exponent;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }

    // `exponent` is the number of digits before the point, so the sum is the count of significant
    // digits to keep; it is negative for values far below the last place.
    void RoundToFraction(int fractionDigits) { RoundToDigits(exponent + fractionDigits); }

    // Digit of 10^power, '0' where there is none.
    char DigitAt(int power) const {
        // The first digit stands for 10^(exponent - 1). In 123.45, power 2 gives index 0 and power
        // -1 gives index 3, the '4'.
        const int index = exponent - 1 - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)]
                                                                     : '0';
    }

    // Count of integer digits that are printed, at least one for zero.
    int IntegerLength() const { return std::max(exponent, 1); }
};

Decimal FromInteger(std::int64_t value) {
    Decimal result;
    result.negative = value < 0;
    // Negated as unsigned, because the magnitude of the smallest int64 does not fit into an int64.
    const std::uint64_t magnitude =
        result.negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        result.digits = std::to_string(magnitude);
        // Taken before Trim, while the length still counts the trailing zeros: 1200 becomes "12"
        // with exponent 4.
        result.exponent = static_cast<int>(result.digits.size());
        result.Trim();
    }
    return result;
}

Decimal ParseDigits(std::string_view integerPart, std::string_view fractionPart, bool negative) {
    Decimal result;
    result.negative = negative;
    std::string all(integerPart);
    all.append(fractionPart);
    const size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        return result;
    }
    result.digits = all.substr(first);
    // Each leading zero skipped lowers the exponent by one. For "0" and "05" the first other digit
    // is at index 2, so the exponent is 1 - 2 = -1.
    result.exponent = static_cast<int>(integerPart.size()) - static_cast<int>(first);
    result.Trim();
    return result;
}

// Needs a finite value; FormatReal turns the others away beforehand. The sign is taken with
// signbit and kept out of the text, so that only digits and the point are parsed.
Decimal ExactFromReal(double value) {
    // The longest text has 309 integer digits, a point and 1074 fraction digits, 1384 characters
    // in all.
    std::vector<char> buffer(2048);
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, ExactFractionDigits);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t point = text.find('.');
    return ParseDigits(text.substr(0, point), point == std::string_view::npos ? "" : text.substr(point + 1),
                       std::signbit(value));
}

Decimal ShortestFromReal(double value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    std::erase(mantissa, '.');
    int exponent = 0;
    // from_chars accepts a leading '-' but not a '+', so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    Decimal result = ParseDigits(mantissa, "", std::signbit(value));
    if (!result.IsZero()) {
        // Replaces the exponent that ParseDigits derived from the mantissa's length. The mantissa
        // has one digit before its point and Decimal has none, hence the 1: 2.5e+03 becomes "25"
        // with exponent 4.
        result.exponent = exponent + 1;
    }
    return result;
}

void InsertGroups(std::string& integerDigits) {
    // Works from the right, so an inserted comma does not shift the positions still to come.
    // "1234567" gets commas at 4 and then 1; stopping at 0 avoids a leading one.
    for (int i = static_cast<int>(integerDigits.size()) - 3; i > 0; i -= 3) {
        integerDigits.insert(static_cast<size_t>(i), 1, ',');
    }
}

// Ask only after rounding: -0.004 with F2 has no digits left by then and so gets no minus.
std::string Sign(const Decimal& value) {
    return value.negative && !value.IsZero() ? "-" : "";
}

std::string Fixed(Decimal value, int fractionDigits, bool group) {
    value.RoundToFraction(fractionDigits);
    std::string integer;
    // The length is read from the rounded value, so that a carry such as 9.96 to 10.0 gets its
    // extra digit.
    for (int power = value.IntegerLength() - 1; power >= 0; --power) {
        integer.push_back(value.DigitAt(power));
    }
    if (group) {
        InsertGroups(integer);
    }
    std::string result = Sign(value) + integer;
    if (fractionDigits > 0) {
        result.push_back('.');
        for (int k = 1; k <= fractionDigits; ++k) {
            result.push_back(value.DigitAt(-k));
        }
    }
    return result;
}

// The "G" form: plain digits, or d.dddE+XX when the exponent is at least `scientificFrom` or -5 and below.
std::string General(const Decimal& value, int scientificFrom) {
    if (value.IsZero()) {
        return "0";
    }
    // Scientific notation has one digit before the point where Decimal has none, so its exponent
    // is one lower. 0.0001 gives -4 and stays plain, 0.00001 gives -5 and prints as 1E-05.
    const int exponent = value.exponent - 1;
    std::string result = Sign(value);
    if (exponent > -5 && exponent < scientificFrom) {
        for (int power = value.IntegerLength() - 1; power >= 0; --power) {
            result.push_back(value.DigitAt(power));
        }
        // Digits to the right of the point, counting zeros that are not stored: 0.05 has one digit
        // and exponent -1, so two places are printed.
        const int fraction = static_cast<int>(value.digits.size()) - value.exponent;
        if (fraction > 0) {
            result.push_back('.');
            for (int k = 1; k <= fraction; ++k) {
                result.push_back(value.DigitAt(-k));
            }
        }
        return result;
    }
    result.push_back(value.digits[0]);
    if (value.digits.size() > 1) {
        result.push_back('.');
        result.append(value.digits, 1);
    }
    result.push_back('E');
    result.push_back(exponent < 0 ? '-' : '+');
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) {
        power.insert(0, "0");
    }
    return result + power;
}

struct Standard {
    char letter;
    int precision; // -1 when none was given
};

// A letter and up to nine digits is a standard specifier; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) {
        return Standard{'G', -1};
    }
    // The length limit keeps the precision to nine digits, which fit into an int, so the
    // from_chars call below cannot overflow.
    if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10) {
        return std::nullopt;
    }
    const std::string_view digits = format.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int precision = -1;
    if (!digits.empty()) {
        precision = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (precision > MaxPrecision) {
            throw FormatError("Format specifier \"" + std::string(format) + "\": precision above " +
                              std::to_string(MaxPrecision) + " is not supported.");
        }
    }
    // The letter is stored in upper case; FormatInteger looks at the format itself again to tell
    // "X" from "x".
    return Standard{static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))), precision};
}

[[noreturn]] void ThrowUnsupported(std::string_view format, const char* why) {
    throw FormatError("Format specifier \"" + std::string(format) + "\" " + why);
}

// Splits on ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    // The sections are views into `format`. Quotes and backslashes must be read the same way here,
    // in Analyse and in Custom, or the three would disagree on which characters are literal.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            quote = c == quote ? '\0' : quote;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section has no ';' behind it, so it is added here and the result has at least one
    // element.
    sections.push_back(format.substr(start));
    return sections;
}

constexpr std::string_view PerMille = "\xE2\x80\xB0";

// What a section asks for, gathered before printing. "#,##0.0#" has 4 integer placeholders with
// the first zero at index 3, 2 fraction placeholders of which at least 1 is printed, and grouping
// on.
struct CustomLayout {
    int integerPlaceholders = 0;
    int firstIntegerZero = -1; // index among the integer placeholders
    int fractionPlaceholders = 0;
    int minimumFraction = 0;
    bool group = false;
    int scaleCommas = 0;
    int percents = 0;
    int perMilles = 0;
};

CustomLayout Analyse(std::string_view section, std::string_view format) {
    CustomLayout layout;
    bool inFraction = false;
    int pendingCommas = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++layout.fractionPlaceholders;
                if (c == '0') {
                    layout.minimumFraction = layout.fractionPlaceholders;
                }
            } else {
                // A comma's meaning depends on what follows it. Before another integer placeholder
                // it turns on grouping; before the point or the end of the section each one
                // divides by a thousand, so "0,," shows millions.
                if (pendingCommas > 0) {
                    layout.group = true;
                    pendingCommas = 0;
                }
                if (c == '0' && layout.firstIntegerZero < 0) {
                    layout.firstIntegerZero = layout.integerPlaceholders;
                }
                ++layout.integerPlaceholders;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            layout.scaleCommas += pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !inFraction && layout.integerPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '%') {
            ++layout.percents;
        } else if (section.substr(i).starts_with(PerMille)) {
            ++layout.perMilles;
            // The sign is several bytes long; the loop's own increment steps over the last of
            // them.
            i += PerMille.size() - 1;
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
                   (section[i + 1] == '0' || section[i + 1] == '+' || section[i + 1] == '-')) {
            ThrowUnsupported(format, "uses exponent notation, which is not supported.");
        }
    }
    layout.scaleCommas += pendingCommas;
    return layout;
}

std::string Custom(Decimal value, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    if (sections.size() > 3) {
        ThrowUnsupported(format, "has more than three sections.");
    }
    // The section is chosen by the value as it will print with the first section's layout.
    Decimal probe = value;
    const CustomLayout first = Analyse(sections[0], format);
    // Scaling only moves the exponent, so no digits are lost: two places up for a percent sign,
    // three up for a per mille sign, three down for a scale comma.
    probe.exponent += 2 * first.percents + 3 * first.perMilles - 3 * first.scaleCommas;
    probe.RoundToFraction(first.fractionPlaceholders);
    std::string_view section = sections[0];
    bool showMinus = true;
    // With "0.0;(0.0);zero", -0.04 rounds to zero and prints "zero", while -2.5 prints "(2.5)"
    // because the second section brings its own sign. An empty second or third section falls back
    // to the first.
    if (probe.IsZero() && sections.size() == 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (value.negative && !probe.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        showMinus = false;
    }

    // Measured anew, because the chosen section may scale and round differently from the first
    // one.
    const CustomLayout layout = Analyse(section, format);
    // Zero must keep exponent 0: with "0%" an exponent of 2 would ask for two integer digits and
    // print "00%".
    if (!value.IsZero()) {
        value.exponent += 2 * layout.percents + 3 * layout.perMilles - 3 * layout.scaleCommas;
    }
    value.RoundToFraction(layout.fractionPlaceholders);

    // Digits are forced from the first '0' up to the point, even where '#' follows: "#0##" gives 4
    // - 1 = 3, so 5 prints as "005".
    const int minimumInteger =
        layout.firstIntegerZero < 0 ? 0 : layout.integerPlaceholders - layout.firstIntegerZero;
    // May be 0, in which case no integer digit is printed: "#.##" shows 0.5 as ".5".
    const int integerCount = std::max(std::max(value.exponent, 0), minimumInteger);
    const int significantFraction = std::max(0, static_cast<int>(value.digits.size()) - value.exponent);
    // Fraction digits stop at the last one that is not zero, but not before the last '0'
    // placeholder: "0.0##" shows 1.25 as "1.25" and 1 as "1.0".
    const int fractionCount =
        std::max(layout.minimumFraction, std::min(significantFraction, layout.fractionPlaceholders));

    std::string out = showMinus ? Sign(value) : "";
    auto emitInteger = [&](int power) {
        out.push_back(value.DigitAt(power));
        // Grouping goes by the digit's power of ten, not by the output's length, so literals
        // between the digits do not disturb it.
        if (layout.group && power > 0 && power % 3 == 0) {
            out.push_back(',');
        }
    };
    int integerSeen = 0;
    int fractionSeen = 0;
    bool inFraction = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) {
                out.push_back(section[++i]);
            }
        } else if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? section.size() : close;
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++fractionSeen;
                if (fractionSeen <= fractionCount) {
                    out.push_back(value.DigitAt(-fractionSeen));
                }
                continue;
            }
            if (integerSeen == 0) {
                // Digits beyond the placeholders all print at the first one.
                for (int power = integerCount - 1; power >= layout.integerPlaceholders; --power) {
                    emitInteger(power);
                }
            }
            // Placeholders are matched to powers from the left: "000-0000" has seven, so 5551234
            // starts at power 6 and prints "555-1234". Powers at or above integerCount print
            // nothing.
            const int power = layout.integerPlaceholders - 1 - integerSeen;
            ++integerSeen;
            if (power < integerCount) {
                emitInteger(power);
            }
        } else if (c == '.' && !inFraction) {
            // Without an integer placeholder the integer digits are printed at the point, so ".00"
            // shows 12.5 as "12.50".
            if (layout.integerPlaceholders == 0) {
                for (int power = integerCount - 1; power >= 0; --power) {
                    emitInteger(power);
                }
            }
            // The point is left out when no fraction digit follows it: "0.##" shows 3 as "3".
            if (fractionCount > 0) {
                out.push_back('.');
            }
            inFraction = true;
        } else if (c == ',' || c == '.') {
            // group and scale marks, and points after the first, print nothing
        } else {
            // Percent and per mille signs arrive here too and print as themselves, the latter byte
            // by byte.
            out.push_back(c);
        }
    }
    return out;
}

std::string SpecialReal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

} // namespace

std::string FormatInteger(std::int64_t value, std::string_view format) {
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard) {
        return Custom(FromInteger(value), format);
    }
    const int precision = standard->precision;
    switch (standard->letter) {
    case 'D': {
        Decimal decimal = FromInteger(value);
        std::string digits = decimal.IsZero() ? "0" : Fixed(decimal, 0, false);
        // The minus is taken off while padding, because the precision counts digits only: -5 with
        // D3 prints "-005".
        if (!digits.empty() && digits[0] == '-') {
            digits.erase(0, 1);
        }
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        }
        return Sign(decimal) + digits;
    }
    case 'X': {
        static constexpr std::string_view upper = "0123456789ABCDEF";
        static constexpr std::string_view lower = "0123456789abcdef";
        const std::string_view alphabet = format[0] == 'X' ? upper : lower;
        // Negative values print as 64-bit two's complement, so -1 gives sixteen F digits whatever
        // the width of the caller's integer type.
        auto bits = static_cast<std::uint64_t>(value);
        std::string digits;
        // Runs at least once, so that zero prints "0".
        do {
            digits.insert(digits.begin(), alphabet[bits & 0xFu]);
            bits >>= 4u;
        } while (bits != 0);
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        }
        return digits;
    }
    case 'F':
    case 'N':
        return Fixed(FromInteger(value), precision < 0 ? 2 : precision, standard->letter == 'N');
    case 'G':
    case 'R': {
        Decimal decimal = FromInteger(value);
        // A precision of 0 counts as none. With G2, 1234 is rounded to "12", and its exponent 3 is
        // not below 2, so it prints "1.2E+03"; without a precision an integer stays in plain
        // digits.
        if (precision > 0) {
            decimal.RoundToDigits(precision);
            return General(decimal, precision);
        }
        return General(decimal, std::numeric_limits<int>::max());
    }
    default:
        ThrowUnsupported(format, "is not a supported numeric format.");
    }
}

std::string FormatReal(double value, std::string_view format) {
    const std::optional<Standard> standard = ParseStandard(format);
    // Handled before any conversion to digits, since NaN and the infinities have none. Formats
    // other than D and X are ignored for them.
    if (!std::isfinite(value)) {
        if (standard && (standard->letter == 'D' || standard->letter == 'X')) {
            ThrowUnsupported(format, "needs a whole number.");
        }
        return SpecialReal(value);
    }
    if (!standard) {
        Decimal decimal = ExactFromReal(value);
        // Cuts off the binary tail of the exact expansion, so 0.1 under a long row of '#' still
        // prints as 0.1.
        decimal.RoundToDigits(CustomFormatPrecision);
        return Custom(decimal, format);
    }
    const int precision = standard->precision;
    switch (standard->letter) {
    case 'F':
    case 'N':
        // Rounds the exact binary value and not its short form: 1.005 is stored slightly below
        // that, so F2 gives "1.00".
        return Fixed(ExactFromReal(value), precision < 0 ? 2 : precision, standard->letter == 'N');
    case 'G':
    case 'R':
        // Only G takes a precision here; R goes on to the shortest digits that read back as the
        // same double.
        if (precision > 0 && standard->letter == 'G') {
            Decimal decimal = ExactFromReal(value);
            decimal.RoundToDigits(precision);
            return General(decimal, precision);
        }
        return General(ShortestFromReal(value), ShortestScientificFrom);
    case 'D':
    case 'X':
        // Refused by type and not by value, so even 3.0 throws.
        ThrowUnsupported(format, "needs a whole number.");
    default:
        ThrowUnsupported(format, "is not a supported numeric format.");
    }
}

} // namespace engine::text
