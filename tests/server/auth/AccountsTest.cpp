// Accounts through the HTTP API, on each backend: registration, sign-in with a password and with the
// development issuer's Google and Apple identities, linking, the "associated" and "reauthenticate"
// failures, sessions, unlinking and deletion.
#include "server/core/Crypto.h"
#include "server/store/SqliteBackend.h"
#include "server/store/Store.h"
#include "support/TestProcess.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

using nlohmann::json;
using servertest::Backend;
using servertest::TestServer;
using ::testing::HasSubstr;

namespace {

// Sends account requests to a test server and checks the status, the error code and, where clients
// may depend on the wording, part of the message. Sessions come from Register or SignIn, and their
// access token then authorizes linking, unlinking, reauthentication and deletion. Time passes only
// by advancing the server's clock, which is how expired tokens and old sign-ins are produced
// without waiting. The fixture's tests run on both backends, each with its own server object,
// while the store test works below HTTP on a SQLite file it builds itself.
class AccountsTest : public ::testing::TestWithParam<Backend> {
protected:
    TestServer server{GetParam()};

    // Keeps the order of the server's reply, so the comparisons in the tests check that order as
    // well as the contents.
    std::vector<std::string> Providers(const json& user) {
        std::vector<std::string> ids;
        for (const auto& p : user["providers"])
            ids.push_back(p["providerId"]);
        return ids;
    }
    // Reads the account afresh from the server, so it shows stored state rather than what an
    // earlier reply said. The status is not checked here, so the token must still be valid.
    json Me(const std::string& token) {
        return server.Call("GET", "/v1/accounts/me", "", token).Body["user"];
    }
};

TEST_P(AccountsTest, PasswordAccountsSignInRefreshAndExpire) {
    std::string email = servertest::UniqueEmail("Pig");
    auto session = server.Register(email, "oink-oink");
    EXPECT_EQ(Providers(session.User), (std::vector<std::string>{"bristle", "password"}));
    std::string lower = email;
    // The address was made with a capital P, and the server is expected to store it in lower case.
    // The cast to unsigned char matters because tolower is undefined for negative values.
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(session.User["email"], lower);

    // Signs in with the original mixed-case spelling, so the lookup has to ignore case just as
    // registration did.
    auto again = server.SignIn({{"providerId", "password"}, {"email", email}, {"password", "oink-oink"}});
    EXPECT_EQ(again.Uid, session.Uid);

    // A wrong password and an unknown address must give the same status and code, so the answer
    // does not reveal which addresses are registered.
    for (const auto& [who, password] : std::vector<std::pair<std::string, std::string>>{
             {email, "wrong-password"}, {servertest::UniqueEmail("nobody"), "oink-oink"}}) {
        auto reply = server.CallJson(
            "POST", "/v1/accounts/signin",
            json{{"credential", {{"providerId", "password"}, {"email", who}, {"password", password}}}});
        EXPECT_EQ(reply.Status, 401);
        EXPECT_EQ(reply.Body["error"]["code"], "invalid-credential");
    }

    auto taken =
        server.CallJson("POST", "/v1/accounts/register", json{{"email", email}, {"password", "another1"}});
    EXPECT_EQ(taken.Status, 409);
    EXPECT_THAT(taken.Body["error"]["message"].get<std::string>(), HasSubstr("associated"));

    // The access token runs out; the refresh token gives a new one.
    server.Clock().AdvanceSeconds(3601);
    auto expired = server.Call("GET", "/v1/accounts/me", "", session.AccessToken);
    EXPECT_EQ(expired.Status, 401);
    EXPECT_EQ(expired.Body["error"]["code"], "token-expired");
    // Call the first refresh token R0. R0 gives R1 (lost), then R0 again gives R2 (refreshed),
    // which kills R1. Presenting R2 gives R3 (next) and retires R0. So a session accepts its
    // current token and the one just before it, and nothing older.
    auto refresh = [&](const std::string& token) {
        return server.CallJson("POST", "/v1/accounts/token", json{{"refreshToken", token}});
    };
    auto lost = refresh(session.RefreshToken);
    ASSERT_EQ(lost.Status, 200);
    EXPECT_EQ(lost.Body["uid"], session.Uid);
    EXPECT_NE(lost.Body["refreshToken"], session.RefreshToken);
    // An app closed before that answer arrived still holds only the old token: it gets another new
    // one, and the one it never saw stops working.
    auto refreshed = refresh(session.RefreshToken);
    ASSERT_EQ(refreshed.Status, 200);
    EXPECT_EQ(refreshed.Body["uid"], session.Uid);
    EXPECT_EQ(Me(refreshed.Body["accessToken"])["uid"], session.Uid);
    EXPECT_EQ(refresh(lost.Body["refreshToken"]).Body["error"]["code"], "invalid-refresh-token");
    // Once the new token is presented, the one before it is done with.
    auto next = refresh(refreshed.Body["refreshToken"]);
    ASSERT_EQ(next.Status, 200);
    auto reused = refresh(session.RefreshToken);
    EXPECT_EQ(reused.Status, 401);
    EXPECT_EQ(reused.Body["error"]["code"], "invalid-refresh-token");
    // Moves on to the newest token, so that the sign-out below ends a live session and not one
    // already rotated away.
    refreshed = next;

    // Signing out ends the refresh token.
    std::string latest = refreshed.Body["refreshToken"];
    EXPECT_EQ(server.CallJson("POST", "/v1/accounts/signout", json{{"refreshToken", latest}}).Status, 204);
    EXPECT_EQ(server.CallJson("POST", "/v1/accounts/token", json{{"refreshToken", latest}}).Status, 401);
}

TEST_P(AccountsTest, RegistrationInputIsChecked) {
    struct Case {
        // Kept as raw text because some bodies are not valid JSON and could not be built through
        // the json type.
        std::string body;
        int status;
        std::string code;
    };
    // A missing or wrongly typed field gives invalid-argument, while a string that fails its own
    // rule gets a specific code. The last two bodies fail before any field is looked at: one is
    // cut off, the other holds the byte 0xFF, which is never valid in UTF-8. That one is an
    // ordinary literal because a raw string would not turn \xff into a byte.
    std::vector<Case> cases = {
        {R"({"email": "no-at-sign", "password": "secret1"})", 400, "invalid-email"},
        {R"({"email": "a@b", "password": "secret1"})", 400, "invalid-email"},
        {R"({"email": "a b@c.com", "password": "secret1"})", 400, "invalid-email"},
        {R"({"email": "ok@example.com", "password": "12345"})", 400, "weak-password"},
        {R"({"email": "ok@example.com"})", 400, "invalid-argument"},
        {R"({"email": 5, "password": "secret1"})", 400, "invalid-argument"},
        {R"({"email": "ok@example.com", "password": )", 400, "invalid-json"},
        {"{\"email\": \"\xff@example.com\", \"password\": \"secret1\"}", 400, "invalid-json"},
    };
    for (const auto& c : cases) {
        auto reply = server.Call("POST", "/v1/accounts/register", c.body);
        EXPECT_EQ(reply.Status, c.status) << c.body;
        EXPECT_EQ(reply.Body["error"]["code"], c.code) << c.body;
    }
}

TEST_P(AccountsTest, GoogleThenAppleLinkToOneAccount) {
    auto google = server.SignIn(TestServer::GoogleCredential(server.GoogleToken("alice")));
    EXPECT_EQ(google.User["displayName"], "Alice");
    EXPECT_EQ(Providers(google.User), (std::vector<std::string>{"bristle", "google.com"}));

    // The raw nonce goes to the server beside the token, while the token itself carries it hashed.
    // The server can then tie the token to this sign-in attempt.
    std::string nonce = "raw-nonce-0123456789";
    auto linked = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::AppleCredential(server.AppleToken("alice", nonce), nonce)}},
        google.AccessToken);
    ASSERT_EQ(linked.Status, 200) << linked.Body.dump();
    // Apple comes before Google although it was linked later, so the list does not follow the
    // order of linking.
    EXPECT_EQ(Providers(linked.Body["user"]),
              (std::vector<std::string>{"bristle", "apple.com", "google.com"}));

    // Either identity now signs in to the same account; linking it again changes nothing.
    std::string nonce2 = "another-raw-nonce";
    auto apple = server.SignIn(TestServer::AppleCredential(server.AppleToken("alice", nonce2), nonce2));
    EXPECT_EQ(apple.Uid, google.Uid);
    auto relink = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("alice"))}}, apple.AccessToken);
    EXPECT_EQ(relink.Status, 200);
    // Still three entries: bristle, apple.com and google.com. Relinking succeeds without adding a
    // duplicate.
    EXPECT_EQ(relink.Body["user"]["providers"].size(), 3u);

    // A second Google identity cannot join an account that has one.
    auto second = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("alice2"))}}, apple.AccessToken);
    // The alice2 identity belongs to no account, so the conflict is purely that this account
    // already has a Google identity. An identity owned by someone else gives a different code.
    EXPECT_EQ(second.Status, 409);
    EXPECT_EQ(second.Body["error"]["code"], "provider-already-linked");
}

TEST_P(AccountsTest, CredentialsOfAnotherAccountFailWithAssociated) {
    std::string emailA = servertest::UniqueEmail("a");
    auto a = server.Register(emailA);
    auto linkGoogle = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("bob"))}}, a.AccessToken);
    ASSERT_EQ(linkGoogle.Status, 200);

    auto b = server.SignIn(TestServer::GoogleCredential(server.GoogleToken("carol")));
    auto google = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("bob"))}}, b.AccessToken);
    // This account already has a Google identity too, yet the code reports the credential as in
    // use. Ownership by another account therefore takes precedence over the limit of one identity
    // per provider.
    EXPECT_EQ(google.Status, 409);
    EXPECT_EQ(google.Body["error"]["code"], "credential-already-in-use");
    EXPECT_THAT(google.Body["error"]["message"].get<std::string>(), HasSubstr("associated"));
    // Linking a password would add an address to this account, and the address already belongs to
    // the first one. The refusal is a conflict, not a failed password check.
    auto email = server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", {{"providerId", "password"}, {"email", emailA}, {"password", "x1y2z3"}}}},
        b.AccessToken);
    EXPECT_EQ(email.Status, 409);
    EXPECT_THAT(email.Body["error"]["message"].get<std::string>(), HasSubstr("associated"));

    // Neither account changed.
    EXPECT_EQ(Providers(Me(a.AccessToken)), (std::vector<std::string>{"bristle", "google.com", "password"}));
    EXPECT_EQ(Providers(Me(b.AccessToken)), (std::vector<std::string>{"bristle", "google.com"}));
}

TEST_P(AccountsTest, SensitiveActionsOnAnOldSessionAskToReauthenticate) {
    auto session = server.SignIn(TestServer::GoogleCredential(server.GoogleToken("dave")));
    auto other = server.Register(servertest::UniqueEmail("other"));
    // One second past five minutes. The access token itself is still accepted, so what is refused
    // is the age of the sign-in and not the token.
    server.Clock().AdvanceSeconds(301);

    std::string nonce = "nonce-for-dave";
    // Built once and sent twice, so the only difference between the refused link and the accepted
    // one is the access token.
    json appleLink = {{"credential", TestServer::AppleCredential(server.AppleToken("dave", nonce), nonce)}};
    auto stale = server.CallJson("POST", "/v1/accounts/link", appleLink, session.AccessToken);
    EXPECT_EQ(stale.Status, 403);
    EXPECT_EQ(stale.Body["error"]["code"], "requires-recent-login");
    EXPECT_THAT(stale.Body["error"]["message"].get<std::string>(), HasSubstr("reauthenticate"));
    // Deletion is held to the same rule. It must leave the account in place, because the steps
    // below still use it.
    auto staleDelete = server.Call("DELETE", "/v1/accounts/me", "", session.AccessToken);
    EXPECT_EQ(staleDelete.Body["error"]["code"], "requires-recent-login");

    // Another account's credential cannot refresh this sign-in.
    auto mismatch = server.CallJson(
        "POST", "/v1/accounts/reauthenticate",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("erin"))}}, session.AccessToken);
    // The credential is valid in itself but belongs to a different identity, so it must not renew
    // this session.
    EXPECT_EQ(mismatch.Status, 401);
    EXPECT_EQ(mismatch.Body["error"]["code"], "user-mismatch");

    auto fresh = server.CallJson(
        "POST", "/v1/accounts/reauthenticate",
        json{{"credential", TestServer::GoogleCredential(server.GoogleToken("dave"))}}, session.AccessToken);
    ASSERT_EQ(fresh.Status, 200);
    EXPECT_EQ(fresh.Body["uid"], session.Uid);
    // Uses the access token from the reauthentication reply. The recent sign-in time comes with
    // that new token, so a client has to switch to it.
    auto linked = server.CallJson("POST", "/v1/accounts/link", appleLink, fresh.Body["accessToken"]);
    EXPECT_EQ(linked.Status, 200) << linked.Body.dump();
    (void)other;
}

TEST_P(AccountsTest, UnlinkKeepsOneWayIn) {
    auto session = server.SignIn(TestServer::GoogleCredential(server.GoogleToken("frank")));
    std::string nonce = "frank-nonce";
    // Gives the account a second provider, without which the first unlink below would already be
    // refused as the last one.
    server.CallJson(
        "POST", "/v1/accounts/link",
        json{{"credential", TestServer::AppleCredential(server.AppleToken("frank", nonce), nonce)}},
        session.AccessToken);

    auto unlinked = server.CallJson("POST", "/v1/accounts/unlink", json{{"providerId", "google.com"}},
                                    session.AccessToken);
    ASSERT_EQ(unlinked.Status, 200);
    EXPECT_EQ(Providers(unlinked.Body["user"]), (std::vector<std::string>{"bristle", "apple.com"}));
    auto missing = server.CallJson("POST", "/v1/accounts/unlink", json{{"providerId", "google.com"}},
                                   session.AccessToken);
    // The second identical request is an error and not a silent success, so unlinking cannot
    // simply be repeated.
    EXPECT_EQ(missing.Body["error"]["code"], "no-such-provider");
    auto last = server.CallJson("POST", "/v1/accounts/unlink", json{{"providerId", "apple.com"}},
                                session.AccessToken);
    // The account still lists bristle beside apple.com, yet the unlink is refused. The bristle
    // entry therefore does not count as a way to sign in.
    EXPECT_EQ(last.Status, 400);
    EXPECT_EQ(last.Body["error"]["code"], "failed-precondition");

    // The unlinked Google identity is free again: it signs in to a new account.
    auto fresh = server.SignIn(TestServer::GoogleCredential(server.GoogleToken("frank")));
    EXPECT_NE(fresh.Uid, session.Uid);
}

TEST_P(AccountsTest, DeletingAnAccountForgetsItAndItsSave) {
    std::string email = servertest::UniqueEmail("gone");
    auto session = server.Register(email);
    std::string node = "/v1/tree/userSaves/" + session.Uid;
    // Writes something into the save first, so that the 404 after deletion means it was removed
    // and not that it never existed.
    ASSERT_EQ(server.Call("PUT", node + "/exitTime", "1", session.AccessToken).Status, 200);
    EXPECT_EQ(server.Call("DELETE", "/v1/accounts/me", "", session.AccessToken).Status, 204);

    // The clock has not moved, so the access token has not expired. The answer is 404 because the
    // account is gone, not 401 for a bad token.
    EXPECT_EQ(server.Call("GET", node, "", session.AccessToken).Status, 404);
    // Writes must fail as well, or a device still holding the token could bring the deleted save
    // back.
    EXPECT_EQ(server.Call("PUT", node + "/exitTime", "2", session.AccessToken).Status, 404);
    EXPECT_EQ(
        server.CallJson("POST", "/v1/accounts/token", json{{"refreshToken", session.RefreshToken}}).Status,
        401);
    auto signIn = server.CallJson(
        "POST", "/v1/accounts/signin",
        json{{"credential", {{"providerId", "password"}, {"email", email}, {"password", "secret-pass"}}}});
    EXPECT_EQ(signIn.Status, 401);
    // The address can be registered again, as a new account.
    EXPECT_NE(server.Register(email).Uid, session.Uid);
}

TEST_P(AccountsTest, IdTokensFailEachCheck) {
    std::string good = server.GoogleToken("gina");
    std::string forged = good;
    // The position lies just after the first dot, inside the payload. Header and signature stay as
    // they were, so the signature no longer matches the content.
    forged[forged.find('.') + 5] ^= 1; // one bit of the payload
    std::string nonce = "the-raw-nonce";
    struct Case {
        std::string name;
        json credential;
        std::string reason;
    };
    // Each credential is meant to trip one check, and the reason shows which one did. The other
    // issuer case gives an Apple token Google's audience, so the audience check cannot be what
    // refuses it. The expired token ends 120 seconds in the past, and the unhashed case puts the
    // raw nonce straight into the token.
    std::vector<Case> cases = {
        {"forged", TestServer::GoogleCredential(forged), "not signed by the issuer"},
        {"garbage", TestServer::GoogleCredential("not.a.token"), "malformed"},
        {"wrong audience",
         TestServer::GoogleCredential(server.GoogleToken("gina", {{"audience", "someone-else"}})),
         "another audience"},
        {"expired", TestServer::GoogleCredential(server.GoogleToken("gina", {{"expiresIn", -120}})),
         "expired"},
        {"other issuer",
         TestServer::GoogleCredential(server.AppleToken("gina", nonce, {{"audience", "bristle-dev-google"}})),
         "another issuer"},
        {"apple without raw nonce",
         {{"providerId", "apple.com"}, {"idToken", server.AppleToken("gina", nonce)}},
         "raw nonce"},
        {"apple wrong nonce", TestServer::AppleCredential(server.AppleToken("gina", nonce), "other-nonce"),
         "another nonce"},
        {"apple nonce not hashed",
         TestServer::AppleCredential(server.AppleToken("gina", nonce, {{"nonce", nonce}}), nonce),
         "another nonce"},
    };
    // An unsigned token that claims to need no signature.
    std::string payload = good.substr(good.find('.') + 1, good.rfind('.') - good.find('.') - 1);
    // Joins a header naming no algorithm to the genuine payload, which is the text between the
    // first and last dots. The closing dot leaves an empty signature but keeps the three-part
    // form, so the token reaches the algorithm check instead of failing as malformed.
    cases.push_back({"alg none",
                     TestServer::GoogleCredential(server::Crypto::Base64UrlEncode(R"({"alg":"none"})") + "." +
                                                  payload + "."),
                     "algorithm"});
    for (const auto& c : cases) {
        auto reply = server.CallJson("POST", "/v1/accounts/signin", json{{"credential", c.credential}});
        EXPECT_EQ(reply.Status, 401) << c.name;
        EXPECT_EQ(reply.Body["error"]["code"], "invalid-credential") << c.name;
        EXPECT_THAT(reply.Body["error"]["message"].get<std::string>(), HasSubstr(c.reason)) << c.name;
    }
    // The unchanged token still signs in, which shows that the refusals above come from the
    // alterations and not from the token they started from.
    EXPECT_EQ(server.SignIn(TestServer::GoogleCredential(good)).User["displayName"], "Gina");
}

// A store made before the previous refresh token was kept opens with its sessions working, the kept
// tokens rotating as new ones do.
TEST(AccountsStoreTest, AnOlderStoreKeepsItsSessions) {
    const std::string dir = servertest::TempDir("older-store");
    const std::string path = dir + "/bristle.db";
    {
        // Lives in its own block so that this backend is gone before the Store opens the same
        // file.
        server::SqliteBackend older(path, false);
        older.Write([](server::SqlSession& session) {
            // This table has no place for a previous token, so the Store has to bring it up to
            // date when it opens the file.
            session.Exec("CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, id TEXT NOT NULL, "
                         "uid TEXT NOT NULL, auth_time BIGINT NOT NULL, used_at BIGINT NOT NULL)");
            session.Exec("INSERT INTO sessions VALUES ('old', 's1', 'u1', 5, 5)");
        });
    }
    server::Store store(std::make_unique<server::SqliteBackend>(path, false));
    // The value is matched directly against token_hash, so plain strings can stand for tokens
    // here. "old" gives "new", then "old" again gives "again", which drops "new". Using "again"
    // makes it the previous token, and "old" is refused from then on.
    const auto rotated = store.RotateSession("old", "new", 10);
    ASSERT_TRUE(rotated);
    EXPECT_EQ(rotated->Uid, "u1");
    EXPECT_TRUE(store.RotateSession("old", "again", 11)) << "the answer with \"new\" may have been lost";
    EXPECT_FALSE(store.RotateSession("new", "x", 12));
    EXPECT_TRUE(store.RotateSession("again", "newest", 13));
    EXPECT_FALSE(store.RotateSession("old", "y", 14));
    // Closed by hand because the store object is still alive when the directory is removed, and an
    // open database file can block its deletion on some platforms.
    store.Backend().Close();
    servertest::RemoveTree(dir);
}

// Only the fixture's tests are repeated per backend. The older store test is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Sqlite, AccountsTest, ::testing::Values(Backend::Sqlite), servertest::BackendName);
INSTANTIATE_TEST_SUITE_P(Postgres, AccountsTest, ::testing::Values(Backend::Postgres),
                         servertest::BackendName);

} // namespace
