// An input script from any text is read into steps or refused with std::invalid_argument.
#include "game/harness/LevelRun.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)LevelRun::ParseScript(text);
    } catch (const std::invalid_argument&) {
    }
    int world = 0;
    int level = 0;
    bool challenge = false;
    try {
        LevelRun::ParseLevel(text, world, level, challenge);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
