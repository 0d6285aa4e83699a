/*
 * Asks the source again on each query and keeps no copy, so a changed choice counts from the next
 * read.
 */
#include "game/comfort/ComfortPreferences.h"

namespace {
ComfortPreferences::Source source = nullptr;

ComfortPreferences::Choices Current() {
    if (source == nullptr) {
        return {};
    }
    return source().value_or(ComfortPreferences::Choices{});
}
} // namespace

void ComfortPreferences::SetSource(Source newSource) {
    source = newSource;
}

bool ComfortPreferences::ReducedMotion() {
    return Current().reducedMotion;
}

bool ComfortPreferences::ShapeCues() {
    return Current().shapeCues;
}
