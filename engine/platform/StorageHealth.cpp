/*
 * Latches the first storage failure, logging it and raising an event once; later reports are
 * dropped until Reset.
 */
#include "engine/platform/StorageHealth.h"

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

bool failed = false;

} // namespace

void StorageHealth::ReportFailure(const std::string& detail) {
    if (failed) {
        return;
    }
    // Set before the event is raised, so a handler that reports another failure returns at once
    // instead of recursing.
    failed = true;
    core::Log::Error("Progress cannot be saved on this device: " + detail);
    FirstFailure().Raise();
}

bool StorageHealth::Failed() {
    return failed;
}

core::Event<>& StorageHealth::FirstFailure() {
    static core::Event<> event;
    return event;
}

void StorageHealth::Reset() {
    failed = false;
}

} // namespace engine::platform
