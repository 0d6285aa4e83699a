/*
 * Keeps the one shared configuration in a single slot that I() fills on first use and SetInstance
 * replaces.
 */
#include "game/presentation/common/UIConfig.h"

#include "engine/assets/Record.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace {

std::shared_ptr<const UIConfig>& Loaded() {
    static std::shared_ptr<const UIConfig> config;
    return config;
}

} // namespace

const UIConfig& UIConfig::I() {
    std::shared_ptr<const UIConfig>& loaded = Loaded();
    if (!loaded) {
        try {
            loaded = std::make_shared<const UIConfig>(engine::assets::LoadRecord<UIConfig>(ResourcePath));
        } catch (const std::exception& error) {
            engine::core::Log::Error(std::string("UIConfig could not be loaded, using the defaults: ") +
                                     error.what());
            // The defaults fill the slot as well, so a failed load is logged once and not repeated
            // on each call.
            loaded = std::make_shared<const UIConfig>();
        }
    }
    return *loaded;
}

// References obtained from I() do not keep the old object alive; fetch them again after a call.
void UIConfig::SetInstance(std::shared_ptr<const UIConfig> config) {
    Loaded() = std::move(config);
}
