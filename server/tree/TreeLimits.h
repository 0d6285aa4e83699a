#pragma once
#include <cstddef>

namespace server {

// What one account may keep in the save tree, and how big one write may be.
struct TreeLimits {
    size_t MaxBodyBytes = size_t{256} * 1024;
    size_t MaxDepth = 32; // levels below the account node, the path's own segments included
    size_t MaxKeyBytes = 768;
    size_t MaxAccountBytes = size_t{1024} * 1024; // the account's whole subtree as compact JSON
};

} // namespace server
