/*
 * Keeps one set of links for the whole program, read from content on first use.
 */
#include "game/presentation/settings/LinksConfig.h"

#include "engine/assets/Record.h"
#include "engine/core/Log.h"

#include <exception>
#include <memory>
#include <utility>

namespace {
std::unique_ptr<LinksConfig>& Loaded() {
    static std::unique_ptr<LinksConfig> loaded;
    return loaded;
}
} // namespace

const LinksConfig& LinksConfig::I() {
    std::unique_ptr<LinksConfig>& loaded = Loaded();
    if (!loaded) {
        try {
            loaded = std::make_unique<LinksConfig>(engine::assets::LoadRecord<LinksConfig>(ResourcePath));
        } catch (const std::exception& error) {
            engine::core::Log::Error(std::string("Links could not be loaded: ") + error.what());
            // Storing the defaults also means a failed load is not tried, or logged, again on each
            // call.
            loaded = std::make_unique<LinksConfig>();
        }
    }
    return *loaded;
}

// This replaces the stored object, so references taken from I() earlier must not be used
// afterwards.
void LinksConfig::Use(std::optional<LinksConfig> links) {
    Loaded() = links ? std::make_unique<LinksConfig>(std::move(*links)) : nullptr;
}
