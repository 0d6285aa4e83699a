/*
 * Signs a player in with an OpenID Connect provider through the browser, using the authorization
 * code flow with PKCE. SignIn fetches the provider's endpoints, starts a listener on the loopback
 * address, opens the authorization page and waits for the redirect or a timeout. It then trades
 * the code for an ID token in a direct POST. The redirect arrives on the listener's thread and is
 * passed through a mailbox to the waiting coroutine. `_alive` is shared with that coroutine, which
 * checks it after each completed wait before it goes on.
 */
#include "engine/net/OidcSignIn.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/async/WorkerResults.h"
#include "engine/net/CloudError.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SecureRandom.h"
#include "engine/platform/Sha256.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace engine::net {

using async::Task;
using nlohmann::json;

namespace {

// The query parameters of the browser's return; one that is missing is left empty.
struct Redirect {
    std::string code;
    std::string state;
    std::string error;
};

// The one-off listener the browser is sent back to.
class Receiver {
public:
    // `arrived` is called on a server thread, so it should do no more than pass the values on. The
    // route is registered before the thread starts listening, and the port is known as soon as the
    // constructor returns, 0 or less when binding failed.
    explicit Receiver(const std::function<void(Redirect)>& arrived) {
        _server.Get("/callback", [arrived](const httplib::Request& req, httplib::Response& res) {
            arrived(
                {req.get_param_value("code"), req.get_param_value("state"), req.get_param_value("error")});
            res.set_content("<html><body><p>Signed in. You can close this page and go back to the game.</p>"
                            "</body></html>",
                            "text/html; charset=utf-8");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port > 0) {
            _thread = std::thread([this] { _server.listen_after_bind(); });
        }
    }
    // The thread uses `_server`, so it has to end before the members are destroyed. After a failed
    // bind there is no thread to join.
    ~Receiver() {
        _server.stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    int Port() const { return _port; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = -1;
};

// Joins escaped pairs for both the authorization URL and the POST body: scope "openid email" and
// state "x1" give "scope=openid%20email&state=x1".
std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) {
            body += '&';
        }
        body += HttpClient::Escape(name) + '=' + HttpClient::Escape(value);
    }
    return body;
}

// Reads two digits per byte, so "4fa0" gives the bytes 0x4F and 0xA0. An odd last digit is
// ignored, and a pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

json ParseAnswer(const HttpResponse& response, const char* what) {
    if (!response.Ok()) {
        const json body = json::parse(response.body, nullptr, false);
        std::string reason = CloudError::FromResponse(response).what();
        // OAuth providers send `error` as a plain string such as "invalid_grant", which
        // CloudError::FromResponse does not read, so it replaces the reason found there.
        if (body.is_object() && body.contains("error") && body["error"].is_string()) {
            reason = body["error"].get<std::string>();
        }
        // A 5xx gets the code "sign-in-failed" but keeps its status, so Unreachable() is still
        // true for it.
        throw CloudError(response.status == 0 ? "unavailable" : "sign-in-failed",
                         std::string("The sign-in provider's ") + what + " failed: " + reason,
                         response.status);
    }
    json body = json::parse(response.body, nullptr, false);
    // Callers look fields up with value(), which needs an object; an array or a bare string is
    // refused here.
    if (!body.is_object()) {
        throw CloudError("sign-in-failed", std::string("The sign-in provider's ") + what + " is not JSON.",
                         response.status);
    }
    return body;
}

} // namespace

OidcSignIn::OidcSignIn(Browser browser)
    : _browser(std::move(browser)), _http(std::make_unique<HttpClient>()),
      _alive(std::make_shared<bool>(true)) {}

// A SignIn under way holds its own reference to the flag, so it can still read it after this
// object is gone and stop before using a member.
OidcSignIn::~OidcSignIn() {
    *_alive = false;
}

// Three bytes become four characters, and the rest is written without "=" padding: "Man" gives
// "TWFu", "Ma" gives "TWE" and "M" gives "TQ". The uint8_t casts keep bytes above 127 from being
// sign-extended into the other bits.
std::string OidcSignIn::Base64Url(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) |
                           (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
    }
    return out;
}

// S256 is defined over the raw digest, so the hex text is turned back into bytes first: 64 digits,
// 32 bytes, 43 characters. Encoding the hex text itself would give a challenge that does not match
// the verifier.
std::string OidcSignIn::CodeChallenge(const std::string& verifier) {
    return Base64Url(FromHex(platform::Sha256::Hex(verifier)));
}

// The parameters are taken by value so that they live in the coroutine's frame across its waits. A
// refusal or a lost owner ends in OperationCanceledException, the other failures found here in
// CloudError.
Task<OidcResult> OidcSignIn::SignIn(OidcProvider provider, Options options) {
    const std::shared_ptr<bool> alive = _alive;
    HttpRequest discovery = HttpRequest::Make("GET", provider.issuer + "/.well-known/openid-configuration");
    discovery.retries = 1;
    const json metadata = ParseAnswer(co_await _http->Send(std::move(discovery)), "discovery");
    if (!*alive) {
        throw async::OperationCanceledException();
    }
    const std::string authorizeEndpoint = metadata.value("authorization_endpoint", std::string());
    const std::string tokenEndpoint = metadata.value("token_endpoint", std::string());
    if (authorizeEndpoint.empty() || tokenEndpoint.empty()) {
        throw CloudError("sign-in-failed", "The sign-in provider names no authorization or token endpoint.");
    }

    // The verifier stays in this coroutine until the token exchange; the browser's URL carries
    // just its challenge. `state` goes out with the URL and has to come back unchanged.
    const std::string verifier = Base64Url(FromHex(platform::SecureRandom::HexString(32)));
    const std::string state = platform::SecureRandom::HexString(16);
    async::TaskCompletionSource<Redirect> arrived;
    const std::shared_ptr<async::WorkerResults::Mailbox> mailbox =
        async::WorkerResults::Current().GetMailbox();
    auto receiver = std::make_shared<Receiver>([mailbox, arrived](const Redirect& redirect) {
        mailbox->Post([arrived, redirect] { arrived.SetResult(redirect); });
    });
    if (receiver->Port() <= 0) {
        throw CloudError("sign-in-failed", "No loopback port is free for the sign-in's answer.");
    }
    // Kept for later: the token exchange must name the same redirect address as the authorization
    // request.
    const std::string redirectUri = "http://127.0.0.1:" + std::to_string(receiver->Port()) + "/callback";
    std::vector<std::pair<std::string, std::string>> query = {{"response_type", "code"},
                                                              {"client_id", provider.clientId},
                                                              {"redirect_uri", redirectUri},
                                                              {"scope", provider.scope},
                                                              {"state", state},
                                                              {"code_challenge", CodeChallenge(verifier)},
                                                              {"code_challenge_method", "S256"}};
    if (!options.nonce.empty()) {
        query.emplace_back("nonce", options.nonce);
    }
    if (!options.loginHint.empty()) {
        query.emplace_back("login_hint", options.loginHint);
    }
    // "none" tells the provider to show no page; if it needs the player, it answers with an error
    // such as "login_required".
    if (options.silently) {
        query.emplace_back("prompt", "none");
    }
    // An endpoint that already has a query is continued with "&", so "/authorize?x=1" does not get
    // a second "?".
    const std::string url =
        authorizeEndpoint + (authorizeEndpoint.find('?') == std::string::npos ? "?" : "&") + Form(query);
    // The listener is already running at this point, so even an immediate redirect finds it.
    if (!_browser || !_browser(url)) {
        throw CloudError("sign-in-failed", "No browser could be opened for the sign-in.");
    }

    // A player who closes the page never comes back: give up after a while.
    [](async::TaskCompletionSource<Redirect> waiting, double seconds) -> Task<> {
        // The source and the delay are parameters, not captures: the lambda object is gone after
        // the full expression, while parameters are kept in the coroutine's frame.
        co_await async::WaitForSecondsRealtime(seconds);
        waiting.SetCanceled();
    }(arrived, options.timeoutSeconds)
                                                                             .Forget();
    const Redirect redirect = co_await arrived.GetTask();
    // Stops the listener and joins its thread before the token exchange. When the wait above
    // throws, leaving the function releases it instead.
    receiver.reset();
    if (!*alive) {
        throw async::OperationCanceledException();
    }
    // Checked before `error` and `code`, so nothing else in the redirect counts until it is known
    // to answer this request.
    if (redirect.state != state) {
        throw CloudError("sign-in-failed", "The sign-in answer does not belong to this request.");
    }
    if (!redirect.error.empty() || redirect.code.empty()) {
        // "access_denied", or a return with neither code nor error, counts as the player backing
        // out. Another error, such as "login_required", is reported as a failure.
        if (redirect.error == "access_denied" || redirect.error.empty()) {
            throw async::OperationCanceledException();
        }
        throw CloudError("sign-in-failed", "The sign-in provider answered " + redirect.error + ".");
    }

    std::vector<std::pair<std::string, std::string>> exchange = {{"grant_type", "authorization_code"},
                                                                 {"code", redirect.code},
                                                                 {"redirect_uri", redirectUri},
                                                                 {"client_id", provider.clientId},
                                                                 {"code_verifier", verifier}};
    // A client registered without a secret leaves the field out and relies on the verifier alone.
    if (!provider.clientSecret.empty()) {
        exchange.emplace_back("client_secret", provider.clientSecret);
    }
    // `retries` stays at 0 here, unlike for discovery: an authorization code is meant for a single
    // use, so a second try could be refused.
    HttpRequest tokenRequest = HttpRequest::Make("POST", tokenEndpoint, Form(exchange));
    tokenRequest.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    const json tokens = ParseAnswer(co_await _http->Send(std::move(tokenRequest)), "token exchange");
    if (!*alive) {
        throw async::OperationCanceledException();
    }
    const std::string idToken = tokens.value("id_token", std::string());
    if (idToken.empty()) {
        throw CloudError("sign-in-failed", "The sign-in provider gave no ID token.");
    }
    co_return OidcResult{idToken, redirect.code};
}

} // namespace engine::net
