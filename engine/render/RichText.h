#pragma once
// The rich-text tags of the game's texts, parsed once per text into runs of one style:
//   <size=N>…</size>       N in canvas units, or N% / Nem of the text's own font size; the closing
//                           form "</size=24>" closes too (the localisation table writes it so)
//   <voffset=Nem>…</voffset> raises the run by N times its font size (plain N: canvas units)
// Tags nest; a closing tag ends the innermost of its kind, and one with nothing open is dropped.
// Anything else in angle brackets (a tag we do not know, a malformed value, a lone "<") is text and
// shows as written. Tags that are never closed run to the end.

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class RichText final {
public:
    enum class Unit { Inherit, Units, Percent, Em };

    // A length that may depend on the font size it applies to.
    struct Length {
        Unit unit = Unit::Inherit;
        float value = 0.0f;

        // `reference` is what Inherit, Percent and Em are taken of.
        float Resolve(float reference) const;
        bool operator==(const Length&) const = default;
    };

    struct Run {
        std::string text; // UTF-8, may hold '\n'
        Length size;      // of the text's font size
        Length voffset;   // Inherit means no offset; Em is of this run's own size

        float FontSize(float baseSize) const { return size.Resolve(baseSize); }
        float VerticalOffset(float baseSize) const;
        bool operator==(const Run&) const = default;
    };

    static RichText Parse(std::string_view source);

    const std::vector<Run>& Runs() const { return _runs; }
    // The text without its tags.
    std::string PlainText() const;
    bool Empty() const { return _runs.empty(); }

private:
    std::vector<Run> _runs;
};

} // namespace engine::render
