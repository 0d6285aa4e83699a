/*
 * Splits marked-up text into runs of one style and turns their relative lengths into numbers once
 * a base size is given. Parse hands the source to a Parser that walks it once: Tag pushes to or
 * pops one of two stacks of open lengths, and Append files the other characters under the tops of
 * both stacks. Lengths keep their unit during parsing, so one parsed text can be resolved against
 * different base sizes.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine::render {
namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Strips spaces and both kinds of quote from the ends in any mix, without pairing them. The result
// is a view into the caller's characters, so those must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '"' || text.front() == '\'')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '"' || text.back() == '\'')) {
        text.remove_suffix(1);
    }
    return text;
}

// "24", "24px", "150%", "0.5em"; anything else is not a length.
std::optional<RichText::Length> ParseLength(std::string_view text) {
    text = Trim(text);
    RichText::Length length{RichText::Unit::Units, 0.0f};
    // The view in number points into this string, so it must live until the function returns.
    const std::string lowered = Lower(text);
    std::string_view number = lowered;
    if (number.ends_with("px")) {
        number.remove_suffix(2);
    } else if (number.ends_with("em")) {
        number.remove_suffix(2);
        length.unit = RichText::Unit::Em;
    } else if (number.ends_with("%")) {
        number.remove_suffix(1);
        length.unit = RichText::Unit::Percent;
    }
    if (number.empty()) {
        return std::nullopt;
    }
    // from_chars takes a leading minus but no plus, so the plus is skipped: "+0.5em" gives 0.5
    // with unit Em.
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    const char* end = number.data() + number.size();
    auto [parsedEnd, error] = std::from_chars(number.data(), end, length.value);
    // The number must be used up to its end, so "24 px" is refused because of the space left over.
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc() || parsedEnd != end || !std::isfinite(length.value)) {
        return std::nullopt;
    }
    return length;
}

class Parser {
public:
    explicit Parser(std::string_view source) : _source(source) {}

    std::vector<RichText::Run> Run() {
        size_t i = 0;
        while (i < _source.size()) {
            if (_source[i] == '<') {
                // A '<' can open a tag only if a '>' comes before the next '<'. In "a < b
                // <size=24>" the first '<' therefore stays text and the scan still reaches the
                // real tag.
                const size_t close = _source.find('>', i + 1);
                const size_t nextOpen = _source.find('<', i + 1);
                if (close != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || close < nextOpen) &&
                    Tag(_source.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(_source[i]);
            ++i;
        }
        return std::move(_runs);
    }

private:
    // True when the tag was ours (and consumed).
    bool Tag(std::string_view body) {
        const std::string lowered = Lower(Trim(body));
        const size_t equals = lowered.find('=');
        // Without '=' the position is npos and substr keeps the whole body; with one, "/size=24"
        // is cut to "/size".
        const std::string name = lowered.substr(0, equals);
        const std::string_view value =
            equals == std::string::npos ? std::string_view{} : body.substr(body.find('=') + 1);
        if (name == "/size") {
            Pop(_sizes);
            return true;
        }
        if (name == "/voffset") {
            Pop(_voffsets);
            return true;
        }
        if ((name == "size" || name == "voffset") && equals != std::string::npos) {
            const auto length = ParseLength(value);
            if (!length) {
                return false;
            }
            (name == "size" ? _sizes : _voffsets).push_back(*length);
            return true;
        }
        return false;
    }

    static void Pop(std::vector<RichText::Length>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    void Append(char c) {
        const RichText::Length size = _sizes.empty() ? RichText::Length{} : _sizes.back();
        const RichText::Length voffset = _voffsets.empty() ? RichText::Length{} : _voffsets.back();
        // Styles are compared, not tags, so "a<size=24></size>b" stays one run "ab".
        if (_runs.empty() || _runs.back().size != size || _runs.back().voffset != voffset) {
            _runs.push_back({{}, size, voffset});
        }
        _runs.back().text.push_back(c);
    }

    std::string_view _source;
    std::vector<RichText::Length> _sizes;
    std::vector<RichText::Length> _voffsets;
    std::vector<RichText::Run> _runs;
};

} // namespace

float RichText::Length::Resolve(float reference) const {
    switch (unit) {
    case Unit::Inherit:
        return reference;
    case Unit::Units:
        return value;
    case Unit::Percent:
        return reference * value / 100.0f;
    case Unit::Em:
        return reference * value;
    }
    return reference;
}

float RichText::Run::VerticalOffset(float baseSize) const {
    // Resolve would turn Inherit into a raise of one full font size, so that case gives 0 first.
    // At base size 20, a run of 150% with an offset of 0.5em resolves to size 30 and then offset
    // 15.
    return voffset.unit == Unit::Inherit ? 0.0f : voffset.Resolve(FontSize(baseSize));
}

RichText RichText::Parse(std::string_view source) {
    RichText result;
    result._runs = Parser(source).Run();
    return result;
}

std::string RichText::PlainText() const {
    std::string text;
    for (const Run& run : _runs) {
        text += run.text;
    }
    return text;
}

} // namespace engine::render
