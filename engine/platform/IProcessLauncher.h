#pragma once
// Starts another program with its arguments as given (no shell in between, so no text is ever read as
// a command) and waits for it. Tests put in a launcher that records instead.

#include <string>
#include <vector>

namespace engine::platform {

class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    // argv[0] is looked up on PATH. The exit status, or -1 when the program could not be started.
    virtual int Run(const std::vector<std::string>& argv) = 0;
};

} // namespace engine::platform
