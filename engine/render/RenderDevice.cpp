#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/PixelRuns.h"
#include "engine/render/RenderError.h"

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::render {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const math::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Cuts one axis of a copy down to the texels that land on [0, limit): `start`, `length` in texels,
// `at`, `size` on screen. Whole texels, so that what is left scales exactly as the whole would; the
// copy may still reach a texel's width past the edge, which SDL clips for nothing. False when nothing
// of it is on screen.
bool ClipAxis(int& start, int& length, float& at, float& size, bool mirrored, int limit) {
    if (length <= 0 || size <= 0.0f) {
        return false;
    }
    const float visibleFrom = std::max(at, 0.0f);
    const float visibleTo = std::min(at + size, static_cast<float>(limit));
    if (visibleTo <= visibleFrom) {
        return false;
    }
    if (visibleFrom == at && visibleTo == at + size) {
        return true;
    }
    const float scale = size / static_cast<float>(length);
    // Texel offsets from the start of the region, counted along the screen (mirrored: from its end).
    float first = (visibleFrom - at) / scale;
    float last = (visibleTo - at) / scale;
    if (mirrored) {
        const float flipped = static_cast<float>(length) - last;
        last = static_cast<float>(length) - first;
        first = flipped;
    }
    const int from = std::clamp(static_cast<int>(std::floor(first)), 0, length);
    const int to = std::clamp(static_cast<int>(std::ceil(last)), from, length);
    if (to <= from) {
        return false;
    }
    const float screenFrom = mirrored ? static_cast<float>(length - to) : static_cast<float>(from);
    at += screenFrom * scale;
    size = static_cast<float>(to - from) * scale;
    start += from;
    length = to - from;
    return true;
}

// An unturned copy cut to the frame before SDL sees it: the software renderer scales the whole copy
// into a temporary picture before clipping, which for a level's background costs the whole background.
bool ClipToFrame(SDL_Rect& source, SDL_FRect& dest, bool flipX, bool flipY, int width, int height) {
    return ClipAxis(source.x, source.w, dest.x, dest.w, flipX, width) &&
           ClipAxis(source.y, source.h, dest.y, dest.h, flipY, height);
}

struct Upload {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;  // made once SDL draws the texture whole
    std::unique_ptr<PixelRuns> runs; // drawing in software, once the texture is copied unscaled
    uint64_t lastWhole = 0;          // the last frame the texture's own pixels were drawn
    uint64_t lastNewSize = 0;        // the last frame it was drawn at a size it had no copy at
};

// A whole texture drawn at one size, scaled once. A copy is made only for a size drawn in two frames
// running, so a picture whose size changes every frame (a tween) keeps being scaled as it is drawn;
// one not drawn at that size for a while is dropped.
struct ScaledKey {
    uint64_t texture;
    int width;
    int height;
    bool operator==(const ScaledKey&) const = default;
};
struct ScaledKeyHash {
    size_t operator()(const ScaledKey& key) const {
        return std::hash<uint64_t>()(
            key.texture * 0x9E3779B97F4A7C15ull ^
            (static_cast<uint64_t>(key.width) << 32 | static_cast<uint32_t>(key.height)));
    }
};
// A square of a tiled copy, made the first time any of it is drawn.
struct Tile {
    std::vector<uint8_t> rgba;
    std::unique_ptr<PixelRuns> runs;
    uint64_t lastFrame = 0;
};
struct Scaled {
    std::weak_ptr<const Texture> owner;
    std::vector<uint8_t> rgba; // empty until made
    std::unique_ptr<PixelRuns> runs;
    // Made from `rgba` only for the draws SDL still does itself (tinted, turned, mirrored).
    SDL_Texture* texture = nullptr;
    uint64_t firstFrame = 0;
    uint64_t lastFrame = 0;
    // A picture that rasterises, drawn far larger than a tile: kept as tiles of this size instead,
    // rows from the top, each made only where the frame shows it and let go when it is not drawn for a
    // while, so that it costs what is seen of it, not its size.
    int width = 0;
    int height = 0;
    int columns = 0;
    std::vector<Tile> tiles;
    bool Tiled() const { return !tiles.empty(); }
};
constexpr uint64_t kScaledKeptFrames = 120;
constexpr int kTileSize = 256;
// Past this many pixels, a copy of a picture that rasterises is made in tiles.
constexpr int64_t kTiledMinPixels = int64_t{1024} * 1024;
// Long enough that a tile the view comes back to, or that only some frames redraw, is not made again
// and again: making one reads the whole picture.
constexpr uint64_t kTileKeptFrames = 120;
// A picture this large that SDL draws scaled is not kept twice, as its upload and as our pixels.
constexpr int64_t kKeptOnceMinPixels = int64_t{512} * 512;

using Box = DamageRegion::Box;

Box ToBox(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// A copy the device draws itself, held back until something else draws: a solid copy drawn later
// hides what lies under it, and those parts of the earlier copies are never drawn (a level's
// background is mostly under the next one's).
struct PendingCopy {
    const PixelRuns* runs; // null when tiled
    const uint8_t* rgba;
    SDL_Rect source; // what of the picture lands on the frame
    int x;
    int y;
    std::array<uint8_t, 4> tint;
    Scaled* tiled = nullptr;
};
// Where a piece of a held-back copy reads its pixels: the copy's picture, or one of its tiles, whose
// top-left corner lies at (`x`, `y`) in the picture.
struct PieceSource {
    const PixelRuns* runs;
    const uint8_t* rgba;
    int x;
    int y;
};
// Past these, a copy's visible parts are drawn as they are: cutting further costs more than it saves.
constexpr size_t kMaxPieces = 8;
constexpr size_t kMaxHiders = 16;

// Everything a frame's drawing call leaves on the frame, so that two calls with the same key drawn over
// the same pixels leave the same pixels. Positions are the whole pixels the call lands on, so a view
// moved by less than a pixel changes only what it moves across a pixel's edge. Copies and fills are
// placed by `x`, `y` (a copy's by where its whole picture would land, whatever of it the frame cuts off),
// so the same call moved by whole pixels leaves the same pixels moved.
struct OpKey {
    enum class Kind : int32_t { Copy, Fill, Sdl, Triangles };
    Kind kind = Kind::Copy;
    int32_t flip = 0;
    uint64_t texture = 0; // triangles: a number no other call has, as their vertices are not compared
    int32_t x = 0;
    int32_t y = 0;
    std::array<int32_t, 14> values{};
    bool operator==(const OpKey&) const = default;
};

// Whether `now` leaves what `before` left, moved by (dx, dy). SDL's own draws stand at fractional
// corners and turn about them, so only those that stayed put are the same.
bool SameMoved(const OpKey& now, const OpKey& before, int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return now == before;
    }
    if (now.kind == OpKey::Kind::Sdl || now.kind == OpKey::Kind::Triangles) {
        return false;
    }
    return now.kind == before.kind && now.texture == before.texture && now.flip == before.flip &&
           now.x == before.x + dx && now.y == before.y + dy && now.values == before.values;
}

int32_t Bits(float value) {
    return std::bit_cast<int32_t>(value);
}
int32_t Packed(std::array<uint8_t, 4> bytes) {
    return std::bit_cast<int32_t>(bytes);
}

// A drawing call of a software frame, kept until the frame is finished.
struct FrameOp {
    OpKey key;
    Box bounds; // every pixel it may change
    std::shared_ptr<const Texture> owner;
    // Copies and SDL's draws: what of the picture is drawn; fills: the colour in `tint`.
    SDL_Rect source{};
    std::array<uint8_t, 4> tint{};
    const PixelRuns* runs = nullptr;
    const uint8_t* rgba = nullptr;
    Scaled* tiled = nullptr; // copies of a tiled picture: `source` is in the whole picture
    SDL_Texture* upload = nullptr;
    SDL_FRect to{};
    float angle = 0.0f;
    SDL_FPoint pivot{};
    bool hasCentre = false;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    size_t batch = 0; // triangles
};
struct TriangleBatch {
    std::vector<RenderDevice::Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect clip;
};
// What a finished frame drew, to compare the next one with.
struct DrawnOp {
    OpKey key;
    Box bounds;
};
// How far ahead in the last frame's calls a call is looked for: a sprite that moved up or down the
// drawing order, or calls that are gone.
constexpr size_t kLookAhead = 24;

// The pixels SDL may touch copying to `to`, turned by `angle` about the pivot: the corners' bounds
// turned either way, and a few pixels more, as SDL rounds corners and turns about whole pixels.
Box SdlBounds(const SDL_FRect& to, float angle, SDL_FPoint pivot, bool hasCentre) {
    float minX = to.x;
    float minY = to.y;
    float maxX = to.x + to.w;
    float maxY = to.y + to.h;
    const bool turned = std::fmod(angle, 360.0f) != 0.0f;
    if (turned) {
        const SDL_FPoint about = hasCentre ? SDL_FPoint{to.x + pivot.x, to.y + pivot.y}
                                           : SDL_FPoint{to.x + to.w / 2, to.y + to.h / 2};
        const float radians = angle * 0.017453292f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        for (const float side : {1.0f, -1.0f}) {
            for (const SDL_FPoint corner :
                 {SDL_FPoint{to.x, to.y}, SDL_FPoint{to.x + to.w, to.y}, SDL_FPoint{to.x, to.y + to.h},
                  SDL_FPoint{to.x + to.w, to.y + to.h}}) {
                const float dx = corner.x - about.x;
                const float dy = corner.y - about.y;
                const float x = about.x + dx * c - dy * s * side;
                const float y = about.y + dx * s * side + dy * c;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (!(minX <= maxX && minY <= maxY) || std::fabs(minX) > 1e8f || std::fabs(maxX) > 1e8f ||
        std::fabs(minY) > 1e8f || std::fabs(maxY) > 1e8f) {
        return {-(1 << 28), -(1 << 28), 1 << 29, 1 << 29}; // anywhere
    }
    const int pad = turned ? 3 : 2;
    const int x0 = static_cast<int>(std::floor(minX)) - pad;
    const int y0 = static_cast<int>(std::floor(minY)) - pad;
    const int x1 = static_cast<int>(std::ceil(maxX)) + pad;
    const int y1 = static_cast<int>(std::ceil(maxY)) + pad;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Solid pixels of one colour over `box` of a frame (inside it), the bytes SDL's clear and fill write.
void FillSolid(SDL_Surface* surface, const Box& box, std::array<uint8_t, 4> colour) {
    const auto word = std::bit_cast<uint32_t>(colour);
    for (int y = box.y; y < box.y + box.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch) +
                    box.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(word));
        for (; x + 4 <= box.w; x += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
        }
#endif
        std::fill(row + x, row + box.w, word);
    }
}

// A see-through colour over `box` of a frame (inside it), as SDL's software fill blends it: a
// premultiplied colour, (colour x alpha) / 255 + (target x (255 - alpha)) / 255, alpha likewise.
void FillBlended(SDL_Surface* surface, const Box& box, std::array<uint8_t, 4> fill) {
    const uint32_t keep = 255u - fill[3];
    std::array<uint8_t, 4> premultiplied{};
    for (size_t channel = 0; channel < 4; ++channel) {
        premultiplied[channel] =
            static_cast<uint8_t>(channel == 3 ? fill[3] : fill[channel] * fill[3] / 255u);
    }
    for (int y = box.y; y < box.y + box.h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(y) * surface->pitch +
                       static_cast<std::ptrdiff_t>(box.x) * 4;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, the same arithmetic: for a product of two bytes, x / 255 is
        // (x + 1 + x / 256) / 256.
        const __m128i zero = _mm_setzero_si128();
        const __m128i times = _mm_set1_epi16(static_cast<int16_t>(keep));
        const __m128i one = _mm_set1_epi16(1);
        const __m128i add = _mm_set1_epi32(static_cast<int>(std::bit_cast<uint32_t>(premultiplied)));
        const auto divided = [&](__m128i half) {
            const __m128i product = _mm_mullo_epi16(half, times);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        };
        for (; x + 4 <= box.w; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + static_cast<std::ptrdiff_t>(x) * 4);
            const __m128i pixels = _mm_loadu_si128(at);
            const __m128i kept = _mm_packus_epi16(divided(_mm_unpacklo_epi8(pixels, zero)),
                                                  divided(_mm_unpackhi_epi8(pixels, zero)));
            _mm_storeu_si128(at, _mm_add_epi8(kept, add));
        }
#endif
        for (; x < box.w; ++x) {
            uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * 4;
            for (size_t channel = 0; channel < 4; ++channel) {
                pixel[channel] = static_cast<uint8_t>(keep * pixel[channel] / 255u + premultiplied[channel]);
            }
        }
    }
}

// Whether the renderer's OpenGL is rasterised on the processor (no graphics card: Mesa's llvmpipe and
// its kin). Its current context is the renderer's.
bool RasterisedOnTheProcessor(const SDL_RendererInfo& info) {
    if (info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kRendererName = 0x1F01;
    const auto* name =
        getString != nullptr ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("swrast") != std::string_view::npos;
}

// Past this many pixels a copy costs more memory than its scaling costs time.
constexpr int kScaledMaxPixels = 2048 * 2048;

} // namespace

struct RenderDevice::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // the device's own frame: offscreen, or a window's drawn in software
    SDL_Renderer* renderer = nullptr;
    // A window drawing in software draws into a frame of its own, as offscreen, so that only what
    // changed is drawn; this renderer only shows that frame in the window.
    SDL_Renderer* presenter = nullptr;
    SDL_Texture* shown = nullptr;
    DamageRegion unshown{0, 0}; // what `shown` does not show yet
    int width = 0;
    int height = 0;
    bool videoStarted = false;
    bool fullscreen = false;
    std::optional<Placement> placed; // offscreen only
    // The software renderer scales every scaled copy pixel by pixel; a graphics card does it for nothing.
    bool software = false;
    uint64_t frameNumber = 0;
    std::unordered_map<uint64_t, Upload> uploads;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    std::vector<PendingCopy> pending;
    // Kept between frames so that drawing allocates nothing.
    std::vector<Box> hiders;
    std::vector<Box> pieces;
    std::vector<Box> cut;
    std::vector<size_t> piecesEnd;         // per pending copy, from the last
    std::vector<PieceSource> pieceSources; // one a piece

    // A software frame is drawn once it is finished, and only where it differs from the frame before:
    // its calls are compared with the last frame's, and what differs is drawn again over the old pixels.
    std::vector<FrameOp> ops;
    std::vector<TriangleBatch> batches;
    uint64_t nextBatchId = 1;
    std::vector<DrawnOp> drawn;     // what the frame's pixels show, over `drawnBackground`
    std::vector<DrawnOp> finishing; // kept between frames so that drawing allocates nothing
    bool drawnKnown = false;        // false once the pixels show something else
    std::array<uint8_t, 4> drawnBackground{};
    std::array<uint8_t, 4> background{};
    bool frameOpen = false; // between BeginFrame and the first time the frame is drawn
    DamageRegion damage{0, 0};
    std::optional<math::Vector2Int> origin;      // the view's, this frame
    std::optional<math::Vector2Int> drawnOrigin; // the view's in the frame the pixels show
    int shiftX = 0;                              // how far the pixels are moved to start this frame from
    int shiftY = 0;

    ~Impl() {
        DropTextures();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (shown != nullptr) {
            SDL_DestroyTexture(shown);
        }
        if (presenter != nullptr) {
            SDL_DestroyRenderer(presenter);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // The renderer's uploads and scaled copies, made again as they are drawn.
    void DropTextures() {
        for (auto& [key, copy] : scaled) {
            if (copy.texture != nullptr) {
                SDL_DestroyTexture(copy.texture);
            }
        }
        scaled.clear();
        for (auto& [id, upload] : uploads) {
            if (upload.texture != nullptr) {
                SDL_DestroyTexture(upload.texture);
            }
        }
        uploads.clear();
    }

    // False while the window is minimised: it reports nothing useful then, and the last frame is kept.
    static bool ReadOutputSize(SDL_Renderer* target, int& outputWidth, int& outputHeight) {
        return SDL_GetRendererOutputSize(target, &outputWidth, &outputHeight) == 0 && outputWidth > 0 &&
               outputHeight > 0;
    }

    // A window drawing in software: a frame of its own the window's size. A new frame needs a renderer
    // of its own, and the old renderer's textures go with the old one.
    void FollowOwnFrameSize() {
        int outputWidth = 0;
        int outputHeight = 0;
        if (!ReadOutputSize(presenter, outputWidth, outputHeight)) {
            return;
        }
        if (surface != nullptr && outputWidth == width && outputHeight == height) {
            return;
        }
        ops.clear();
        batches.clear();
        DropTextures();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (shown != nullptr) {
            SDL_DestroyTexture(shown);
        }
        surface = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        shown = SDL_CreateTexture(presenter, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, outputWidth,
                                  outputHeight);
        if (surface == nullptr || renderer == nullptr || shown == nullptr) {
            throw RenderError(std::string("Could not make the window's frame: ") + SDL_GetError());
        }
        SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
        width = outputWidth;
        height = outputHeight;
        damage = DamageRegion(width, height);
        unshown = DamageRegion(width, height);
        unshown.AddWhole();
        drawnKnown = false;
    }

    // Shows the own frame in the window, sending only what changed since it was last shown.
    void ShowOwnFrame() {
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        for (const Box& box : unshown.Boxes()) {
            const SDL_Rect rect{box.x, box.y, box.w, box.h};
            SDL_UpdateTexture(shown, &rect,
                              pixels + static_cast<std::ptrdiff_t>(box.y) * surface->pitch +
                                  static_cast<std::ptrdiff_t>(box.x) * 4,
                              surface->pitch);
        }
        unshown.Clear();
        SDL_RenderCopy(presenter, shown, nullptr, nullptr);
        SDL_RenderPresent(presenter);
    }

    // A window on a graphics card draws straight into its back buffer: a frame target of its own
    // would be a second frame in the card's memory and one more full-frame copy on every present.
    void FollowWindowSize() {
        int outputWidth = 0;
        int outputHeight = 0;
        if (ReadOutputSize(renderer, outputWidth, outputHeight)) {
            width = outputWidth;
            height = outputHeight;
        }
    }

    // Draws the copies held back, after what SDL still has queued, leaving out what later solid ones hide.
    void DrawPending() {
        if (pending.empty()) {
            return;
        }
        SDL_RenderFlush(renderer);
        hiders.clear();
        pieces.clear();
        piecesEnd.clear();
        pieceSources.clear();
        for (auto copy = pending.rbegin(); copy != pending.rend(); ++copy) {
            const size_t first = pieces.size();
            pieces.push_back({copy->x, copy->y, copy->source.w, copy->source.h});
            for (const Box& hider : hiders) {
                if (pieces.size() - first > kMaxPieces) {
                    break;
                }
                cut.clear();
                for (size_t i = first; i < pieces.size(); ++i) {
                    DamageRegion::Subtract(pieces[i], hider, cut);
                }
                pieces.resize(first);
                pieces.insert(pieces.end(), cut.begin(), cut.end());
            }
            bool solid = copy->tint[3] == 255;
            if (copy->tiled != nullptr) {
                // Only the tiles under what shows are made; what is hidden is hidden by solid copies
                // drawn later, so the copy hides what lies under it wherever those tiles are solid.
                solid = SplitIntoTiles(*copy, first) && solid;
            } else {
                pieceSources.resize(pieces.size(), {copy->runs, copy->rgba, 0, 0});
                solid = copy->runs->Solid() && solid;
            }
            piecesEnd.push_back(pieces.size());
            if (solid && hiders.size() < kMaxHiders) {
                hiders.push_back({copy->x, copy->y, copy->source.w, copy->source.h});
            }
        }
        auto* pixels = static_cast<uint8_t*>(surface->pixels);
        for (size_t i = 0; i < pending.size(); ++i) {
            const PendingCopy& copy = pending[i];
            const size_t from = pending.size() - 1 - i;
            const size_t begin = from == 0 ? 0 : piecesEnd[from - 1];
            for (size_t p = begin; p < piecesEnd[from]; ++p) {
                const Box& piece = pieces[p];
                const PieceSource& read = pieceSources[p];
                const int sourceX = copy.source.x + piece.x - copy.x - read.x;
                const int sourceY = copy.source.y + piece.y - copy.y - read.y;
                if (copy.tint == std::array<uint8_t, 4>{255, 255, 255, 255}) {
                    read.runs->Draw(read.rgba, sourceX, sourceY, piece.w, piece.h, pixels, surface->pitch,
                                    piece.x, piece.y);
                } else {
                    read.runs->DrawTinted(read.rgba, sourceX, sourceY, piece.w, piece.h, pixels,
                                          surface->pitch, piece.x, piece.y, copy.tint.data());
                }
            }
        }
        pending.clear();
    }

    // Calls `f(column, row)` for every tile under the picture's `width` x `height` from (`left`, `top`).
    template <typename F> static void ForEachTile(int left, int top, int width, int height, F&& f) {
        const int lastColumn = (left + width - 1) / kTileSize;
        const int lastRow = (top + height - 1) / kTileSize;
        for (int row = std::max(top, 0) / kTileSize; row <= lastRow; ++row) {
            for (int column = std::max(left, 0) / kTileSize; column <= lastColumn; ++column) {
                f(column, row);
            }
        }
    }

    // Cuts the pieces of a tiled copy from `first` on along its tiles, making the tiles they need.
    // Whether every tile they touch is solid.
    bool SplitIntoTiles(const PendingCopy& copy, size_t first) {
        Scaled& tiled = *copy.tiled;
        cut.assign(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end());
        pieces.resize(first);
        bool solid = true;
        // Screen minus picture coordinates.
        const int offsetX = copy.x - copy.source.x;
        const int offsetY = copy.y - copy.source.y;
        for (const Box& piece : cut) {
            const int left = piece.x - offsetX;
            const int top = piece.y - offsetY;
            ForEachTile(left, top, piece.w, piece.h, [&](int column, int row) {
                const Box tileBox{column * kTileSize + offsetX, row * kTileSize + offsetY, kTileSize,
                                  kTileSize};
                const Box part = DamageRegion::Intersection(piece, tileBox);
                if (part.Empty()) {
                    return;
                }
                const Tile& tile = MadeTile(tiled, column, row);
                solid = solid && tile.runs->Solid();
                pieces.push_back(part);
                pieceSources.push_back(
                    {tile.runs.get(), tile.rgba.data(), column * kTileSize, row * kTileSize});
            });
        }
        return solid;
    }

    // The tile at `column`, `row`, rasterised at the copy's size where it is missing; a picture that
    // fails to rasterise (logged) draws as nothing there.
    Tile& MadeTile(Scaled& tiled, int column, int row) {
        Tile& tile = tiled.tiles[static_cast<size_t>(row) * static_cast<size_t>(tiled.columns) +
                                 static_cast<size_t>(column)];
        tile.lastFrame = frameNumber;
        if (tile.runs != nullptr) {
            return tile;
        }
        const Texture::Region region{column * kTileSize, row * kTileSize,
                                     std::min(kTileSize, tiled.width - column * kTileSize),
                                     std::min(kTileSize, tiled.height - row * kTileSize)};
        const std::shared_ptr<const Texture> texture = tiled.owner.lock();
        if (texture != nullptr) {
            tile.rgba = texture->RasteriseRegion(tiled.width, tiled.height, region);
        }
        tile.rgba.resize(static_cast<size_t>(region.width) * static_cast<size_t>(region.height) * 4);
        tile.runs = std::make_unique<PixelRuns>(tile.rgba.data(), region.width, region.height);
        return tile;
    }

    // SDL's fill of `box`, done here.
    void Fill(const Box& box, std::array<uint8_t, 4> fill) {
        if (fill[3] == 255) {
            FillSolid(surface, box, fill);
        } else {
            FillBlended(surface, box, fill);
        }
    }

    // What of the frame differs from the one its pixels show: every call not found in the same order
    // among the last frame's calls, and every call of the last frame not found among these, damages
    // its bounds. A pixel outside them is under the same calls in the same order as before.
    //
    // When the view moved by whole pixels, the frame starts from the last one's pixels moved with it:
    // then the calls are compared with the last frame's moved the same way, what comes in across the
    // frame's edge is damaged, and so is whatever stayed put on the screen (the interface over the
    // world), where it was and where the moved pixels put it.
    void FindDamage() {
        damage.Clear();
        shiftX = 0;
        shiftY = 0;
        if (!drawnKnown || drawnBackground != background) {
            damage.AddWhole();
            return;
        }
        if (origin.has_value() && drawnOrigin.has_value()) {
            shiftX = origin->x - drawnOrigin->x;
            shiftY = origin->y - drawnOrigin->y;
        }
        if (std::abs(shiftX) >= width || std::abs(shiftY) >= height) {
            // The view jumped by more than the frame: the tiles it showed are behind it, and keeping
            // them until they go stale would hold two views' worth at once.
            DropTiles(0);
            damage.AddWhole();
            return;
        }
        const auto moved = [this](Box box) {
            box.x += shiftX;
            box.y += shiftY;
            return box;
        };
        if (shiftX != 0) {
            damage.Add({shiftX > 0 ? 0 : width + shiftX, 0, std::abs(shiftX), height});
        }
        if (shiftY != 0) {
            damage.Add({0, shiftY > 0 ? 0 : height + shiftY, width, std::abs(shiftY)});
        }
        size_t next = 0;
        for (const FrameOp& op : ops) {
            if (next < drawn.size() && SameMoved(op.key, drawn[next].key, shiftX, shiftY)) {
                ++next;
                continue;
            }
            size_t found = next;
            const size_t end = std::min(drawn.size(), next + kLookAhead);
            while (found < end && !SameMoved(op.key, drawn[found].key, shiftX, shiftY)) {
                ++found;
            }
            if (found == end) {
                damage.Add(op.bounds);
                continue;
            }
            for (; next < found; ++next) {
                damage.Add(moved(drawn[next].bounds));
            }
            next = found + 1;
            if (damage.Whole()) {
                return;
            }
        }
        for (; next < drawn.size(); ++next) {
            damage.Add(moved(drawn[next].bounds));
        }
        // SDL draws a call whole, so each it draws again must lie inside the damage: under it,
        // everything else is drawn again too. That can reach further calls of SDL's.
        for (bool grew = true; grew && !damage.Whole();) {
            grew = false;
            for (const FrameOp& op : ops) {
                if ((op.key.kind == OpKey::Kind::Sdl || op.key.kind == OpKey::Kind::Triangles) &&
                    damage.Intersects(op.bounds) && damage.Add(op.bounds)) {
                    grew = true;
                }
            }
        }
    }

    // Moves the frame's pixels by (shiftX, shiftY), leaving what lies beyond the edge they came from.
    void Scroll() {
        auto* pixels = static_cast<uint8_t*>(surface->pixels);
        const auto rowBytes = static_cast<size_t>(width - std::abs(shiftX)) * 4;
        const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(std::max(-shiftX, 0)) * 4 -
                                    static_cast<std::ptrdiff_t>(shiftY) * surface->pitch;
        const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(std::max(shiftX, 0)) * 4;
        const auto row = [&](int y) {
            uint8_t* start = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            std::memmove(start + to, start + from, rowBytes);
        };
        // Rows are moved in the order that reads each before it is written over.
        if (shiftY > 0) {
            for (int y = height - 1; y >= shiftY; --y) {
                row(y);
            }
        } else {
            for (int y = 0; y < height + shiftY; ++y) {
                row(y);
            }
        }
    }

    // Draws the calls kept so far where they are damaged, over a clear one when `clear`.
    void Replay(bool clear) {
        if (clear) {
            for (const Box& box : damage.Boxes()) {
                FillSolid(surface, box, background);
            }
        }
        for (const FrameOp& op : ops) {
            if (!damage.Intersects(op.bounds)) {
                continue;
            }
            switch (op.key.kind) {
            case OpKey::Kind::Copy:
                for (const Box& box : damage.Boxes()) {
                    const Box piece = DamageRegion::Intersection(op.bounds, box);
                    if (!piece.Empty()) {
                        pending.push_back({op.runs,
                                           op.rgba,
                                           {op.source.x + piece.x - op.bounds.x,
                                            op.source.y + piece.y - op.bounds.y, piece.w, piece.h},
                                           piece.x,
                                           piece.y,
                                           op.tint,
                                           op.tiled});
                    }
                }
                break;
            case OpKey::Kind::Fill:
                DrawPending();
                SDL_RenderFlush(renderer);
                for (const Box& box : damage.Boxes()) {
                    const Box piece = DamageRegion::Intersection(op.bounds, box);
                    if (!piece.Empty()) {
                        Fill(piece, op.tint);
                    }
                }
                break;
            case OpKey::Kind::Sdl:
                DrawPending();
                SDL_SetTextureColorMod(op.upload, op.tint[0], op.tint[1], op.tint[2]);
                SDL_SetTextureAlphaMod(op.upload, op.tint[3]);
                SDL_RenderCopyExF(renderer, op.upload, &op.source, &op.to, op.angle,
                                  op.hasCentre ? &op.pivot : nullptr, op.flip);
                break;
            case OpKey::Kind::Triangles:
                DrawPending();
                DrawBatch(batches[op.batch], op.upload);
                break;
            }
        }
        DrawPending();
        SDL_RenderFlush(renderer);
    }

    void DrawBatch(const TriangleBatch& batch, SDL_Texture* upload) {
        if (upload != nullptr) {
            SDL_SetTextureColorMod(upload, 255, 255, 255);
            SDL_SetTextureAlphaMod(upload, 255);
        }
        SDL_RenderSetClipRect(renderer, &batch.clip);
        const auto* bytes = reinterpret_cast<const char*>(batch.vertices.data());
        SDL_RenderGeometryRaw(
            renderer, upload, reinterpret_cast<const float*>(bytes + offsetof(Vertex, position)),
            sizeof(Vertex), reinterpret_cast<const SDL_Color*>(bytes + offsetof(Vertex, rgba)),
            sizeof(Vertex), reinterpret_cast<const float*>(bytes + offsetof(Vertex, uv)), sizeof(Vertex),
            static_cast<int>(batch.vertices.size()), batch.indices.data(),
            static_cast<int>(batch.indices.size()), sizeof(int));
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Draws what the frame's calls so far leave on it. The first time in a frame only where it differs
    // from the pixels there; calls made after that (a frame read back and drawn on) go on top.
    void Finish() {
        if (surface == nullptr || (!frameOpen && ops.empty())) {
            return;
        }
        finishing.clear();
        if (frameOpen) {
            FindDamage();
            const bool scrolled = !damage.Whole() && (shiftX != 0 || shiftY != 0);
            if (scrolled) {
                Scroll();
                if (presenter != nullptr) {
                    unshown.AddWhole();
                }
            }
            Replay(true);
            frameOpen = false;
        } else {
            damage.Clear();
            damage.AddWhole();
            Replay(false);
            finishing = drawn;
        }
        for (const FrameOp& op : ops) {
            finishing.push_back({op.key, op.bounds});
            if (op.tiled != nullptr) {
                KeepShownTiles(op);
            }
        }
        if (presenter != nullptr) {
            if (damage.Whole()) {
                unshown.AddWhole();
            }
            for (const Box& box : damage.Boxes()) {
                unshown.Add(box);
            }
        }
        drawn.swap(finishing);
        drawnOrigin = origin;
        drawnBackground = background;
        drawnKnown = true;
        ops.clear();
        batches.clear();
    }

    // The entry of `texture`, made on first use; its upload only once something SDL draws needs it (the
    // copies the device draws itself read the texture's own pixels).
    Upload* Find(const Texture& texture) {
        return &uploads.try_emplace(texture.Id(), Upload{texture.weak_from_this(), nullptr, nullptr, 0, 0})
                    .first->second;
    }

    SDL_Texture* Uploaded(Upload& entry, const Texture& texture) {
        if (entry.texture != nullptr) {
            return entry.texture;
        }
        SDL_Texture* upload = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                texture.Width(), texture.Height());
        if (upload == nullptr) {
            core::Log::Error("Could not upload texture '" + texture.Name() + "': " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(upload, nullptr, texture.Pixels().data(), texture.Width() * 4);
        SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
        entry.texture = upload;
        // The upload keeps them. Drawing in software, the device's own copies read ours; a large picture
        // never copied pixel for pixel (no runs made) makes them again if it ever is.
        if (!software || (entry.runs == nullptr && texture.Remakes() &&
                          static_cast<int64_t>(texture.Width()) * texture.Height() >= kKeptOnceMinPixels)) {
            texture.ReleasePixels();
        }
        return upload;
    }

    // The frame's own pixels, where the device can draw into them itself.
    uint8_t* FramePixels() const {
        return surface != nullptr ? static_cast<uint8_t*>(surface->pixels) : nullptr;
    }

    // `upload` (the whole of `texture`) scaled to width x height, once that size has been drawn in an
    // earlier frame too; null means draw it scaled this time.
    // Whether a copy at this size may be made now: not on the first frame of a size that changed in
    // the frame before as well.
    bool Settled(Upload& whole, const Scaled& copy, bool added) const {
        const bool changing = whole.lastNewSize != 0 && whole.lastNewSize + 1 == frameNumber;
        if (added) {
            whole.lastNewSize = frameNumber;
        }
        return !changing || copy.firstFrame != frameNumber;
    }

    static bool Smaller(const Texture& texture, int scaledWidth, int scaledHeight) {
        return texture.Rasterises() && scaledWidth <= texture.Width() && scaledHeight <= texture.Height();
    }

    // On a graphics card, the upload of a picture that rasterises, made at the smaller size it is drawn
    // at (as `ScaledCopy` has it); null while it is drawn scaled from the whole texture.
    SDL_Texture* SizedUpload(const Texture& texture, Upload& whole, int scaledWidth, int scaledHeight) {
        auto [entry, added] = scaled.try_emplace(
            ScaledKey{texture.Id(), scaledWidth, scaledHeight},
            Scaled{texture.weak_from_this(), {}, nullptr, nullptr, frameNumber, frameNumber, 0, 0, 0, {}});
        Scaled& copy = entry->second;
        copy.lastFrame = frameNumber;
        if (copy.texture != nullptr) {
            return copy.texture;
        }
        const bool settled = Settled(whole, copy, added);
        if (!settled || !Smaller(texture, scaledWidth, scaledHeight)) {
            return nullptr;
        }
        const std::vector<uint8_t> rgba = texture.RasteriseAt(scaledWidth, scaledHeight);
        if (rgba.empty()) {
            return nullptr;
        }
        copy.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         scaledWidth, scaledHeight);
        if (copy.texture == nullptr) {
            return nullptr;
        }
        SDL_UpdateTexture(copy.texture, nullptr, rgba.data(), scaledWidth * 4);
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
        return copy.texture;
    }

    // The copy of `texture` at this size, or null while it is drawn scaled from the whole texture. A
    // picture that rasterises is made at a smaller size it is drawn at from its first frame there, and
    // then never needed whole, unless that size changed in the frame before too (a tween's does every
    // frame); any other copy is made once its size held for two frames, scaled as SDL scales it when it
    // draws it, so the copy is the picture SDL would have blended.
    Scaled* ScaledCopy(const Texture& texture, Upload& whole, int scaledWidth, int scaledHeight) {
        auto [entry, added] = scaled.try_emplace(
            ScaledKey{texture.Id(), scaledWidth, scaledHeight},
            Scaled{texture.weak_from_this(), {}, nullptr, nullptr, frameNumber, frameNumber, 0, 0, 0, {}});
        Scaled& copy = entry->second;
        copy.lastFrame = frameNumber;
        if (copy.runs != nullptr || copy.Tiled()) {
            return &copy;
        }
        const bool settled = Settled(whole, copy, added);
        if (texture.Rasterises() &&
            static_cast<int64_t>(scaledWidth) * static_cast<int64_t>(scaledHeight) > kTiledMinPixels) {
            if (!(settled && Smaller(texture, scaledWidth, scaledHeight)) && copy.firstFrame == frameNumber) {
                return nullptr;
            }
            copy.width = scaledWidth;
            copy.height = scaledHeight;
            copy.columns = (scaledWidth + kTileSize - 1) / kTileSize;
            copy.tiles.resize(static_cast<size_t>(copy.columns) *
                              static_cast<size_t>((scaledHeight + kTileSize - 1) / kTileSize));
            LetWholeGo(texture, whole);
            return &copy;
        }
        std::vector<uint8_t> rgba;
        if (settled && Smaller(texture, scaledWidth, scaledHeight)) {
            rgba = texture.RasteriseAt(scaledWidth, scaledHeight);
        } else if (copy.firstFrame == frameNumber) {
            return nullptr; // scaled as it is drawn, in case its size keeps changing
        }
        if (rgba.empty()) {
            rgba = Stretched(texture, scaledWidth, scaledHeight);
        }
        if (rgba.empty()) {
            copy.firstFrame = frameNumber; // try again next frame
            return nullptr;
        }
        copy.runs = std::make_unique<PixelRuns>(rgba.data(), scaledWidth, scaledHeight);
        copy.rgba = std::move(rgba);
        return &copy;
    }

    // The whole texture scaled as the software renderer scales a copy (bilinear, no blending), without
    // an upload or a target of SDL's.
    static std::vector<uint8_t> Stretched(const Texture& texture, int scaledWidth, int scaledHeight) {
        std::vector<uint8_t> rgba(static_cast<size_t>(scaledWidth) * static_cast<size_t>(scaledHeight) * 4);
        // SDL only reads the source, whatever the constness of its parameter says.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.Pixels().data()),
                                                               texture.Width(), texture.Height(), 32,
                                                               texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), scaledWidth, scaledHeight, 32,
                                                             scaledWidth * 4, SDL_PIXELFORMAT_RGBA32);
        const bool made =
            from != nullptr && to != nullptr && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        if (!made) {
            core::Log::Error("Could not scale texture '" + texture.Name() + "': " + SDL_GetError());
        }
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        return made ? rgba : std::vector<uint8_t>{};
    }

    // The copy as a texture SDL can draw, for the draws it does itself.
    SDL_Texture* ScaledTexture(Scaled& copy) {
        if (copy.texture == nullptr) {
            copy.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             copy.runs->Width(), copy.runs->Height());
            if (copy.texture == nullptr) {
                return nullptr;
            }
            SDL_UpdateTexture(copy.texture, nullptr, copy.rgba.data(), copy.runs->Width() * 4);
            SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
        }
        return copy.texture;
    }

    // The whole picture's upload and pixels, unless this frame draws them; made again if drawn again.
    void LetWholeGo(const Texture& texture, Upload& whole) const {
        if (whole.lastWhole == frameNumber || !texture.Remakes()) {
            return;
        }
        if (whole.texture != nullptr) {
            SDL_DestroyTexture(whole.texture);
            whole.texture = nullptr;
        }
        whole.runs.reset();
        texture.ReleasePixels();
    }

    // A tiled copy's tiles under what the frame shows of it count as drawn, though only the damage
    // is: the next frame that moves may need any of them again, and making one costs far more than
    // keeping it.
    void KeepShownTiles(const FrameOp& op) {
        Scaled& tiled = *op.tiled;
        ForEachTile(op.source.x, op.source.y, op.bounds.w, op.bounds.h, [&](int column, int row) {
            const size_t index =
                static_cast<size_t>(row) * static_cast<size_t>(tiled.columns) + static_cast<size_t>(column);
            if (column < tiled.columns && index < tiled.tiles.size() && tiled.tiles[index].runs != nullptr) {
                tiled.tiles[index].lastFrame = frameNumber;
            }
        });
    }

    // Tiles not drawn for more than `frames`: the frame has moved away from them, or holds still over them.
    void DropTiles(uint64_t frames) {
        for (auto& [key, copy] : scaled) {
            for (Tile& tile : copy.tiles) {
                if (tile.runs != nullptr && tile.lastFrame + frames < frameNumber) {
                    tile.runs.reset();
                    std::vector<uint8_t>().swap(tile.rgba);
                }
            }
        }
    }

    void DropStaleScaledCopies() {
        std::erase_if(scaled, [this](auto& item) {
            const Scaled& copy = item.second;
            if (copy.lastFrame + kScaledKeptFrames >= frameNumber && !copy.owner.expired()) {
                return false;
            }
            if (copy.texture != nullptr) {
                SDL_DestroyTexture(copy.texture);
            }
            return true;
        });
        // A picture drawn only from its copies for a while lets its whole pixels and upload go, when it
        // can make them again.
        for (auto& [id, upload] : uploads) {
            if (upload.lastWhole + kScaledKeptFrames >= frameNumber) {
                continue;
            }
            const std::shared_ptr<const Texture> texture = upload.owner.lock();
            if (texture == nullptr || !texture->Remakes()) {
                continue;
            }
            if (upload.texture != nullptr) {
                SDL_DestroyTexture(upload.texture);
                upload.texture = nullptr;
            }
            upload.runs.reset();
            texture->ReleasePixels();
        }
    }
};

RenderDevice::RenderDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height) {
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw RenderError(std::string("No display: ") + SDL_GetError());
    }
    impl->videoStarted = true;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl->window == nullptr) {
        throw RenderError(std::string("Could not open a window: ") + SDL_GetError());
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (impl->renderer == nullptr) {
        core::Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        impl->renderer =
            SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (impl->renderer == nullptr) {
        throw RenderError(std::string("Could not create a renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    impl->software = SDL_GetRendererInfo(impl->renderer, &info) == 0 &&
                     ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || RasterisedOnTheProcessor(info));
    if (impl->software) {
        // SDL's software renderer, or a rasteriser running on the processor, would blend every copy of
        // every frame itself.
        impl->presenter = std::exchange(impl->renderer, nullptr);
        impl->FollowOwnFrameSize();
        if (impl->surface == nullptr) {
            throw RenderError(std::string("Could not make the window's frame: ") + SDL_GetError());
        }
        return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
    }
    impl->width = width;
    impl->height = height;
    impl->FollowWindowSize();
    return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw RenderError("Offscreen frame size must be positive, not " + std::to_string(width) + "x" +
                          std::to_string(height) + ".");
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->surface == nullptr) {
        throw RenderError(std::string("Could not make the offscreen frame: ") + SDL_GetError());
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->renderer == nullptr) {
        throw RenderError(std::string("Could not make the offscreen renderer: ") + SDL_GetError());
    }
    impl->width = width;
    impl->height = height;
    impl->software = true;
    impl->damage = DamageRegion(width, height);
    return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

bool RenderDevice::IsHeadless() const {
    return _impl->window == nullptr;
}
int RenderDevice::Width() const {
    return _impl->width;
}
int RenderDevice::Height() const {
    return _impl->height;
}

bool RenderDevice::SetFullscreen(bool value) {
    if (IsHeadless()) {
        _impl->fullscreen = value;
        return true;
    }
    if (SDL_SetWindowFullscreen(_impl->window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        core::Log::Warning(std::string("Could not change the window's full screen: ") + SDL_GetError());
        return false;
    }
    _impl->fullscreen = value;
    return true;
}

bool RenderDevice::IsFullscreen() const {
    if (IsHeadless()) {
        return _impl->fullscreen;
    }
    return (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

std::optional<RenderDevice::Placement> RenderDevice::WindowPlacement() const {
    if (IsHeadless()) {
        return _impl->placed;
    }
    const Uint32 away = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                        SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if ((SDL_GetWindowFlags(_impl->window) & away) != 0) {
        return std::nullopt;
    }
    Placement placement;
    SDL_GetWindowPosition(_impl->window, &placement.x, &placement.y);
    SDL_GetWindowSize(_impl->window, &placement.width, &placement.height);
    if (placement.width <= 0 || placement.height <= 0) {
        return std::nullopt;
    }
    return placement;
}

void RenderDevice::PlaceWindow(const Placement& placement) {
    if (placement.width <= 0 || placement.height <= 0) {
        return;
    }
    if (IsHeadless()) {
        _impl->placed = placement;
        return;
    }
    // The display under the middle of the window's top edge, where the player grabs it to move it.
    const SDL_Point grip{placement.x + placement.width / 2, placement.y + 8};
    int display = -1;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_PointInRect(&grip, &bounds) == SDL_TRUE) {
            display = i;
            break;
        }
    }
    const bool shown = display >= 0;
    if (!shown) {
        display = std::max(SDL_GetWindowDisplayIndex(_impl->window), 0);
    }
    int width = placement.width;
    int height = placement.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_SetWindowSize(_impl->window, width, height);
    if (shown) {
        SDL_SetWindowPosition(_impl->window, placement.x, placement.y);
    } else {
        SDL_SetWindowPosition(_impl->window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
}

void RenderDevice::BeginFrame(math::Color background) {
    ++_impl->frameNumber;
    // Calls not drawn yet would be under the clear: the pixels still show what `drawn` says.
    _impl->ops.clear();
    _impl->batches.clear();
    _impl->origin.reset();
    if (_impl->frameNumber % kScaledKeptFrames == 0) {
        _impl->DropStaleScaledCopies();
    }
    if (_impl->frameNumber % kTileKeptFrames == 0) {
        _impl->DropTiles(kTileKeptFrames);
    }
    if (_impl->presenter != nullptr) {
        _impl->FollowOwnFrameSize();
    }
    if (_impl->surface != nullptr) {
        _impl->frameOpen = true; // cleared where it is drawn
        _impl->background = {ToByte(background.r), ToByte(background.g), ToByte(background.b),
                             ToByte(background.a)};
        return;
    }
    if (!IsHeadless()) {
        _impl->FollowWindowSize();
    }
    SDL_SetRenderDrawColor(_impl->renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                           ToByte(background.a));
    SDL_RenderClear(_impl->renderer);
}

void RenderDevice::SetViewOrigin(math::Vector2Int origin) {
    _impl->origin = origin;
}

void RenderDevice::FillRect(const math::Rect& rect, math::Color color) {
    const SDL_Color fill{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (_impl->FramePixels() != nullptr) {
        // Where SDL's software fill lands: it truncates the corner and fills at least a pixel each way.
        const int left = static_cast<int>(rect.x);
        const int top = static_cast<int>(rect.y);
        const Box box = DamageRegion::Intersection({left, top, std::max(static_cast<int>(rect.width), 1),
                                                    std::max(static_cast<int>(rect.height), 1)},
                                                   {0, 0, _impl->width, _impl->height});
        if (box.Empty() || fill.a == 0) {
            return;
        }
        FrameOp op;
        op.key.kind = OpKey::Kind::Fill;
        op.tint = {fill.r, fill.g, fill.b, fill.a};
        op.key.x = left;
        op.key.y = top;
        op.key.values = {std::max(static_cast<int>(rect.width), 1),
                         std::max(static_cast<int>(rect.height), 1), Packed(op.tint)};
        op.bounds = box;
        _impl->ops.push_back(std::move(op));
        return;
    }
    SDL_SetRenderDrawBlendMode(_impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_impl->renderer, fill.r, fill.g, fill.b, fill.a);
    const SDL_FRect area = ToSdl(rect);
    SDL_RenderFillRectF(_impl->renderer, &area);
}

void RenderDevice::DrawTexture(const Texture& texture, const math::Rect& source, const math::Rect& dest,
                               math::Color tint, float angle, math::Vector2 centre, bool flipX, bool flipY) {
    if (dest.width <= 0.0f || dest.height <= 0.0f || tint.a <= 0.0f) {
        return;
    }
    Upload* found = _impl->Find(texture);
    SDL_Texture* upload = nullptr; // the whole texture's is made only once SDL draws it
    SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                  static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    SDL_FRect to = ToSdl(dest);
    const bool turned = std::fmod(angle, 360.0f) != 0.0f;
    const SDL_Color modulate{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    // What the device can copy itself: upright, unmirrored, pixel for pixel into its own frame.
    const bool plain = !turned && !flipX && !flipY && _impl->FramePixels() != nullptr;
    const uint8_t* pixels = nullptr;
    const PixelRuns* runs = nullptr;
    Scaled* copied = nullptr;
    Scaled* tiled = nullptr;
    // Whole pixels as the software renderer cuts them, so the copy is the picture it would have scaled.
    const int scaledWidth = static_cast<int>(dest.width);
    const int scaledHeight = static_cast<int>(dest.height);
    if (_impl->software && from.x == 0 && from.y == 0 && from.w == texture.Width() &&
        from.h == texture.Height() && (scaledWidth != from.w || scaledHeight != from.h) && scaledWidth > 0 &&
        scaledHeight > 0 &&
        (static_cast<int64_t>(scaledWidth) * scaledHeight <= kScaledMaxPixels || texture.Rasterises())) {
        Scaled* copy = _impl->ScaledCopy(texture, *found, scaledWidth, scaledHeight);
        if (copy != nullptr && copy->Tiled() && !plain) {
            copy = nullptr; // SDL draws it turned or mirrored from the whole picture
        }
        if (copy != nullptr) {
            copied = copy;
            from = {0, 0, scaledWidth, scaledHeight};
            to.w = static_cast<float>(scaledWidth);
            to.h = static_cast<float>(scaledHeight);
            if (copy->Tiled()) {
                tiled = copy;
            } else if (plain) {
                pixels = copy->rgba.data();
                runs = copy->runs.get();
            } else if (SDL_Texture* made = _impl->ScaledTexture(*copy)) {
                upload = made;
            } else {
                return;
            }
        }
    } else if (!_impl->software && from.x == 0 && from.y == 0 && from.w == texture.Width() &&
               from.h == texture.Height() && scaledWidth > 0 && scaledHeight > 0 &&
               (scaledWidth != from.w || scaledHeight != from.h) && texture.Rasterises()) {
        if (SDL_Texture* sized = _impl->SizedUpload(texture, *found, scaledWidth, scaledHeight)) {
            upload = sized;
            from = {0, 0, scaledWidth, scaledHeight};
            to.w = static_cast<float>(scaledWidth);
            to.h = static_cast<float>(scaledHeight);
        }
    } else if (plain) {
        found->lastWhole = _impl->frameNumber;
        if (found->runs == nullptr) {
            found->runs =
                std::make_unique<PixelRuns>(texture.Pixels().data(), texture.Width(), texture.Height());
        }
        pixels = texture.Pixels().data();
        runs = found->runs.get();
    }
    const SDL_Rect uncut = from;
    if (!turned && !ClipToFrame(from, to, flipX, flipY, _impl->width, _impl->height)) {
        return;
    }
    if ((runs != nullptr || tiled != nullptr) && static_cast<int>(to.w) == from.w &&
        static_cast<int>(to.h) == from.h) {
        const int sourceWidth = tiled != nullptr ? tiled->width : runs->Width();
        const int sourceHeight = tiled != nullptr ? tiled->height : runs->Height();
        // Where SDL's copy would land: it truncates the position, and cuts what is off the frame.
        int x = static_cast<int>(to.x);
        int y = static_cast<int>(to.y);
        if (x < 0) {
            from.x -= x;
            from.w += x;
            x = 0;
        }
        if (y < 0) {
            from.y -= y;
            from.h += y;
            y = 0;
        }
        from.w = std::min({from.w, _impl->width - x, sourceWidth - from.x});
        from.h = std::min({from.h, _impl->height - y, sourceHeight - from.y});
        if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0) {
            return;
        }
        FrameOp op;
        op.key.kind = OpKey::Kind::Copy;
        op.key.texture = texture.Id();
        op.tint = {modulate.r, modulate.g, modulate.b, modulate.a};
        // Where the whole of `uncut` lands: each pixel of the frame shows its pixel at the same offset.
        op.key.x = x - (from.x - uncut.x);
        op.key.y = y - (from.y - uncut.y);
        op.key.values = {copied != nullptr ? scaledWidth : 0,
                         copied != nullptr ? scaledHeight : 0,
                         uncut.x,
                         uncut.y,
                         uncut.w,
                         uncut.h,
                         Packed(op.tint)};
        op.bounds = {x, y, from.w, from.h};
        op.owner = texture.shared_from_this();
        op.runs = runs;
        op.rgba = pixels;
        op.tiled = tiled;
        op.source = from;
        _impl->ops.push_back(std::move(op));
        return;
    }
    if (tiled != nullptr) {
        return; // a copy at its own size always lands whole pixels for whole pixels
    }
    if (copied != nullptr && runs != nullptr) {
        upload = _impl->ScaledTexture(*copied); // a copy SDL draws after all
    } else if (upload == nullptr) {
        found->lastWhole = _impl->frameNumber;
        upload = _impl->Uploaded(*found, texture);
    }
    if (upload == nullptr) {
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const bool hasCentre = centre.x >= 0.0f && centre.y >= 0.0f;
    const SDL_FPoint pivot{centre.x, centre.y};
    if (_impl->FramePixels() != nullptr) {
        FrameOp op;
        op.key.kind = OpKey::Kind::Sdl;
        op.key.flip = flip | (hasCentre ? 4 : 0);
        op.key.texture = texture.Id();
        op.tint = {modulate.r, modulate.g, modulate.b, modulate.a};
        op.key.values = {copied != nullptr ? scaledWidth : 0,
                         copied != nullptr ? scaledHeight : 0,
                         from.x,
                         from.y,
                         from.w,
                         from.h,
                         Bits(to.x),
                         Bits(to.y),
                         Bits(to.w),
                         Bits(to.h),
                         Bits(angle),
                         Bits(hasCentre ? pivot.x : 0.0f),
                         Bits(hasCentre ? pivot.y : 0.0f),
                         Packed(op.tint)};
        op.bounds = SdlBounds(to, angle, pivot, hasCentre);
        op.owner = texture.shared_from_this();
        op.upload = upload;
        op.source = from;
        op.to = to;
        op.angle = angle;
        op.pivot = pivot;
        op.hasCentre = hasCentre;
        op.flip = static_cast<SDL_RendererFlip>(flip);
        _impl->ops.push_back(std::move(op));
        return;
    }
    SDL_SetTextureColorMod(upload, modulate.r, modulate.g, modulate.b);
    SDL_SetTextureAlphaMod(upload, modulate.a);
    SDL_RenderCopyExF(_impl->renderer, upload, &from, &to, angle, hasCentre ? &pivot : nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, const math::Rect& clip) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    Upload* found = texture != nullptr ? _impl->Find(*texture) : nullptr;
    SDL_Texture* upload = found != nullptr ? _impl->Uploaded(*found, *texture) : nullptr;
    if (found != nullptr) {
        found->lastWhole = _impl->frameNumber;
    }
    static_assert(sizeof(Vertex) == sizeof(float) * 4 + sizeof(uint32_t), "packed as SDL reads it");
    TriangleBatch batch{std::vector<Vertex>(vertices, vertices + vertexCount),
                        std::vector<int>(indices, indices + indexCount),
                        {static_cast<int>(clip.x), static_cast<int>(clip.y),
                         static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))}};
    if (_impl->FramePixels() == nullptr) {
        _impl->DrawBatch(batch, upload);
        return;
    }
    FrameOp op;
    op.key.kind = OpKey::Kind::Triangles;
    op.key.texture = _impl->nextBatchId++;
    op.bounds = ToBox(batch.clip);
    op.owner = texture != nullptr ? texture->shared_from_this() : nullptr;
    op.upload = upload;
    op.batch = _impl->batches.size();
    _impl->batches.push_back(std::move(batch));
    _impl->ops.push_back(std::move(op));
}

void* RenderDevice::NativeWindow() const {
    return _impl->window;
}

void RenderDevice::Present() {
    _impl->Finish();
    if (_impl->presenter != nullptr) {
        _impl->ShowOwnFrame();
        return;
    }
    if (IsHeadless()) {
        SDL_RenderFlush(_impl->renderer);
        return;
    }
    SDL_RenderPresent(_impl->renderer);
}

PixelBuffer RenderDevice::ReadPixels() {
    _impl->Finish();
    PixelBuffer pixels;
    pixels.width = _impl->width;
    pixels.height = _impl->height;
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4);
    if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                             pixels.width * 4) != 0) {
        core::Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

void RenderDevice::ReleaseUnusedTextures() {
    _impl->Finish();
    _impl->DropStaleScaledCopies();
    std::erase_if(_impl->uploads, [](auto& item) {
        if (!item.second.owner.expired()) {
            return false;
        }
        if (item.second.texture != nullptr) {
            SDL_DestroyTexture(item.second.texture);
        }
        return true;
    });
}

size_t RenderDevice::UploadedTextureCount() const {
    return _impl->uploads.size();
}

size_t RenderDevice::ScaledCopyCount() const {
    return static_cast<size_t>(
        std::count_if(_impl->scaled.begin(), _impl->scaled.end(), [](const auto& item) {
            return item.second.runs != nullptr || item.second.texture != nullptr || item.second.Tiled();
        }));
}

size_t RenderDevice::TileCount() const {
    size_t count = 0;
    for (const auto& [key, copy] : _impl->scaled) {
        count += static_cast<size_t>(std::count_if(copy.tiles.begin(), copy.tiles.end(),
                                                   [](const Tile& tile) { return tile.runs != nullptr; }));
    }
    return count;
}

} // namespace engine::render
