#pragma once
// Composite formatting, the one formatter of the game: "{index[,alignment][:format]}" items are
// replaced by the arguments, "{{" and "}}" stand for single braces. Numbers follow NumberFormat.h;
// texts ignore the format part. A malformed pattern throws FormatError, never prints half a text.

#include "engine/text/FormatArg.h"
#include "engine/text/FormatError.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {

std::string Format(std::string_view pattern, std::span<const FormatArg> args);
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

// One value as a format item would show it: "{0:F2}" is FormatValue(value, "F2").
std::string FormatValue(const FormatArg& value, std::string_view format);

} // namespace engine::text
