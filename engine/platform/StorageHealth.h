#pragma once
// Whether the device keeps what the game stores. The first failure to open, read or write the store
// in a run (a full disk, a read-only profile, a locked or missing database) is logged once and raised
// once, so the game can tell the player a single time; later failures add nothing.

#include "engine/core/Event.h"

#include <string>

namespace engine::platform {

class StorageHealth final {
public:
    StorageHealth() = delete;

    static void ReportFailure(const std::string& detail);
    static bool Failed();
    // Raised once, at the first failure of the run.
    static core::Event<>& FirstFailure();
    // A new run (tests).
    static void Reset();
};

} // namespace engine::platform
