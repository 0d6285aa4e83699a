#pragma once
// The version shown on the loading screen and sent with reports.

namespace game {
const char* GameVersion();
} // namespace game
