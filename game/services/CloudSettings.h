#pragma once
// Where the cloud services are, as a deployment sets them in the common configs: the game's server
// (accounts and the save tree) and the sign-in providers' issuers and client ids.

#include <string>

struct SignInSettings {
    std::string googleIssuer;
    std::string googleClientId;
    // Installed-app clients of Google carry one; it identifies the client and protects nothing.
    std::string googleClientSecret;
    std::string appleIssuer;
    std::string appleClientId;

    template <class V> void Describe(V& v) {
        v("googleIssuer", googleIssuer);
        v("googleClientId", googleClientId);
        v("googleClientSecret", googleClientSecret);
        v("appleIssuer", appleIssuer);
        v("appleClientId", appleClientId);
    }
};

struct CloudSettings {
    std::string databaseUrl; // empty: no backend, progress stays on the device
    SignInSettings signIn;
};
