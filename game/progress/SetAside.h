#pragma once
// Stored text that could not be read is kept, not destroyed: before a record starts over, its old text
// goes under a key of its own ("save.unreadable.<file time>"), where support or a later build can
// still find it.

#include "engine/platform/IKeyValueStore.h"

#include <string>
#include <string_view>

// Returns the key the text went under. A failed write throws, and then the caller must not delete.
std::string SetAside(engine::platform::IKeyValueStore& store, std::string_view key, std::string_view text);
