/*
 * Turns parsed rich text into placed pieces of one style each and, on request, into a texture of
 * them. Build has Builder::Tokenise decode the characters, pick faces and measure, and
 * Builder::Fill gather the tokens into lines; it then sets each line's words on a baseline. Render
 * works from the finished segments alone and leaves the drawing to a callback. Segments store face
 * indexes, so the font given to Render needs the same faces in the same order as the one given to
 * Build.
 */
#include "engine/render/RichTextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::render {
namespace {

// Large enough for any screen; a text asked to be bigger is cut rather than allocating without end.
constexpr int kMaxTexturePixels = 4096;

struct Decoded {
    char32_t codePoint;
    std::string bytes; // the character as drawn: malformed input becomes U+FFFD
};

std::vector<Decoded> Decode(std::string_view text) {
    std::vector<Decoded> result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xE4 is 1110xxxx, so 3 bytes. A stray
        // continuation byte such as 0x80 gets 0 and is rejected below.
        size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
        // Keeps the payload bits of the lead byte, to which each further byte adds six. E4 B8 AD
        // goes 0x4, 0x138, 0x4E2D.
        char32_t codePoint = length == 1   ? lead
                             : length == 2 ? (lead & 0x1Fu)
                             : length == 3 ? (lead & 0x0Fu)
                                           : (lead & 0x07u);
        // The length is checked against the end first, so a sequence cut off there is not read
        // past the text.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (!valid || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            result.push_back({U'\uFFFD', "\xEF\xBF\xBD"});
            // Only one byte is skipped, so a valid character right after a broken one survives:
            // byte E4 followed by "A" gives U+FFFD and then "A".
            ++i;
            continue;
        }
        result.push_back({codePoint, std::string(text.substr(i, length))});
        i += length;
    }
    return result;
}

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    // The first range also holds CJK punctuation such as U+3002, so Tokenise asks the two no-break
    // lists as well before it allows a break.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line, and brackets that must not end one.
bool NoBreakBefore(char32_t c) {
    return c == U'、' || c == U'。' || c == U'，' || c == U'！' || c == U'？' || c == U'：' || c == U'；' ||
           c == U'）' || c == U'」' || c == U'』' || c == U'》' || c == U'…' || c == U'ー';
}
bool NoBreakAfter(char32_t c) {
    return c == U'（' || c == U'「' || c == U'『' || c == U'《';
}

bool IsSpace(char32_t c) {
    // A no-break space (U+00A0) is not listed, so it is handled as a letter and holds its
    // neighbours together on one line.
    return c == U' ' || c == U'\t';
}

enum class Kind { Word, Space, Newline };

// The smallest piece that Fill places: a CJK character, a newline, or a stretch of letters or of
// spaces in one face, size and offset.
struct Token {
    Kind kind = Kind::Word;
    std::string text;
    int face = 0;
    int pixelSize = 1;
    int voffset = 0; // pixels, up
    int width = 0;
    // Fill reads this for words only; false ties the token to the one before it.
    bool breakBefore = true;
    bool joinable = false; // a word of non-CJK letters that the next letter of the same style extends
    // The final character of text, kept so the break rules can judge the pair across a token
    // border without decoding again.
    char32_t last = 0;
};

// width is the sum of the tokens' widths; Add and Finish change both together.
struct Line {
    std::vector<Token> tokens;
    int width = 0;
};

class Builder {
public:
    Builder(RichTextFont& font, const RichTextLayout::Settings& settings) : _font(font), _settings(settings) {
        _basePixels = PixelsFor(settings.fontSize);
        // INT_MAX stands for no wrapping, and Build tests for it. A positive width never becomes
        // 0: 0.2 units at 1 pixel per unit rounds to 0 and is raised to 1.
        _wrap = settings.wrapWidth > 0.0f
                    ? std::max(1, static_cast<int>(std::lround(settings.wrapWidth * settings.pixelsPerUnit)))
                    : INT_MAX;
    }

    std::vector<Token> Tokenise(const RichText& text) {
        std::vector<Token> tokens;
        for (const RichText::Run& run : text.Runs()) {
            const int pixels = PixelsFor(run.FontSize(_settings.fontSize));
            // Rounded here and not by PixelsFor, whose lower limit of 1 would spoil an offset of
            // zero or below.
            const int voffset = static_cast<int>(
                std::lround(run.VerticalOffset(_settings.fontSize) * _settings.pixelsPerUnit * Scale()));
            for (const Decoded& character : Decode(run.text)) {
                const char32_t c = character.codePoint;
                // Dropped, so "\r\n" makes one line break.
                if (c == U'\r') {
                    continue;
                }
                // Points into the vector, so it may dangle after a push_back and is fetched anew
                // for each character. It can belong to an earlier run, which lets a word carry on
                // across a tag.
                const Token* previous = tokens.empty() ? nullptr : &tokens.back();
                if (c == U'\n') {
                    tokens.push_back({Kind::Newline, {}, 0, pixels, 0, 0, true, false, c});
                    continue;
                }
                const int face = _font.FaceFor(c);
                const Kind kind = IsSpace(c) ? Kind::Space : Kind::Word;
                const bool anywhere = BreaksAnywhere(c);
                // Spaces join spaces and letters join letters of the same style. A CJK character
                // neither joins nor is joined, so "ab中c" becomes three tokens even in one face.
                if (previous != nullptr && previous->kind == kind && previous->face == face &&
                    previous->pixelSize == pixels && previous->voffset == voffset &&
                    (kind == Kind::Space || (previous->joinable && !anywhere))) {
                    tokens.back().text += character.bytes;
                    tokens.back().last = c;
                    continue;
                }
                bool breakBefore = true;
                if (kind == Kind::Word && previous != nullptr && previous->kind == Kind::Word) {
                    // Inside a word that changes style, or against CJK punctuation rules, no break.
                    breakBefore = (anywhere || BreaksAnywhere(previous->last)) && !NoBreakBefore(c) &&
                                  !NoBreakAfter(previous->last);
                }
                tokens.push_back({kind, character.bytes, face, pixels, voffset, 0, breakBefore,
                                  kind == Kind::Word && !anywhere, c});
            }
        }
        // Measured once the tokens are complete, because kerning and shaping can make a word's
        // width differ from the sum of its letters.
        for (Token& token : tokens) {
            token.width =
                token.kind == Kind::Newline ? 0 : _font.Measure(token.face, token.text, token.pixelSize);
        }
        return tokens;
    }

    // Starts with one line, so even an empty text has one, and "a\n" gives two, the second empty.
    std::vector<Line> Fill(const std::vector<Token>& tokens) {
        std::vector<Line> lines(1);
        size_t i = 0;
        while (i < tokens.size()) {
            const Token& token = tokens[i];
            if (token.kind == Kind::Newline) {
                Finish(lines.back());
                lines.emplace_back();
                ++i;
                continue;
            }
            if (token.kind == Kind::Space) {
                // Spaces where a wrapped line begins are dropped; after a line break they stay.
                if (!(lines.back().tokens.empty() && lines.size() > 1 && _wrappedLast)) {
                    Add(lines.back(), token);
                }
                ++i;
                continue;
            }
            // A cluster: words joined without a break opportunity between them.
            size_t end = i + 1;
            int width = token.width;
            // The cluster is measured whole before it is placed: parts of 20 and 25 pixels need 45
            // on one line, or both move down.
            while (end < tokens.size() && tokens[end].kind == Kind::Word && !tokens[end].breakBefore) {
                width += tokens[end].width;
                ++end;
            }
            // The line's width already includes the spaces before this cluster: with a wrap of
            // 100, 60 + 5 + 40 makes 105 and wraps. A line without words is not left, so a cluster
            // wider than the box gets no empty line above it.
            if (HasWords(lines.back()) && lines.back().width + width > _wrap) {
                Finish(lines.back());
                lines.emplace_back();
                _wrappedLast = true;
            }
            for (size_t k = i; k < end; ++k) {
                Add(lines.back(), tokens[k]);
            }
            i = end;
        }
        Finish(lines.back());
        return lines;
    }

    RichTextLayout::Settings Settings() const { return _settings; }
    int BasePixels() const { return _basePixels; }
    int Wrap() const { return _wrap; }

private:
    // NaN fails the comparison and infinity fails isfinite, so an unusable scale counts as 1.
    float Scale() const {
        return _settings.sizeScale > 0.0f && std::isfinite(_settings.sizeScale) ? _settings.sizeScale : 1.0f;
    }

    // Size 14 at 2 pixels per unit and scale 0.5 gives 14 pixels. A product that is NaN or
    // infinite gives 1, the smallest size.
    int PixelsFor(float size) const {
        const float pixels = size * _settings.pixelsPerUnit * Scale();
        if (!std::isfinite(pixels)) {
            return 1;
        }
        return std::clamp(static_cast<int>(std::lround(pixels)), 1, RichTextFont::kMaxPixelSize);
    }

    static bool HasWords(const Line& line) {
        return std::any_of(line.tokens.begin(), line.tokens.end(),
                           [](const Token& t) { return t.kind == Kind::Word; });
    }

    void Add(Line& line, const Token& token) {
        line.tokens.push_back(token);
        line.width += token.width;
        if (token.kind == Kind::Word) {
            _wrappedLast = false;
        }
    }

    // Trailing spaces would push centred and right-aligned text to the left and widen the content
    // width. A line of spaces alone ends up empty.
    static void Finish(Line& line) {
        while (!line.tokens.empty() && line.tokens.back().kind == Kind::Space) {
            line.width -= line.tokens.back().width;
            line.tokens.pop_back();
        }
    }

    RichTextFont& _font;
    RichTextLayout::Settings _settings;
    int _basePixels = 1;
    int _wrap = INT_MAX;
    bool _wrappedLast = false;
};

} // namespace

RichTextLayout RichTextLayout::Build(const RichText& text, RichTextFont& font, const Settings& settings) {
    Builder builder(font, settings);
    const std::vector<Line> lines = builder.Fill(builder.Tokenise(text));

    RichTextLayout layout;
    layout._lineCount = lines.size();
    for (const Line& line : lines) {
        layout._contentWidth = std::max(layout._contentWidth, line.width);
    }
    layout._width = builder.Wrap() != INT_MAX ? builder.Wrap() : layout._contentWidth;

    int top = 0;
    const float alignX = std::clamp(settings.alignX, 0.0f, 1.0f);
    for (const Line& line : lines) {
        RichTextFont::Metrics lineMetrics{};
        bool any = false;
        for (const Token& token : line.tokens) {
            const auto metrics = font.FaceMetrics(token.face, token.pixelSize);
            // Each maximum is taken on its own and may come from a different token; spaces count
            // too.
            lineMetrics.ascent = std::max(lineMetrics.ascent, metrics.ascent);
            lineMetrics.descent = std::max(lineMetrics.descent, metrics.descent);
            lineMetrics.lineSkip = std::max(lineMetrics.lineSkip, metrics.lineSkip);
            any = true;
        }
        if (!any) {
            // An empty line, as between two newlines, still takes the height of the first face at
            // the base size.
            lineMetrics = font.FaceMetrics(0, builder.BasePixels());
        }
        const int baseline = top + lineMetrics.ascent;
        // The free space is negative when a word sticks out: a line of 120 in a box of 100 at
        // alignX 0.5 starts at -10 and overhangs both sides equally.
        int x = static_cast<int>(std::lround(static_cast<float>(layout._width - line.width) * alignX));
        for (const Token& token : line.tokens) {
            // Spaces only move x on, so a text of nothing but blanks has no segments and Render
            // returns null.
            if (token.kind == Kind::Word) {
                const auto metrics = font.FaceMetrics(token.face, token.pixelSize);
                // Ascents of 20 and 12 on a line at top 0 put the baseline at 20 and the boxes at
                // y 0 and 8; an offset of 3 lifts the second to 5.
                layout._segments.push_back({token.text, token.face, token.pixelSize, x,
                                            baseline - metrics.ascent - token.voffset, token.width,
                                            metrics.ascent + metrics.descent});
            }
            x += token.width;
        }
        // An ascent of 20 from one face and a descent of 8 from another need 28 pixels even if
        // both skips are 25. Offsets are not counted, so a raised run can reach into the line
        // above.
        top += std::max(lineMetrics.lineSkip, lineMetrics.ascent + lineMetrics.descent);
    }
    layout._height = top;
    return layout;
}

std::shared_ptr<Texture> RichTextLayout::Render(const std::shared_ptr<RichTextFont>& font,
                                                math::Vector2Int& offset) const {
    // Set first, so the caller has a defined offset on the early returns too.
    offset = {0, 0};
    if (_segments.empty()) {
        return nullptr;
    }
    // The glyphs' boxes only: a wrapped text's box is as wide as its frame, and the rest would be clear
    // pixels kept for every text on screen.
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;
    for (const Segment& segment : _segments) {
        minX = std::min(minX, segment.x);
        minY = std::min(minY, segment.y);
        maxX = std::max(maxX, segment.x + segment.width);
        maxY = std::max(maxY, segment.y + segment.height);
    }
    // The top-left corner stays where it is, so a box over the limit loses pixels at its right and
    // bottom; DrawInto clips what falls outside.
    const int width = std::min(maxX - minX, kMaxTexturePixels);
    const int height = std::min(maxY - minY, kMaxTexturePixels);
    if (width <= 0 || height <= 0 || font == nullptr) {
        return nullptr;
    }
    offset = {minX, minY};
    // The callback may run after this layout is gone, so it holds its own copy of the segments and
    // a share in the font.
    auto segments = std::make_shared<const std::vector<Segment>>(_segments);
    return Texture::Deferred(
        width, height,
        [font, segments, minX, minY](int pictureWidth, int pictureHeight, Texture::Region) {
            PixelBuffer buffer;
            buffer.width = pictureWidth;
            buffer.height = pictureHeight;
            // All zeros is fully clear, which DrawInto's blending counts on.
            buffer.rgba.assign(static_cast<size_t>(pictureWidth) * static_cast<size_t>(pictureHeight) * 4, 0);
            for (const Segment& segment : *segments) {
                // Moves positions from the layout box to the texture; the caller undoes the same
                // shift with offset.
                font->DrawInto(buffer, segment.face, segment.text, segment.pixelSize, segment.x - minX,
                               segment.y - minY);
            }
            return std::move(buffer.rgba);
        },
        "rich text", false);
}

} // namespace engine::render
