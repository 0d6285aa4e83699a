/*
 * Keeps one texture per font, pixel size and text. Get stamps what it returns with the frame
 * counter that EndFrame advances, and both ways of dropping entries go by that stamp.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <vector>

namespace engine::render {

std::shared_ptr<const Texture> TextCache::Get(Font& font, std::string_view text, int pixelSize) {
    // Clamped before the key is built, so sizes beyond the limit share one entry.
    pixelSize = std::clamp(pixelSize, 1, Font::kMaxPixelSize);
    Key key{font.Id(), pixelSize, std::string(text)};
    if (auto found = _entries.find(key); found != _entries.end()) {
        found->second.lastUsed = _frame;
        return found->second.texture;
    }
    if (_entries.size() >= kMaxEntries) {
        // A flood of distinct strings in one frame: drop the stalest half rather than grow without end.
        std::vector<std::pair<uint64_t, Key>> byAge;
        byAge.reserve(_entries.size());
        for (const auto& [entryKey, entry] : _entries) {
            byAge.emplace_back(entry.lastUsed, entryKey);
        }
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < byAge.size() / 2; ++i) {
            _entries.erase(byAge[i].second);
        }
    }
    std::shared_ptr<const Texture> texture = font.Render(text, pixelSize);
    // A null texture is kept too, so text with nothing to draw isn't rendered again.
    _entries.emplace(std::move(key), Entry{texture, _frame});
    return texture;
}

void TextCache::EndFrame() {
    ++_frame;
    // Last used in frame 10, an entry survives at 130 and goes at 131.
    std::erase_if(_entries, [this](const auto& item) { return _frame - item.second.lastUsed > kKeepFrames; });
}

} // namespace engine::render
