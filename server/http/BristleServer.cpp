/*
 * Assembles one running server and maps its HTTP endpoints to the account, tree and analytics
 * services. Start must come first: it opens the store, builds the services on top of it, binds the
 * port and registers the routes, and only then can Run serve. Each endpoint goes through Route,
 * whose wrapper turns exceptions into JSON error replies, so handlers simply throw. Handlers run
 * on the server's worker threads and share the services held by the instance. Stop ends Run, and
 * the destructor calls it before closing the database.
 */
#include "server/http/BristleServer.h"

#include "server/analytics/AnalyticsIntake.h"
#include "server/auth/AccountService.h"
#include "server/auth/RemoteKeySet.h"
#include "server/core/ApiError.h"
#include "server/core/Utf8.h"
#include "server/dev/DevIssuer.h"
#include "server/store/PostgresBackend.h"
#include "server/store/SqliteBackend.h"
#include "server/store/Store.h"
#include "server/tree/ChangeHub.h"
#include "server/tree/TreeService.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <httplib.h>
#include <sys/socket.h>

namespace server {

using nlohmann::json;

namespace {
// Half of the 2 MiB limit that Start sets for all bodies, so the analytics route has to check it
// itself.
constexpr size_t kMaxAnalyticsBody = size_t{1024} * 1024;
constexpr int64_t kDefaultWaitSeconds = 30;
constexpr int64_t kMaxWaitSeconds = 60;

// Written before routing and read by the logger on the same worker thread. One slot per thread
// keeps simultaneous requests from overwriting each other's start time.
thread_local std::chrono::steady_clock::time_point requestStart;

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.rfind("127.", 0) == 0;
}

void SendJson(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void SendError(httplib::Response& res, int status, const std::string& code, const std::string& message) {
    SendJson(res, status, {{"error", {{"code", code}, {"message", message}}}});
}

// Both failures give the same `invalid-json` code. An empty body counts as a parse error, so
// endpoints that use this need at least an empty object.
json ParseBody(const httplib::Request& req) {
    if (!IsValidUtf8(req.body))
        throw ApiError(400, "invalid-json", "The body is not valid UTF-8.");
    try {
        return json::parse(req.body);
    } catch (const json::parse_error&) {
        throw ApiError(400, "invalid-json", "The body is not valid JSON.");
    }
}

// The path of the raw request target, query string dropped, with anything unprintable masked so
// that no request can write its own log line.
std::string LoggedPath(const httplib::Request& req) {
    // Without a '?' find returns npos, and substr then keeps the whole target.
    std::string path = req.target.substr(0, req.target.find('?'));
    for (auto& c : path)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            c = '?';
    return path;
}

// Works on the raw target because the library decodes req.path: an escaped slash (%2F) inside a
// key must not turn into a separator before TreePath::Parse sees it. For example,
// "/v1/tree/a/b?since=3" gives "a/b".
std::string RawTreePath(const httplib::Request& req) {
    static const std::string prefix = "/v1/tree/";
    std::string target = req.target.substr(0, req.target.find('?'));
    if (target.compare(0, prefix.size(), prefix) != 0)
        return {};
    return target.substr(prefix.size());
}

int64_t IntParam(const httplib::Request& req, const char* name, int64_t fallback) {
    // Only an absent parameter takes the fallback; one that is present but empty fails in stoll
    // and is answered with 400.
    if (!req.has_param(name))
        return fallback;
    try {
        size_t used = 0;
        std::string text = req.get_param_value(name);
        int64_t value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use: "12x" gives 12 with 2 of 3 characters
        // read. The throw lands in the catch below, together with stoll's own errors for
        // non-numbers and overflow.
        if (used != text.size())
            throw std::invalid_argument(name);
        return value;
    } catch (const std::exception&) {
        throw ApiError(400, "invalid-argument",
                       std::string("The parameter \"") + name + "\" must be an integer.");
    }
}
} // namespace

// Only stores its arguments; disk, database and network stay untouched until Start. The clock is
// kept by reference and must outlive the instance.
BristleServer::BristleServer(ServerConfig config, const Clock& clock, std::ostream* log)
    : _config(std::move(config)), _clock(clock), _log(log) {}

// The backend is closed while the hub still exists, because the change callback holds a plain
// pointer to the hub and members are destroyed in reverse order, _hub before _store. _store is
// null when Start was not called or failed early.
BristleServer::~BristleServer() {
    Stop();
    if (_store)
        _store->Backend().Close();
}

std::unique_ptr<Store> BristleServer::OpenStore(const ServerConfig& config) {
    // PostgreSQL wins when both are configured; the data folder then serves only as the default
    // place for the token key.
    if (!config.PostgresUrl.empty())
        return std::make_unique<Store>(
            std::make_unique<PostgresBackend>(config.PostgresUrl, config.DbConnections));
    if (config.DataDir.empty())
        throw std::runtime_error("give --data DIR (SQLite) or --postgres URL");
    std::filesystem::create_directories(config.DataDir);
    return std::make_unique<Store>(std::make_unique<SqliteBackend>(
        (std::filesystem::path(config.DataDir) / "bristle.db").string(), config.FullSync));
}

// Returns the port actually bound and throws std::runtime_error for a configuration it cannot
// serve. The order matters: the services take references to the store, hub and tokens, the
// development issuer needs the bound port for its URLs, and the routes depend on whether that
// issuer exists.
int BristleServer::Start() {
    // The development issuer signs a token for any well-formed identity without asking for a
    // password, so it is refused on other addresses before anything is created on disk.
    if (_config.DevIssuer && !IsLoopback(_config.ListenHost))
        throw std::runtime_error("--dev-issuer is refused on " + _config.ListenHost +
                                 ": loopback addresses only");
    std::string keyFile = _config.TokenKeyFile;
    // With PostgreSQL and no data folder there is no default place for the key, so a key file must
    // then be named explicitly.
    if (keyFile.empty()) {
        if (_config.DataDir.empty())
            throw std::runtime_error("give --token-key FILE (or --data DIR) for the token signing key");
        std::filesystem::create_directories(_config.DataDir);
        keyFile = (std::filesystem::path(_config.DataDir) / "token-key").string();
    }
    _tokens = std::make_unique<AccessTokens>(AccessTokens::LoadOrCreateKey(keyFile), _config.AccessTtlSeconds,
                                             _clock);
    _store = OpenStore(_config);
    _hub = std::make_unique<ChangeHub>();
    _store->Backend().ListenForChanges([hub = _hub.get()](const std::string& uid, int64_t version) {
        // A negative version is passed on as the largest possible one, so it compares as at least
        // as new as whatever version a reader already has.
        hub->Publish(uid, version < 0 ? INT64_MAX : version);
    });
    _accounts = std::make_unique<AccountService>(*_store, *_hub, *_tokens, _clock, _config.RecentAuthSeconds);
    _tree = std::make_unique<TreeService>(*_store, *_hub, _config.Limits);
    _analytics = std::make_unique<AnalyticsIntake>(*_store, _clock);

    bool tls = !_config.TlsCert.empty();
    if (tls) {
        _http = std::make_unique<httplib::SSLServer>(_config.TlsCert.c_str(), _config.TlsKey.c_str());
        // The SSL server's constructor does not throw on a bad certificate or key; is_valid is the
        // only sign of it.
        if (!_http->is_valid())
            throw std::runtime_error("cannot use the TLS certificate or key");
    } else {
        _http = std::make_unique<httplib::Server>();
    }
    size_t threads = _config.Threads;
    // The library takes ownership of the pool. A long poll occupies its worker thread for the
    // whole wait, so the thread count also bounds how many clients can wait at once.
    _http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Headers and body go out in separate writes; without this, Nagle's algorithm holds the body
    // back until the client's delayed acknowledgement, some 40 ms a request.
    _http->set_tcp_nodelay(true);
    // The high request count lets a client that polls in a loop keep its connection; an idle one
    // is closed after 5 seconds.
    _http->set_keep_alive_max_count(100000);
    _http->set_keep_alive_timeout(5);
    _http->set_payload_max_length(size_t{2} * 1024 * 1024);
    // The library listens with a backlog of 5, which drops connections when many players arrive at
    // once; the listening socket is remembered here and its backlog raised after the bind.
    auto listening = std::make_shared<int>(-1);
    // Setting this callback replaces the library's default one, so the defaults are applied by
    // hand. The descriptor sits in a shared_ptr because the server keeps the callback after Start
    // has returned.
    _http->set_socket_options([listening](int socket) {
        httplib::default_socket_options(socket);
        *listening = socket;
    });
    // The two bind calls report differently, one with a port or -1 and the other with a bool. Both
    // are brought to a port number, with -1 for failure, so that one test covers them.
    _port = _config.ListenPort == 0
                ? _http->bind_to_any_port(_config.ListenHost)
                : (_http->bind_to_port(_config.ListenHost, _config.ListenPort) ? _config.ListenPort : -1);
    if (_port <= 0)
        throw std::runtime_error("cannot listen on " + _config.ListenHost + ":" +
                                 std::to_string(_config.ListenPort));
    // Calling listen again on a socket that already listens only changes its backlog.
    if (*listening >= 0)
        ::listen(*listening, SOMAXCONN);

    // Captures by reference, which is fine only because it is used within Start and not stored.
    auto makeVerifier = [&](const std::string& providerId, std::vector<std::string> issuers,
                            std::vector<std::string> audiences, std::shared_ptr<KeySource> keys, bool nonce) {
        OidcVerifier::Settings settings{providerId, std::move(issuers), std::move(audiences), nonce};
        _accounts->SetVerifier(std::make_shared<OidcVerifier>(std::move(settings), std::move(keys), _clock));
    };
    // The choice is exclusive: with the development issuer on, no verifier for the real Google or
    // Apple issuers is registered.
    if (_config.DevIssuer) {
        std::string host = _config.ListenHost.find(':') != std::string::npos ? "[" + _config.ListenHost + "]"
                                                                             : _config.ListenHost;
        _devIssuer = std::make_unique<DevIssuer>(
            (tls ? "https://" : "http://") + host + ":" + std::to_string(_port), _clock);
        // The fallback audiences here must equal those in the development token route in Routes;
        // otherwise tokens issued by default would name an audience the verifier was not given.
        auto google = _config.GoogleClientIds.empty() ? std::vector<std::string>{"bristle-dev-google"}
                                                      : _config.GoogleClientIds;
        auto apple = _config.AppleClientIds.empty() ? std::vector<std::string>{"bristle-dev-apple"}
                                                    : _config.AppleClientIds;
        makeVerifier("google.com", {_devIssuer->IssuerUrl("google")}, google, _devIssuer->Keys(), false);
        makeVerifier("apple.com", {_devIssuer->IssuerUrl("apple")}, apple, _devIssuer->Keys(), true);
    } else {
        // A provider without client ids gets no verifier. Google is listed with two issuer strings
        // because its ID tokens may carry either form.
        if (!_config.GoogleClientIds.empty())
            makeVerifier(
                "google.com", {"https://accounts.google.com", "accounts.google.com"}, _config.GoogleClientIds,
                std::make_shared<RemoteKeySet>("https://www.googleapis.com/oauth2/v3/certs", _clock), false);
        if (!_config.AppleClientIds.empty())
            makeVerifier("apple.com", {"https://appleid.apple.com"}, _config.AppleClientIds,
                         std::make_shared<RemoteKeySet>("https://appleid.apple.com/auth/keys", _clock), true);
    }
    Routes();
    _log.Note(std::string("bristle-server listening on ") + (tls ? "https://" : "http://") +
              _config.ListenHost + ":" + std::to_string(_port) +
              (_config.PostgresUrl.empty() ? " (SQLite)" : " (PostgreSQL)") +
              (_config.DevIssuer ? " with the development issuer" : ""));
    return _port;
}

// Blocks the calling thread. If Stop came first, it returns at once; _stopping is never cleared,
// so a stopped instance cannot be run again.
void BristleServer::Run() {
    if (!_stopping)
        _http->listen_after_bind();
}

void BristleServer::Stop() {
    // The exchange lets exactly one caller through, so the destructor may call Stop again after a
    // signal has.
    if (_stopping.exchange(true))
        return;
    // The hub closes first because a poll may hold its request for up to 60 seconds, and the
    // server lets requests in flight finish before Run returns.
    if (_hub)
        _hub->Close();
    if (_http)
        _http->stop();
}

// Registers the handler inside a wrapper that maps exceptions to replies. The catch order counts:
// the JSON library's exceptions derive from std::exception, so the general clause has to stay
// last. A method name outside the five below registers nothing.
void BristleServer::Route(const char* method, const char* pattern,
                          std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    auto wrapped = [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        try {
            handler(req, res);
        } catch (const ApiError& e) {
            SendError(res, e.Status, e.Code, e.what());
        } catch (const json::exception&) {
            // Reading a field as the wrong type throws from the JSON library, for example
            // "expiresIn": "soon" in a development token request. That is the client's mistake, so
            // it gets 400 and not 500.
            SendError(res, 400, "invalid-argument", "A field has the wrong type.");
        } catch (const std::exception& e) {
            // The details go to the log only; the client sees a fixed text.
            _log.Note(std::string("internal error: ") + e.what());
            SendError(res, 500, "internal", "The server failed; try again.");
        }
    };
    // As a std::string the comparisons below compare text; two const char pointers would compare
    // addresses.
    std::string m = method;
    if (m == "GET")
        _http->Get(pattern, wrapped);
    else if (m == "POST")
        _http->Post(pattern, wrapped);
    else if (m == "PUT")
        _http->Put(pattern, wrapped);
    else if (m == "PATCH")
        _http->Patch(pattern, wrapped);
    else if (m == "DELETE")
        _http->Delete(pattern, wrapped);
}

void BristleServer::Routes() {
    auto& http = *_http;
    http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        // Unhandled tells the library to go on with normal routing.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The time covers the handler too, so a long poll that ends without a change is logged with
    // about its full wait, some 30000 ms by default.
    http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart)
                        .count();
        _log.Request(req.method, LoggedPath(req), res.status, ms);
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // The library calls this for every error status, including those Route has already
        // answered. A body that is present holds the specific code and message and must not be
        // replaced.
        if (!res.body.empty())
            return;
        if (res.status == 404)
            SendError(res, 404, "not-found", "No such endpoint.");
        else if (res.status == 413)
            SendError(res, 413, "payload-too-large", "The body is too large.");
        else if (res.status == 400)
            SendError(res, 400, "invalid-argument", "The request is malformed.");
    });

    // A missing header arrives as an empty string, so Authenticate decides that case as well.
    auto authenticated = [this](const httplib::Request& req) {
        return _accounts->Authenticate(req.get_header_value("Authorization"));
    };

    Route("GET", "/health", [this](const httplib::Request&, httplib::Response& res) {
        if (_store->Ping())
            SendJson(res, 200, {{"status", "ok"}});
        else
            SendError(res, 503, "unavailable", "The database does not answer.");
    });

    Route("POST", "/v1/accounts/register", [this](const httplib::Request& req, httplib::Response& res) {
        SendJson(res, 200, _accounts->Register(ParseBody(req)));
    });
    Route("POST", "/v1/accounts/signin", [this](const httplib::Request& req, httplib::Response& res) {
        SendJson(res, 200, _accounts->SignIn(ParseBody(req)));
    });
    Route("POST", "/v1/accounts/link",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              // Authentication is a statement of its own because C++ leaves the order of function
              // arguments open; this way a caller is checked before the body is parsed. The other
              // handlers with both steps do the same.
              auto claims = authenticated(req);
              SendJson(res, 200, _accounts->Link(claims, ParseBody(req)));
          });
    Route("POST", "/v1/accounts/reauthenticate",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              auto claims = authenticated(req);
              SendJson(res, 200, _accounts->Reauthenticate(claims, ParseBody(req)));
          });
    Route("POST", "/v1/accounts/unlink",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              auto claims = authenticated(req);
              SendJson(res, 200, _accounts->Unlink(claims, ParseBody(req)));
          });
    // This route and sign-out work from the body alone, with no Authorization header, so a client
    // whose access token has expired can still call them.
    Route("POST", "/v1/accounts/token", [this](const httplib::Request& req, httplib::Response& res) {
        SendJson(res, 200, _accounts->Refresh(ParseBody(req)));
    });
    Route("POST", "/v1/accounts/signout", [this](const httplib::Request& req, httplib::Response& res) {
        _accounts->SignOut(ParseBody(req));
        res.status = 204;
    });
    Route("GET", "/v1/accounts/me",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              SendJson(res, 200, _accounts->Me(authenticated(req)));
          });
    Route("PATCH", "/v1/accounts/me",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              auto claims = authenticated(req);
              SendJson(res, 200, _accounts->SetDisplayName(claims, ParseBody(req)));
          });
    Route("DELETE", "/v1/accounts/me",
          [this, authenticated](const httplib::Request& req, httplib::Response& res) {
              _accounts->Delete(authenticated(req));
              res.status = 204;
          });

    // The version goes into a header as well as the body, because a 304 reply has no body to carry
    // it.
    auto treeNode = [](httplib::Response& res, const TreeService::Node& node) {
        res.set_header("X-Tree-Version", std::to_string(node.Version));
        SendJson(res, 200, {{"version", node.Version}, {"exists", node.Exists}, {"value", node.Value}});
    };
    Route("GET", "/v1/tree/.*",
          [this, authenticated, treeNode](const httplib::Request& req, httplib::Response& res) {
              auto claims = authenticated(req);
              auto path = TreePath::Parse(RawTreePath(req), _tree->Limits());
              // Without `since` this is a plain read that answers at once; with it, the request
              // becomes a long poll.
              if (!req.has_param("since")) {
                  treeNode(res, _tree->Read(claims.Uid, path));
                  return;
              }
              int64_t since = IntParam(req, "since", 0);
              // Out-of-range waits are clamped, not refused: 500 becomes 60, -5 becomes 0, and an
              // absent value is 30. Poll takes milliseconds, so 60 is passed as 60000.
              int64_t wait =
                  std::clamp<int64_t>(IntParam(req, "wait", kDefaultWaitSeconds), 0, kMaxWaitSeconds);
              if (auto node = _tree->Poll(claims.Uid, path, since, wait * 1000)) {
                  treeNode(res, *node);
              } else {
                  // Nothing to report within the wait: the client gets its own version back and
                  // can poll again with the same `since`.
                  res.status = 304;
                  res.set_header("X-Tree-Version", std::to_string(since));
              }
          });
    // Builds the handler for one operation. The inner lambda copies what it captures because it
    // lives on in the route table after this call has returned. The body goes to Write as raw
    // text, without ParseBody.
    auto write = [this, authenticated](TreeService::Operation operation) {
        return [this, authenticated, operation](const httplib::Request& req, httplib::Response& res) {
            auto claims = authenticated(req);
            auto path = TreePath::Parse(RawTreePath(req), _tree->Limits());
            int64_t version = _tree->Write(claims.Uid, path, operation, req.body);
            res.set_header("X-Tree-Version", std::to_string(version));
            SendJson(res, 200, {{"version", version}});
        };
    };
    Route("PUT", "/v1/tree/.*", write(TreeService::Operation::Replace));
    Route("PATCH", "/v1/tree/.*", write(TreeService::Operation::Update));
    Route("DELETE", "/v1/tree/.*", write(TreeService::Operation::Delete));

    Route("POST", "/v1/analytics/batch", [this](const httplib::Request& req, httplib::Response& res) {
        std::string uid;
        // Signing in is optional here: without the header the batch is accepted with an empty uid,
        // but a header that is sent does get checked.
        if (req.has_header("Authorization"))
            uid = _accounts->Authenticate(req.get_header_value("Authorization")).Uid;
        // A body of 1.5 MiB passes the server-wide limit and is refused here before the cost of
        // parsing it; exactly 1048576 bytes is still accepted.
        if (req.body.size() > kMaxAnalyticsBody)
            throw ApiError(413, "payload-too-large", "An analytics batch is at most 1 MiB.");
        SendJson(res, 200, _analytics->Accept(ParseBody(req), uid));
    });

    // Without the development issuer these paths are not registered and end in the 404 reply
    // above. The patterns admit only the two provider names, which matches[1] then holds.
    if (_devIssuer) {
        Route("GET", "/dev/issuer/(google|apple)/.well-known/openid-configuration",
              [this](const httplib::Request& req, httplib::Response& res) {
                  SendJson(res, 200, _devIssuer->Metadata(req.matches[1]));
              });
        Route("GET", "/dev/issuer/(google|apple)/jwks",
              [this](const httplib::Request&, httplib::Response& res) {
                  SendJson(res, 200, _devIssuer->Jwks());
              });
        Route(
            "POST", "/dev/issuer/(google|apple)/token",
            [this](const httplib::Request& req, httplib::Response& res) {
                std::string provider = req.matches[1];
                // The first configured client id is the default audience; the request's own
                // "audience" field takes precedence in IssueToken.
                std::string audience =
                    provider == "google" ? (_config.GoogleClientIds.empty() ? "bristle-dev-google"
                                                                            : _config.GoogleClientIds.front())
                                         : (_config.AppleClientIds.empty() ? "bristle-dev-apple"
                                                                           : _config.AppleClientIds.front());
                SendJson(res, 200, {{"idToken", _devIssuer->IssueToken(provider, ParseBody(req), audience)}});
            });
    }
}

} // namespace server
