/*
 * Reads this process's current and peak resident memory from Linux's /proc files, converting both
 * to bytes.
 */
#include "engine/platform/ProcessMemory.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace engine::platform {

size_t ProcessMemory::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    // The second statm field counts pages: 2500 pages of 4096 bytes give 10240000.
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

size_t ProcessMemory::PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Six characters skip the label; stoul then passes over leading blanks and stops
            // before the unit.
            return std::stoul(line.substr(6)) * 1024; // the kernel writes kB
        }
    }
    return 0;
}

} // namespace engine::platform
