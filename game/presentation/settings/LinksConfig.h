#pragma once
// Where the game sends the player outside itself, and the package names that tell which store
// installed it: deployment settings in content ("Links"), not code. docs/release.md says which of
// them a release must fill in; an empty address is a page the game does not offer.

#include <optional>
#include <string>
#include <string_view>

struct LinksConfig {
    static constexpr std::string_view ResourcePath = "Links";

    std::string playStorePage;     // the game's page in the Google Play store app
    std::string appStorePage;      // the game's page in the App Store app
    std::string developersPage;    // the developers' web site
    std::string privacyPolicyPage; // the full privacy policy, named in the privacy window
    std::string googlePackage = "com.android.vending";
    std::string ownPackageName = "com.kivo.snoutrun";

    template <class V> void Describe(V& v) {
        v("playStorePage", playStorePage);
        v("appStorePage", appStorePage);
        v("developersPage", developersPage);
        v("privacyPolicyPage", privacyPolicyPage);
        v("googlePackage", googlePackage);
        v("ownPackageName", ownPackageName);
    }

    // Loaded once; an asset that cannot be read is logged and the defaults (no addresses) are used.
    static const LinksConfig& I();
    // Other addresses for the rest of the run (tests); nothing: the content's again.
    static void Use(std::optional<LinksConfig> links);
};
