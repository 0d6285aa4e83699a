#pragma once
// The system's launcher: posix_spawnp with the arguments as a vector, standard output and errors
// silenced, waited for.

#include "engine/platform/IProcessLauncher.h"

namespace engine::platform {

class ProcessLauncher final : public IProcessLauncher {
public:
    int Run(const std::vector<std::string>& argv) override;
    // Whether `program` is an executable file in one of PATH's folders.
    static bool OnPath(const std::string& program);
};

} // namespace engine::platform
