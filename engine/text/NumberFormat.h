#pragma once
// Numbers to text by .NET numeric format strings, in the invariant culture ("." decimal point, ","
// group separator), because the authors' texts and configs were written against them.
//
// Standard: D[n] and X[n] (whole numbers only), F[n], N[n], G[n], R. Custom: 0 # . , % ‰ ; with
// quoted literals and backslash escapes; exponent notation is not supported. Midpoints round away
// from zero. A zero result never carries a minus sign, so a tiny negative never shows as "-0".

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// Throw FormatError for a specifier that does not apply to the value.
std::string FormatInteger(std::int64_t value, std::string_view format);
std::string FormatReal(double value, std::string_view format);

} // namespace engine::text
