#pragma once
// The folder that holds this device's data (the key/value store). It lives in the user's data folder,
// never in the source tree; `--profile DIR` (and every test) points it elsewhere.

#include <filesystem>

namespace engine::platform {

class ProfileDirectory final {
public:
    // The folder in use, created when missing. Throws PlatformError when it cannot be made.
    static std::filesystem::path Path();
    // A file inside the folder in use.
    static std::filesystem::path File(const std::filesystem::path& name) { return Path() / name; }

    static void Override(const std::filesystem::path& folder);
    static void ClearOverride();

    // XDG_DATA_HOME (absolute only, as the XDG rules say), else ~/.local/share, then "/bristle-dash".
    // On systems without XDG, the folder SDL names for the application.
    static std::filesystem::path Default();
};

} // namespace engine::platform
