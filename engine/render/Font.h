#pragma once
// A TrueType font file, opened at any pixel size on demand. A font may have a fallback: a string with
// characters this font lacks (Chinese in a Latin font) is drawn whole in the fallback when the fallback
// has them all, so every language of the game renders with the default font.

#include "engine/math/Vector2Int.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine::render {

class Font final {
public:
    static constexpr int kMaxPixelSize = 512;

    // Throws RenderError when the file can't be read as a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    // DejaVu Sans, falling back to WenQuanYi Micro Hei for CJK. Null (with one logged error) when the
    // system fonts are missing; text then draws nothing.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void SetFallback(std::shared_ptr<Font> fallback) { _fallback = std::move(fallback); }
    const std::shared_ptr<Font>& Fallback() const { return _fallback; }
    const std::filesystem::path& File() const { return _file; }
    uint64_t Id() const { return _id; }

    // Sizes are the em height in pixels, clamped to 1..kMaxPixelSize. Lines break at '\n' and are
    // centred on each other. Invalid UTF-8 draws as replacement characters.
    math::Vector2Int Measure(std::string_view utf8, int pixelSize);
    int LineHeight(int pixelSize);
    // White text on transparent: tint it when drawing. Null for text with nothing to draw.
    std::shared_ptr<Texture> Render(std::string_view utf8, int pixelSize);

    // Whether this font has a glyph for every character of the text (line breaks aside).
    bool HasGlyphsFor(std::string_view utf8);

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::filesystem::path file);
    // This font, or the fallback when only the fallback can draw the text.
    Font& ChooseFor(std::string_view utf8);

    std::unique_ptr<Impl> _impl;
    std::filesystem::path _file;
    std::shared_ptr<Font> _fallback;
    uint64_t _id;
};

} // namespace engine::render
