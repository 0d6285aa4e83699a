/*
 * Copies the text to a free key built from the record's key and the current file time, and leaves
 * the old entry to the caller.
 */
#include "game/progress/SetAside.h"

#include "engine/core/Log.h"
#include "game/progress/FileTime.h"

std::string SetAside(engine::platform::IKeyValueStore& store, std::string_view key, std::string_view text) {
    const std::string base = std::string(key) + ".unreadable." + std::to_string(FileTime::Now());
    std::string aside = base;
    // A second call at the same time reading gets "-2", the next "-3", so earlier text is not
    // overwritten.
    for (int n = 2; store.Has(aside); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    store.Set(aside, text);
    engine::core::Log::Warning("The unreadable \"" + std::string(key) + "\" text was kept under \"" + aside +
                               "\"");
    return aside;
}
