#pragma once
// The first scene's persistent object: the global manager with one child per service, and the
// templates it builds the loading screen and the toasts from.

#include <memory>

namespace engine::core {
class GameObject;
}
namespace engine::platform {
class IKeyValueStore;
}
struct CommonConfigs;

class GlobalManagerBuilder final {
public:
    GlobalManagerBuilder() = delete;
    // In the active scene. No store means the device's.
    static engine::core::GameObject& Build(const CommonConfigs& configs,
                                           engine::platform::IKeyValueStore* store = nullptr);
    static engine::core::GameObject& BuildToasts(engine::core::GameObject& parent);
};
