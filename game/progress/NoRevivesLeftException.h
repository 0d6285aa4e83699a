#pragma once
// A try was consumed with none left. Callers ask TriesManager::TryAvailable first, so this is a bug.

#include <stdexcept>

class NoRevivesLeftException final : public std::runtime_error {
public:
    NoRevivesLeftException() : std::runtime_error("No tries left") {}
};
