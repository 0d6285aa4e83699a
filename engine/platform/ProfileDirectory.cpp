/*
 * Chooses the folder for this device's data and makes sure it exists. Path takes the override when
 * there is one and otherwise asks Default, which uses the XDG environment or SDL depending on the
 * platform. The choice is made afresh on each call, so a changed override takes effect at the next
 * Path.
 */
#include "engine/platform/ProfileDirectory.h"

#include "engine/platform/PlatformError.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#if defined(__unix__) && !defined(__ANDROID__)
#define BRISTLE_XDG 1
#include <pwd.h>
#include <unistd.h>
#else
#include <SDL.h>
#endif

namespace engine::platform {
namespace {

constexpr const char* AppFolder = "bristle-dash";

std::optional<std::filesystem::path> g_override;

#if defined(BRISTLE_XDG)
std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset, since it would otherwise yield a path relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    throw PlatformError("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");
}
#endif

} // namespace

std::filesystem::path ProfileDirectory::Default() {
#if defined(BRISTLE_XDG)
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        const std::filesystem::path folder = data;
        // A relative value is ignored and falls through to the home folder.
        if (folder.is_absolute()) {
            return folder / AppFolder;
        }
    }
    return HomeFolder() / ".local" / "share" / AppFolder;
#else
    char* pref = SDL_GetPrefPath("", AppFolder);
    if (pref == nullptr) {
        throw PlatformError(std::string("cannot find the user's data folder: ") + SDL_GetError());
    }
    // SDL returns UTF-8 that the caller must free, so the text is copied into a path before
    // SDL_free.
    std::filesystem::path folder = std::filesystem::u8path(pref);
    SDL_free(pref);
    return folder;
#endif
}

std::filesystem::path ProfileDirectory::Path() {
    std::filesystem::path folder = g_override ? *g_override : Default();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An existing folder is no error for create_directories; the second check makes sure that what
    // stands there really is a folder.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        throw PlatformError(folder.string() + ": cannot create the profile folder" +
                            (ec ? ": " + ec.message() : std::string(": a file of that name is in the way")));
    }
    return folder;
}

void ProfileDirectory::Override(const std::filesystem::path& folder) {
    g_override = folder;
}

void ProfileDirectory::ClearOverride() {
    g_override.reset();
}

} // namespace engine::platform
