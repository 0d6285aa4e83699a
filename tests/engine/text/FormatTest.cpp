/*
 * Runs tables of pattern, arguments and expected text through `Format` and `FormatValue`, and
 * compares the results byte for byte. `Format` handles whole patterns with numbered placeholders,
 * alignment and doubled braces, while `FormatValue` takes one value and one specifier, so number
 * rules can be checked without the placeholder syntax around them. Malformed patterns must throw
 * `FormatError`, and a fragment of its message is checked. The last test covers values at the
 * edges of the integer and double ranges.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::text::Format;
using engine::text::FormatArg;
using engine::text::FormatError;
using engine::text::FormatValue;

namespace {

struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    // Holds the whole output in `CompositePatterns`, but just a fragment of the error message in
    // the malformed-pattern test.
    const char* expected;
};

struct ValueCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

} // namespace

TEST(Format, CompositePatterns) {
    // Alignment applies after the specifier: `{0 , 3 :D2}` turns 1 into "01" and then pads it to
    // width 3, giving " 01". Width counts characters, not UTF-8 bytes: "ж" takes two bytes yet
    // gets three spaces at width 4. Text longer than its width is kept whole, as the six letters
    // of "привет" are at width 3.
    const std::vector<FormatCase> cases = {
        {"{0}", {7}, "7"},
        {"Level {0}", {12}, "Level 12"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {"{0}:{1:D2}:{2:D2}", {1, 2, 3}, "1:02:03"},
        {"{{x}}", {}, "{x}"},
        {"{{{0}}}", {4}, "{4}"},
        {"no items", {}, "no items"},
        {"", {}, ""},
        {"{0} <size=24>{1}</size=24>  ", {3, "m"}, "3 <size=24>m</size=24>  "},
        {"{0:0.}<voffset=0.12em><size=20>%</size></voffset>",
         {66.666},
         "67<voffset=0.12em><size=20>%</size></voffset>"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,6:F1}]", {2.25}, "[   2.3]"},
        {"[{0,3}]", {"привет"}, "[привет]"},
        {"[{0,4}]", {"ж"}, "[   ж]"},
        {"{0 , 3 :D2}", {1}, " 01"},
        {"{0:D2} texts ignore formats: {1:D5}", {1, "abc"}, "01 texts ignore formats: abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
    }
}

TEST(Format, NumericSpecifiers) {
    // In custom patterns a trailing comma divides by a thousand, so 1234567 becomes 1234.567 and
    // prints as "1,235". A percent sign multiplies by a hundred, so 0.256 becomes 25.6 and prints
    // as "26%". Semicolons separate the positive, negative and zero sections, and the negative
    // section supplies its own sign: -3 prints as "(3)". A negative that rounds to zero loses its
    // minus sign.
    const std::vector<ValueCase> cases = {
        // whole numbers
        {5, "D2", "05"},
        {123, "D2", "123"},
        {-5, "D3", "-005"},
        {0, "D", "0"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {7, "F0", "7"},
        {7, "F", "7.00"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N", "-1,234.00"},
        {12345, "G3", "1.23E+04"},
        {12345, "", "12345"},
        // real numbers: midpoints round away from zero, the rest to nearest
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"}, // really 2.67499999...
        {1.005, "F2", "1.00"},
        {-0.4, "F0", "0"},
        {3.14159, "F3", "3.142"},
        {999.996, "F2", "1000.00"},
        {1234.5, "N0", "1,235"},
        {1234567.891, "N2", "1,234,567.89"},
        {0.5, "N0", "1"},
        {0.1, "", "0.1"},
        {1.5, "", "1.5"},
        {-0.0, "", "0"},
        {100.0, "", "100"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {123.456, "G4", "123.5"},
        {0.1f, "", "0.1"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "0.", "-Infinity"},
        // custom patterns
        {42.6, "0.", "43"},
        {42.4, "0.", "42"},
        {0.5, "0.", "1"},
        {99.5, "0.", "100"},
        {2.675, "0.00", "2.68"}, // custom formats round to 15 digits first, as .NET does
        {3.14159, "0.0", "3.1"},
        {3.0, "0.0", "3.0"},
        {3.0, "0.#", "3"},
        {3.25, "0.##", "3.25"},
        {5, "00", "05"},
        {123, "00", "123"},
        {7.0, "00", "07"},
        {0.5, "#.00", ".50"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {1234567, "#,##0,", "1,235"},
        {0.256, "0%", "26%"},
        {-3, "0;(0)", "(3)"},
        {0, "0;(0);zero", "zero"},
        {-3, "0", "-3"},
        {-0.2, "0", "0"},
        {12, "0 'pts'", "12 pts"},
        {12, "0\\#", "12#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
    }
}

// With no arguments the pattern must still be parsed. Returning it unchanged as a shortcut would
// leave both braces in the output.
TEST(Format, EmptyArgumentsStillFormatEscapes) {
    EXPECT_EQ(Format("{{", {}), "{");
    EXPECT_EQ(Format("}}", {}), "}");
}

TEST(Format, MalformedPatternsThrowAndNameTheProblem) {
    const std::vector<FormatCase> cases = {
        {"{0", {1}, "not closed"},
        {"{", {}, "argument index"},
        {"{x}", {1}, "argument index"},
        {"{}", {1}, "argument index"},
        {"}", {}, "without a matching"},
        {"a } b", {}, "without a matching"},
        {"{0:D2", {1}, "not closed"},
        {"{0:D{2}}", {1}, "inside a format"},
        {"{0,}", {1}, "alignment"},
        {"{1}", {1}, "uses argument {1} but 1 argument was given"},
        {"{0}", {}, "uses argument {0} but 0 arguments were given"},
        {"{0:D2}", {1.5}, "needs a whole number"},
        {"{0:Q}", {1}, "not a supported"},
        {"{0:0.0E+0}", {1.5}, "exponent"},
        {"{0:F1000}", {1.5}, "precision"},
        {"{99999999}", {1}, "too large"},
    };
    for (const auto& c : cases) {
        // Each case has its own try block, so one pattern that fails to throw is recorded and the
        // rest still run.
        try {
            const std::string result = Format(c.pattern, c.args);
            ADD_FAILURE() << c.pattern << " gave \"" << result << "\" instead of an error";
        } catch (const FormatError& error) {
            // A fragment is enough here, so the wording around it may change without breaking the
            // test.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.pattern << ": " << error.what();
        }
    }
}

TEST(Format, LargeNumbersKeepEveryDigit) {
    EXPECT_EQ(FormatValue(1e21, "F0"), "1000000000000000000000");
    // 1e300 has a one followed by 300 more digits, hence 301 characters with no sign, separator or
    // decimal point.
    EXPECT_EQ(FormatValue(1e300, "F0").size(), 301u);
    EXPECT_EQ(FormatValue(5e-324, "F2"), "0.00");
    EXPECT_EQ(FormatValue(INT64_MAX, "N0"), "9,223,372,036,854,775,807");
    // This value is above `INT64_MAX`. It prints in exponent form with 17 significant digits, as a
    // double of that size does, not as a 20-digit integer.
    EXPECT_EQ(FormatValue(UINT64_MAX, ""), "1.8446744073709552E+19");
}
