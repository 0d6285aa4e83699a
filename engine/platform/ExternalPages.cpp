/*
 * Checks an address against a short list of schemes, then either records it or hands it to SDL.
 * The check comes first in both modes, so a recording run refuses the same addresses as a real
 * one. Platform and installer are set when the instance is built and hold until Pretend replaces
 * them.
 */
#include "engine/platform/ExternalPages.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <string_view>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine::platform {
namespace {

PlatformKind BuiltFor() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformKind::IOS;
#else
    return PlatformKind::Desktop;
#endif
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

ExternalPages::ExternalPages() : _platform(BuiltFor()) {
#if defined(__ANDROID__)
    // The store that installed the package; a side-loaded one has none.
    if (const char* installer = SDL_getenv("BRISTLE_INSTALLER")) {
        _installer = installer;
    }
#endif
}

ExternalPages& ExternalPages::Current() {
    static ExternalPages pages;
    return pages;
}

bool ExternalPages::Allowed(const std::string& url) {
    for (std::string_view scheme : {"https://", "http://", "market://", "itms-apps://"}) {
        if (StartsWith(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

bool ExternalPages::Open(const std::string& url) {
    if (!Allowed(url)) {
        core::Log::Error("Refused to open \"" + url + "\": only web and store addresses are opened.");
        return false;
    }
    if (record) {
        _recorded.push_back(url);
        core::Log::Info("Would open " + url);
        // Reports success, so callers go on as if the page had opened.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        core::Log::Error("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void ExternalPages::Pretend(PlatformKind platform, std::string installerPackageName) {
    _platform = platform;
    _installer = std::move(installerPackageName);
}

} // namespace engine::platform
