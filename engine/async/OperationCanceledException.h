#pragma once
// Thrown into an awaiting caller when the operation it waited for was cancelled.

#include <stdexcept>

namespace engine::async {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

} // namespace engine::async
