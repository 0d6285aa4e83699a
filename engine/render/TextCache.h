#pragma once
// Rendered strings kept as textures, so text that stays the same from frame to frame (labels, timers
// between ticks) is rasterised once. Entries not drawn for a while are dropped.

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::render {

class TextCache final {
public:
    static constexpr uint64_t kKeepFrames = 120;
    static constexpr size_t kMaxEntries = 1024;

    // Null for text with nothing to draw.
    std::shared_ptr<const Texture> Get(Font& font, std::string_view text, int pixelSize);

    // Called once a frame; forgets what has not been asked for within kKeepFrames frames.
    void EndFrame();
    size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    using Key = std::tuple<uint64_t, int, std::string>;
    struct Entry {
        std::shared_ptr<const Texture> texture;
        uint64_t lastUsed = 0;
    };

    std::map<Key, Entry, std::less<>> _entries;
    uint64_t _frame = 0;
};

} // namespace engine::render
