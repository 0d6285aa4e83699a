#pragma once
// How much memory this process holds, as the operating system counts it.

#include <cstddef>

namespace engine::platform {

class ProcessMemory final {
public:
    // Resident now, in bytes; 0 where the system does not say.
    static size_t ResidentBytes();
    // The most that was resident at any moment of the run, in bytes; 0 where the system does not say.
    static size_t PeakResidentBytes();
};

} // namespace engine::platform
