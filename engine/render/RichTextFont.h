#pragma once
// A list of font faces tried glyph by glyph: each character is drawn by the first face that has it, so
// one line can mix Latin, Cyrillic and Chinese. The default list is DejaVu Sans, then WenQuanYi Micro
// Hei for CJK. Sizes are the em height in pixels; a face opens when first needed.

#include "engine/render/PixelBuffer.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::render {

class RichTextFont final {
public:
    static constexpr int kMaxPixelSize = 512;

    struct Metrics {
        int ascent = 0;   // pixels above the baseline
        int descent = 0;  // pixels below it, positive
        int lineSkip = 0; // from one baseline to the next
    };

    // Shared by every text; null (with one error logged) when not even the first face can be read.
    static std::shared_ptr<RichTextFont> Default();
    // Faces in the order they are tried. Throws RenderError when a file is missing or not a font.
    static std::shared_ptr<RichTextFont> Load(const std::vector<std::filesystem::path>& faces);

    ~RichTextFont();
    RichTextFont(const RichTextFont&) = delete;
    RichTextFont& operator=(const RichTextFont&) = delete;

    size_t FaceCount() const;
    // The first face that has the character; the first face when none has it (it draws a box).
    int FaceFor(char32_t codePoint);
    Metrics FaceMetrics(int face, int pixelSize);
    // Width in pixels of UTF-8 text drawn in one face.
    int Measure(int face, std::string_view utf8, int pixelSize);
    // White text (straight alpha) blended into `target` with its line box's top-left at x, y.
    void DrawInto(PixelBuffer& target, int face, std::string_view utf8, int pixelSize, int x, int y);

private:
    struct Impl;
    explicit RichTextFont(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::render
