#include "game/presentation/settings/LinksConfig.h"

#include "engine/assets/Record.h"
#include "engine/core/Log.h"

#include <exception>
#include <memory>

const LinksConfig& LinksConfig::I() {
    static std::unique_ptr<LinksConfig> loaded;
    if (!loaded) {
        try {
            loaded = std::make_unique<LinksConfig>(engine::assets::LoadRecord<LinksConfig>(ResourcePath));
        } catch (const std::exception& error) {
            engine::core::Log::Error(std::string("Links could not be loaded: ") + error.what());
            loaded = std::make_unique<LinksConfig>();
        }
    }
    return *loaded;
}
