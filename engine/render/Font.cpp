/*
 * Opens a font file at the sizes asked for, measures text and draws it into white textures through
 * SDL_ttf. Load checks the file and opens one size at once; other sizes are opened on first use
 * and kept until the font is destroyed. Measure and Render both pick the font through ChooseFor,
 * so a text is measured with the same font that draws it. Each font holds a share of the one
 * SDL_ttf library, which must outlast the open sizes.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// Counts up for each font made, so two loads of one file still get different ids.
uint64_t g_nextFontId = 1;

// SDL_ttf keeps one FreeType library for the process; it is shut down with the last open font.
class TtfLibrary final {
public:
    static std::shared_ptr<TtfLibrary> Acquire() {
        // Weak, so this static does not itself keep the library running; once the last font lets
        // go, the next call starts it again.
        static std::weak_ptr<TtfLibrary> shared;
        if (auto library = shared.lock()) {
            return library;
        }
        if (TTF_Init() != 0) {
            throw RenderError(std::string("Could not start the font renderer: ") + TTF_GetError());
        }
        // The constructor is private, which rules out make_shared.
        auto library = std::shared_ptr<TtfLibrary>(new TtfLibrary());
        shared = library;
        return library;
    }
    ~TtfLibrary() { TTF_Quit(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

private:
    TtfLibrary() = default;
};

// Decodes UTF-8; malformed bytes become U+FFFD one byte at a time, as renderers show them.
std::vector<uint32_t> Codepoints(std::string_view text) {
    std::vector<uint32_t> result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        uint32_t codepoint = 0;
        if (lead < 0x80) {
            length = 1;
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07u;
        }
        // A stray continuation byte, or a lead of 0xF8 and above, leaves length at 0 and fails
        // here, as does a sequence cut off by the end of the text.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            result.push_back(0xFFFD);
            // Steps over one byte only, so a good character right after a broken lead is still
            // decoded.
            ++i;
            continue;
        }
        result.push_back(codepoint);
        i += static_cast<size_t>(length);
    }
    return result;
}

// Gives at least one line, even for empty text, so Measure can subtract one from the count; "a\n"
// gives "a" and an empty line. The views point into the caller's text.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, Font::kMaxPixelSize);
}

} // namespace

struct Font::Impl {
    std::shared_ptr<TtfLibrary> library;
    // Each open size reads its glyphs from the file as it needs them (see RichTextFont).
    std::filesystem::path file;
    std::map<int, TTF_Font*> sizes;

    // Runs before the members are released, so the sizes are closed while the library is still up.
    ~Impl() {
        for (auto& [size, font] : sizes) {
            TTF_CloseFont(font);
        }
    }

    TTF_Font* AtSize(int pixelSize) {
        // Clamped before the lookup, so that sizes 0 and 1 share one entry instead of opening the
        // file twice.
        pixelSize = ClampSize(pixelSize);
        if (auto found = sizes.find(pixelSize); found != sizes.end()) {
            return found->second;
        }
        SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
        // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
        TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
        if (font == nullptr) {
            throw RenderError(std::string("Could not open the font at size ") + std::to_string(pixelSize) +
                              ": " + TTF_GetError());
        }
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        sizes.emplace(pixelSize, font);
        return font;
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::filesystem::path file)
    : _impl(std::move(impl)), _file(std::move(file)), _id(g_nextFontId++) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->library = TtfLibrary::Acquire();
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) {
        throw RenderError("Font file not found: " + file.string());
    }
    // The size is read first because that call sets the error code tested after it.
    if (std::filesystem::file_size(file, unreadable) == 0 || unreadable) {
        throw RenderError("Font file is empty: " + file.string());
    }
    // Sizes are opened later by this path, so it must not depend on the working directory of that
    // moment.
    impl->file = std::filesystem::absolute(file, unreadable);
    auto font = std::shared_ptr<Font>(new Font(std::move(impl), file));
    try {
        font->_impl->AtSize(16); // a file that isn't a font fails here, not at the first draw
    } catch (const RenderError& error) {
        throw RenderError("Could not read font " + file.string() + ": " + error.what());
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    // Set before loading, so a failure is remembered and neither retried nor logged again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        try {
            font = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
            font->SetFallback(Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        } catch (const RenderError& error) {
            core::Log::Error(std::string("Default font unavailable, text will not draw: ") + error.what());
            // A font without a fallback here means the first load worked and only the second one
            // failed.
            if (font != nullptr && font->Fallback() == nullptr) {
                return font; // Latin text still draws
            }
            font.reset();
        }
    }
    return font;
}

bool Font::HasGlyphsFor(std::string_view utf8) {
    // Which characters a font has does not depend on its size, so this reuses the size Load
    // already opened.
    TTF_Font* font = _impl->AtSize(16);
    for (uint32_t codepoint : Codepoints(utf8)) {
        if (codepoint != '\n' && codepoint != '\r' && TTF_GlyphIsProvided32(font, codepoint) == 0) {
            return false;
        }
    }
    return true;
}

Font& Font::ChooseFor(std::string_view utf8) {
    // The fallback is taken only if it covers the whole text; when neither font does, this one
    // draws it. The fallback's own fallback is not consulted.
    if (_fallback != nullptr && !HasGlyphsFor(utf8) && _fallback->HasGlyphsFor(utf8)) {
        return *_fallback;
    }
    return *this;
}

int Font::LineHeight(int pixelSize) {
    return TTF_FontLineSkip(_impl->AtSize(pixelSize));
}

math::Vector2Int Font::Measure(std::string_view utf8, int pixelSize) {
    Font& chosen = ChooseFor(utf8);
    TTF_Font* font = chosen._impl->AtSize(pixelSize);
    const auto lines = Lines(utf8);
    int width = 0;
    for (std::string_view line : lines) {
        int lineWidth = 0;
        int lineHeight = 0;
        const std::string copy(line); // SDL_ttf wants a terminated string
        // An empty line, or one that can't be measured, adds no width but still counts towards the
        // height.
        if (!copy.empty() && TTF_SizeUTF8(font, copy.c_str(), &lineWidth, &lineHeight) == 0) {
            width = std::max(width, lineWidth);
        }
    }
    // The first line takes the full font height and each further one a line skip: with a height of
    // 20 and a skip of 18, three lines need 56.
    const int height = TTF_FontHeight(font) + TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1);
    return {width, height};
}

std::shared_ptr<Texture> Font::Render(std::string_view utf8, int pixelSize) {
    // Also true for empty text.
    if (utf8.find_first_not_of("\n ") == std::string_view::npos) {
        return nullptr;
    }
    Font& chosen = ChooseFor(utf8);
    TTF_Font* font = chosen._impl->AtSize(pixelSize);
    const std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines at '\n' only.
    SDL_Surface* rendered = text.find('\n') == std::string::npos
                                ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    if (rendered == nullptr) {
        core::Log::Warning(std::string("Text could not be drawn: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        core::Log::Warning(std::string("Text could not be drawn: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its pixels, while the
    // texture's bytes are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return Texture::Create(width, height, std::move(pixels), "text");
}

} // namespace engine::render
