/*
 * Measures and draws text through SDL_ttf from an ordered list of font files. Load checks the
 * files and keeps their paths; FaceFor then picks the face index that callers pass to FaceMetrics,
 * Measure and DrawInto. Those three go through Impl::At, which opens the face if needed and
 * switches its single font handle to the wanted size. Even measuring therefore changes shared
 * state, and a handle is right only for the size last asked for.
 */
#include "engine/render/RichTextFont.h"

#include "engine/core/Log.h"
#include "engine/render/RenderError.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine::render {
namespace {

constexpr int kProbeSize = 16;

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, RichTextFont::kMaxPixelSize);
}

// One open font per face, switched to the size each call asks for: every open size of a face holds
// the face's tables and the shaper's plans again (about 0.2 MB each), and a screen uses a score of
// sizes. A face opens when a character first needs it, so the Chinese one stays shut in English.
struct Face {
    // The open font reads its glyphs from the file as it needs them: a font with every Chinese
    // character is megabytes, of which a screen shows a few.
    std::filesystem::path file;
    // Null until Opened first needs the face. Impl's destructor closes it, not Face, so a copy of
    // a Face does not own the handle.
    TTF_Font* font = nullptr;
    int size = 0;
};

TTF_Font* Open(const std::filesystem::path& file, int pixelSize) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails. The
    // 0 picks the first face of a collection file such as a .ttc.
    TTF_Font* font = stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, pixelSize, 0) : nullptr;
    if (font == nullptr) {
        throw RenderError("Could not open font " + file.string() + " at size " + std::to_string(pixelSize) +
                          ": " + TTF_GetError());
    }
    return font;
}

} // namespace

struct RichTextFont::Impl {
    bool ttfStarted = false;
    std::vector<Face> faces;
    std::unordered_map<char32_t, int> faceOf;

    // Fonts must be closed before TTF_Quit, which may shut down the library they belong to. An
    // Impl whose TTF_Init failed skips the quit, so it does not use up another user's count.
    ~Impl() {
        for (Face& face : faces) {
            if (face.font != nullptr) {
                TTF_CloseFont(face.font);
            }
        }
        if (ttfStarted) {
            TTF_Quit(); // counted: other users of SDL_ttf keep it running
        }
    }

    // The face's font at whatever size it was last set to (glyph coverage does not depend on it).
    TTF_Font* Opened(int faceIndex) {
        // at() throws std::out_of_range for a bad index, negative ones included, since the cast
        // makes them huge. At relies on this check before it indexes with [].
        Face& face = faces.at(static_cast<size_t>(faceIndex));
        if (face.font == nullptr) {
            face.font = Open(face.file, kProbeSize);
            face.size = kProbeSize;
        }
        return face.font;
    }

    TTF_Font* At(int faceIndex, int pixelSize) {
        TTF_Font* font = Opened(faceIndex);
        Face& face = faces[static_cast<size_t>(faceIndex)];
        // Clamped before the comparison, so requests for 600 and 512 count as the same size and
        // cause no second switch.
        pixelSize = ClampSize(pixelSize);
        if (face.size != pixelSize) {
            if (TTF_SetFontSize(font, pixelSize) != 0) {
                throw RenderError("Could not set font " + face.file.string() + " to size " +
                                  std::to_string(pixelSize) + ": " + TTF_GetError());
            }
            // Recorded only after the switch worked, so a failed size is tried again on the next
            // call.
            face.size = pixelSize;
        }
        return font;
    }
};

RichTextFont::RichTextFont(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

RichTextFont::~RichTextFont() = default;

std::shared_ptr<RichTextFont> RichTextFont::Load(const std::vector<std::filesystem::path>& faces) {
    auto impl = std::make_unique<Impl>();
    if (TTF_Init() != 0) {
        throw RenderError(std::string("Could not start the font renderer: ") + TTF_GetError());
    }
    impl->ttfStarted = true;
    for (const auto& file : faces) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            throw RenderError("Font file not found: " + file.string());
        }
        // On failure file_size returns the largest value, not 0, so the error code is tested as
        // well. It must come second, because the call on the left fills it.
        if (std::filesystem::file_size(file, error) == 0 || error) {
            throw RenderError("Font file is empty: " + file.string());
        }
        Face face;
        // The face is opened again later, and an absolute path still leads to the file if the
        // working directory has changed by then.
        face.file = std::filesystem::absolute(file, error);
        TTF_CloseFont(Open(face.file, kProbeSize)); // a file that isn't a font fails here
        impl->faces.push_back(std::move(face));
    }
    if (impl->faces.empty()) {
        throw RenderError("A font needs at least one face.");
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<RichTextFont>(new RichTextFont(std::move(impl)));
}

std::shared_ptr<RichTextFont> RichTextFont::Default() {
    static std::shared_ptr<RichTextFont> font;
    static bool tried = false;
    if (!tried) {
        // Set before loading, so a failure is remembered too: later calls return the same result
        // without reading files or logging again.
        tried = true;
        const std::filesystem::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        const std::filesystem::path cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        try {
            font = Load({latin, cjk});
        } catch (const RenderError& error) {
            core::Log::Error(std::string("Interface font incomplete, Chinese may not draw: ") + error.what());
            try {
                // Load is all or nothing, so one unreadable file fails the whole list; the first
                // face then gets a try alone.
                font = Load({latin});
            } catch (const RenderError& latinError) {
                core::Log::Error(std::string("Interface font unavailable, texts will not draw: ") +
                                 latinError.what());
            }
        }
    }
    return font;
}

size_t RichTextFont::FaceCount() const {
    return _impl->faces.size();
}

int RichTextFont::FaceFor(char32_t codePoint) {
    if (auto found = _impl->faceOf.find(codePoint); found != _impl->faceOf.end()) {
        return found->second;
    }
    int chosen = 0;
    for (size_t i = 0; i < _impl->faces.size(); ++i) {
        // Faces are opened in order only until one has the glyph, so a character found in the
        // first face opens no other.
        if (TTF_GlyphIsProvided32(_impl->Opened(static_cast<int>(i)), static_cast<Uint32>(codePoint)) != 0) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    // The fallback to face 0 is stored as well, so a character that no face has does not search
    // them all again.
    _impl->faceOf.emplace(codePoint, chosen);
    return chosen;
}

RichTextFont::Metrics RichTextFont::FaceMetrics(int face, int pixelSize) {
    TTF_Font* font = _impl->At(face, pixelSize);
    // SDL_ttf gives the descent as a negative number; with the sign turned, ascent 15 and descent
    // 4 add up to a box of 19 pixels.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int RichTextFont::Measure(int face, std::string_view utf8, int pixelSize) {
    if (utf8.empty()) {
        return 0;
    }
    const std::string text(utf8); // SDL_ttf wants a terminated string
    int width = 0;
    int height = 0;
    // A failed measurement counts as width 0 instead of throwing, though At can still throw
    // RenderError.
    if (TTF_SizeUTF8(_impl->At(face, pixelSize), text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

void RichTextFont::DrawInto(PixelBuffer& target, int face, std::string_view utf8, int pixelSize, int x,
                            int y) {
    if (utf8.empty()) {
        return;
    }
    const std::string text(utf8);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(_impl->At(face, pixelSize), text.c_str(), {255, 255, 255, 255});
    if (rendered == nullptr) {
        core::Log::Warning(std::string("Text could not be drawn: ") + TTF_GetError());
        return;
    }
    // RGBA32 means the bytes lie as R, G, B, A in memory on either byte order, so byte 3 of each
    // pixel is its alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        core::Log::Warning(std::string("Text could not be drawn: ") + SDL_GetError());
        return;
    }
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        const int ty = y + row;
        // Pixels outside the target are dropped one by one, so x and y may be negative and text
        // may run over the edge.
        if (ty < 0 || ty >= target.height) {
            continue;
        }
        for (int column = 0; column < rgba->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.width) {
                continue;
            }
            // Source rows are stepped by pitch, which can be larger than w * 4 because of padding;
            // target rows are packed at exactly width * 4 bytes.
            const uint8_t alpha = source[static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch) +
                                         static_cast<size_t>(column) * 4 + 3];
            if (alpha == 0) {
                continue;
            }
            const size_t i =
                (static_cast<size_t>(ty) * static_cast<size_t>(target.width) + static_cast<size_t>(tx)) * 4;
            // White over white-or-clear: only coverage adds up.
            const int under = target.rgba[i + 3];
            target.rgba[i] = 255;
            target.rgba[i + 1] = 255;
            target.rgba[i + 2] = 255;
            // 128 over 128 gives 128 + 63 = 191. The added part is at most 255 - alpha, so the sum
            // fits in a byte.
            target.rgba[i + 3] = static_cast<uint8_t>(alpha + under * (255 - alpha) / 255);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace engine::render
