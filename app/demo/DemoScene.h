#pragma once
// The demo scene ("Demo"): the pig, the walls and the zone of DemoConfig, seen by one camera.

#include "app/demo/DemoConfig.h"

namespace demo {

class DemoScene final {
public:
    static constexpr const char* kName = "Demo";
    static constexpr const char* kConfigPath = "demo/DemoConfig";

    // Reads the config from content. Throws AssetError naming the file and the field.
    static DemoConfig LoadConfig();
    // Builds the scene in the active scene; `scripted` makes the pig drive itself (no player).
    static void Build(const DemoConfig& config, bool scripted);
};

} // namespace demo
