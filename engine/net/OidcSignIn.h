#pragma once
// Sign-in with an OpenID Connect provider as desktop programs do it: the provider's page opens in the
// system browser, the player signs in there, and the browser is sent back to a one-off listener on a
// loopback port of this machine with a code, which is exchanged for an ID token. PKCE (S256) binds the
// code to this program, and a random state binds the answer to this request.
//
// The browser is a function so that tests (and the server's development issuer) can play it headless.

#include "engine/async/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::net {

class HttpClient;

struct OidcProvider {
    std::string issuer; // discovery at issuer + "/.well-known/openid-configuration"
    std::string clientId;
    std::string clientSecret; // installed-app clients of some providers have one; it is no secret there
    std::string scope = "openid email profile";
};

struct OidcResult {
    std::string idToken;
    std::string authorizationCode;
};

class OidcSignIn final {
public:
    // Opens the address in a browser; false when none could be opened.
    using Browser = std::function<bool(const std::string& url)>;

    struct Options {
        std::string nonce;     // goes into the ID token when given
        std::string loginHint; // the account the provider should offer
        bool silently = false; // no page for the player: fails unless the provider can answer at once
        double timeoutSeconds = 300.0;
    };

    explicit OidcSignIn(Browser browser);
    ~OidcSignIn();
    OidcSignIn(const OidcSignIn&) = delete;
    OidcSignIn& operator=(const OidcSignIn&) = delete;

    // Fails with OperationCanceledException when the player declined or did not finish in time, and
    // with CloudError otherwise.
    async::Task<OidcResult> SignIn(OidcProvider provider, Options options);

    // base64url without padding, as PKCE writes its values.
    static std::string Base64Url(const std::string& bytes);
    static std::string CodeChallenge(const std::string& verifier);

private:
    Browser _browser;
    std::unique_ptr<HttpClient> _http;
    std::shared_ptr<bool> _alive;
};

} // namespace engine::net
