/*
 * Notes once, for each row of a picture, where its stretches of solid and partly see-through
 * pixels lie, then uses those notes to draw rectangles of the picture onto a target. The
 * constructor builds the list. Both draw methods hand a per-stretch function to one shared walk,
 * which clips the stretches to the rectangle's columns. Only positions are kept, not pixels, so
 * each draw must be given pixels laid out like those the list was built from.
 */
#include "engine/render/PixelRuns.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// Words are read straight from the bytes, alpha last.
static_assert(std::endian::native == std::endian::little);

// Clear is alpha 0, Solid is 255 and Partial is 1 to 254. Clear pixels get no run, and the other
// two are drawn differently.
enum class Kind { Clear, Solid, Partial };

Kind KindOf(const uint8_t* pixel) {
    const uint8_t alpha = pixel[3];
    return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Solid : Kind::Partial;
}

// Copying the bytes avoids the alignment and aliasing rules that a cast to a uint32_t pointer
// would have to meet.
uint32_t Load(const uint8_t* pixel) {
    uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

void Store(uint8_t* pixel, uint32_t word) {
    std::memcpy(pixel, &word, sizeof word);
}

// SDL's blend of a partly see-through pixel over another, as words with alpha in the top byte: each
// colour is (source x alpha >> 8) + (target x (255 - alpha) >> 8), alpha the same with 255 for the
// source's. Two channels a multiply: a product of bytes fits the 16 bits between them, and the sum of
// the halves never carries.
inline uint32_t Blend(uint32_t source, uint32_t target) {
    const uint32_t alpha = source >> 24;
    const uint32_t keep = 255 - alpha;
    // The outer mask drops the low byte of blue's product, which the shift leaves in green's
    // place.
    const uint32_t redBlue = ((((source & 0xff00ffu) * alpha) >> 8) & 0xff00ffu) +
                             ((((target & 0xff00ffu) * keep) >> 8) & 0xff00ffu);
    const uint32_t green = ((((source >> 8) & 0xffu) * alpha) >> 8) + ((((target >> 8) & 0xffu) * keep) >> 8);
    // Both halves round down, so an opaque target does not stay at 255: under alpha 128 it becomes
    // 127 + 126 = 253.
    const uint32_t opacity = ((alpha * 255) >> 8) + (((target >> 24) * keep) >> 8);
    return redBlue | green << 8 | opacity << 24;
}

#if defined(__SSE2__)
// Blend() on four partly see-through pixels at once, the same arithmetic in 16-bit lanes: a product of
// bytes fits one, and the shifts are logical.
inline void BlendFour(const uint8_t* source, uint8_t* target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // Marks lanes 3 and 7, the alpha of each of the two pixels in a half. There the source is
    // multiplied by 255 instead of by its own alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target));
    // Puts each pixel's alpha in both 16-bit halves of its word. Unpacking the words with
    // themselves below then gives four equal lanes per pixel.
    __m128i alpha = _mm_srli_epi32(s, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const auto half = [&](__m128i sourceHalf, __m128i targetHalf, __m128i alphaHalf) {
        const __m128i sourceFactor =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, alphaHalf), _mm_and_si128(alphaLanes, full));
        const __m128i targetFactor = _mm_sub_epi16(full, alphaHalf);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sourceHalf, sourceFactor), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(targetHalf, targetFactor), 8));
    };
    const __m128i low =
        half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(alpha, alpha));
    const __m128i high =
        half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(alpha, alpha));
    // Each sum is at most 254, so the saturating pack changes nothing.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_packus_epi16(low, high));
}
#endif

// SDL's blend of a tinted pixel: the tint and then the alpha multiplied in, dividing by 255 each time,
// and the rest of the target kept.
inline void BlendTinted(const uint8_t* source, uint8_t* target, const uint8_t tint[4]) {
    // With source red 200, tint 128 and a resulting alpha of 128, red goes to 100 and then 50. A
    // target red of 60 keeps 127 * 60 / 255 = 29, which gives 79.
    const uint32_t alpha = source[3] * uint32_t{tint[3]} / 255u;
    const uint32_t keep = 255u - alpha;
    for (int channel = 0; channel < 3; ++channel) {
        uint32_t value = source[channel] * uint32_t{tint[channel]} / 255u;
        if (alpha < 255u) {
            value = value * alpha / 255u;
        }
        target[channel] = static_cast<uint8_t>(value + keep * target[channel] / 255u);
    }
    // An opaque target stays opaque here, as alpha + keep is 255.
    target[3] = static_cast<uint8_t>(alpha + keep * target[3] / 255u);
}

} // namespace

// Negative sizes count as zero, and then no pixel is read. Alphas 0 0 255 255 128 in a row give
// the runs 2..4 solid and 4..5 partial, with the end exclusive.
PixelRuns::PixelRuns(const uint8_t* rgba, int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    _rowStart.reserve(static_cast<size_t>(_height) + 1);
    for (int y = 0; y < _height; ++y) {
        _rowStart.push_back(static_cast<uint32_t>(_runs.size()));
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(_width) * 4;
        int x = 0;
        while (x < _width) {
            const Kind kind = KindOf(row + static_cast<size_t>(x) * 4);
            int end = x + 1;
            while (end < _width && KindOf(row + static_cast<size_t>(end) * 4) == kind) {
                ++end;
            }
            // Leaving clear pixels out also keeps the target exact, since Blend() with alpha 0
            // would turn 255 into 254.
            if (kind != Kind::Clear) {
                _runs.push_back({x, end, kind == Kind::Solid});
            }
            // A single clear or partial run makes this false for good.
            _solid = _solid && kind == Kind::Solid;
            x = end;
        }
    }
    // One entry past the last row, so that row's runs also end at the next entry.
    _rowStart.push_back(static_cast<uint32_t>(_runs.size()));
}

// The rows asked for must lie inside the picture and the target area must exist, as neither is
// checked. The pitch is in bytes. With sourceX 10 and targetX 3, source column 12 lands in target
// column 5.
template <typename Span>
void PixelRuns::Walk(const uint8_t* rgba, int sourceX, int sourceY, int width, int height, uint8_t* target,
                     int targetPitch, int targetX, int targetY, Span span) const {
    const int sourceEnd = sourceX + width;
    for (int row = 0; row < height; ++row) {
        const int y = sourceY + row;
        const uint8_t* from = rgba + static_cast<size_t>(y) * static_cast<size_t>(_width) * 4;
        // Indexed by the source's x, so a run's bounds serve both pictures.
        uint8_t* to = target + static_cast<std::ptrdiff_t>(targetY + row) * targetPitch +
                      static_cast<std::ptrdiff_t>(targetX - sourceX) * 4;
        for (uint32_t i = _rowStart[static_cast<size_t>(y)]; i < _rowStart[static_cast<size_t>(y) + 1]; ++i) {
            const Run& run = _runs[i];
            // Runs are stored from left to right, so no later one in this row can reach the
            // rectangle.
            if (run.begin >= sourceEnd) {
                break;
            }
            const int begin = std::max(run.begin, sourceX);
            const int end = std::min(run.end, sourceEnd);
            // A run that ends left of the rectangle comes out empty: for columns 4 to 8, the run
            // 1..3 gives 4..3, while 1..6 gives 4..6.
            if (begin < end) {
                span(from, to, begin, end, run.solid);
            }
        }
    }
}

void PixelRuns::Draw(const uint8_t* rgba, int sourceX, int sourceY, int width, int height, uint8_t* target,
                     int targetPitch, int targetX, int targetY) const {
    Walk(rgba, sourceX, sourceY, width, height, target, targetPitch, targetX, targetY,
         [](const uint8_t* from, uint8_t* to, int begin, int end, bool solid) {
             // The copy is needed for exact colours as well as speed, since Blend() with alpha 255
             // would turn 255 into 254.
             if (solid) {
                 std::memcpy(to + static_cast<std::ptrdiff_t>(begin) * 4,
                             from + static_cast<size_t>(begin) * 4, static_cast<size_t>(end - begin) * 4);
                 return;
             }
             int x = begin;
#if defined(__SSE2__)
             for (; x + 4 <= end; x += 4) {
                 BlendFour(from + static_cast<size_t>(x) * 4, to + static_cast<std::ptrdiff_t>(x) * 4);
             }
#endif
             // Takes the pixels left over from the fours, such as the last 3 of 7, or the whole
             // run without SSE2.
             for (; x < end; ++x) {
                 uint8_t* pixel = to + static_cast<std::ptrdiff_t>(x) * 4;
                 Store(pixel, Blend(Load(from + static_cast<size_t>(x) * 4), Load(pixel)));
             }
         });
}

void PixelRuns::DrawTinted(const uint8_t* rgba, int sourceX, int sourceY, int width, int height,
                           uint8_t* target, int targetPitch, int targetX, int targetY,
                           const uint8_t tint[4]) const {
    // The solid flag is ignored because the tint can change the colour and alpha of solid pixels
    // too, so they can't just be copied.
    Walk(rgba, sourceX, sourceY, width, height, target, targetPitch, targetX, targetY,
         [tint](const uint8_t* from, uint8_t* to, int begin, int end, bool /*solid*/) {
             for (int x = begin; x < end; ++x) {
                 BlendTinted(from + static_cast<size_t>(x) * 4, to + static_cast<std::ptrdiff_t>(x) * 4,
                             tint);
             }
         });
}

} // namespace engine::render
