#pragma once
// Opens an outside page (a web site, a store page) in the system's browser or store app. The whole run
// shares one instance; with `record` on (tests, headless runs) it only remembers the addresses it was
// asked to open, so nothing leaves the machine.
//
// Also says what the game runs on and which store installed it, since where the game may send the
// player for a rating depends on both.

#include <string>
#include <vector>

namespace engine::platform {

enum class PlatformKind { Desktop, Android, IOS };

class ExternalPages final {
public:
    bool record = false;

    // False when the address is not http(s) or a store link, or the system could not open it (logged).
    bool Open(const std::string& url);

    // Everything Open was asked for while recording, oldest first.
    const std::vector<std::string>& Recorded() const { return _recorded; }
    void ClearRecorded() { _recorded.clear(); }

    PlatformKind Platform() const { return _platform; }
    // The package name of the store app that installed the game; empty when none did (desktop builds,
    // side-loaded packages).
    const std::string& InstallerPackageName() const { return _installer; }
    // Tests and the debug panel pretend to run elsewhere.
    void Pretend(PlatformKind platform, std::string installerPackageName);

    // Only the schemes a browser or a store app answers: an address from content can never start a
    // program or open a local file.
    static bool Allowed(const std::string& url);

    static ExternalPages& Current();

private:
    ExternalPages();

    std::vector<std::string> _recorded;
    PlatformKind _platform;
    std::string _installer;
};

} // namespace engine::platform
