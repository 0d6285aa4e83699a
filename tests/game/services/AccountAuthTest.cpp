#include "CloudRig.h"
#include "engine/core/Log.h"
#include "game/services/AppleAuth.h"
#include "game/services/KeyGenerator.h"

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int succeeded = 0;
    std::vector<std::string> errors;
    AccountAuth::Callback Done() {
        return [this] { ++succeeded; };
    }
    AccountAuth::ErrorCallback Failed() {
        return [this](const std::string& error) { errors.push_back(error); };
    }
    bool Finished() const { return succeeded > 0 || !errors.empty(); }
};

struct Events {
    int signIns = 0;
    int links = 0;
    int signOuts = 0;
    explicit Events(AccountAuth& auth) {
        auth.OnSignIn.Subscribe([this] { ++signIns; });
        auth.OnLink.Subscribe([this] { ++links; });
        auth.OnSignOut.Subscribe([this] { ++signOuts; });
    }
};

TEST(KeyGeneratorTest, UniqueKeysAndTheNonceOfNothing) {
    const std::string key = KeyGenerator::GetUniqueKey(32);
    ASSERT_EQ(key.size(), 32u);
    for (const char c : key) {
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
    }
    EXPECT_NE(key, KeyGenerator::GetUniqueKey(32));
    EXPECT_EQ(KeyGenerator::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Signing in with Google through the browser makes the account; Apple afterwards joins the same
// account and is a link, not a second sign-in.
TEST(AccountAuthTest, GoogleSignsInAndAppleThenLinksToTheSameAccount) {
    CloudRig rig;
    Events events(rig.Auth());
    Outcome google;
    rig.Auth().SignInGoogle(google.Done(), google.Failed());
    rig.RunUntil([&] { return google.Finished(); });
    ASSERT_EQ(google.succeeded, 1) << (google.errors.empty() ? "" : google.errors[0]);
    ASSERT_EQ(rig.opened.size(), 1u);
    const std::map<std::string, std::string> query = QueryOf(rig.opened[0]);
    EXPECT_EQ(query.at("code_challenge_method"), "S256");
    EXPECT_EQ(query.at("redirect_uri").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(events.signIns, 1);
    EXPECT_TRUE(rig.Auth().GoogleLinked());
    const std::string uid = rig.Auth().CurrentUser()->userId;

    Outcome apple;
    rig.Auth().SignInApple(apple.Done(), apple.Failed());
    rig.RunUntil([&] { return apple.Finished(); });
    ASSERT_EQ(apple.succeeded, 1) << (apple.errors.empty() ? "" : apple.errors[0]);
    EXPECT_EQ(events.links, 1);
    EXPECT_EQ(events.signIns, 1);
    EXPECT_EQ(rig.Auth().CurrentUser()->userId, uid);
    EXPECT_TRUE(rig.Auth().AppleLinked());
    EXPECT_EQ(AuthProviders::AppleAuth::nonce,
              KeyGenerator::GenerateSHA256NonceFromRawNonce(AuthProviders::AppleAuth::rawNonce));
    EXPECT_EQ(AuthProviders::AppleAuth::Email(), "alice@example.test");
    EXPECT_TRUE(rig.Auth().MultipleLinks());

    // The same account on a device without Apple sign-in: switching Google off must sign out there.
    AuthProviders::AppleAuth::Use(nullptr);
    EXPECT_TRUE(rig.Auth().MultipleLinks());
    EXPECT_FALSE(rig.Auth().MultipleLinksPlatform());
}

// Linking is a sensitive change: with an old sign-in the service asks for a fresh one, which the linked
// Google account gives without a page, and the link then goes through.
TEST(AccountAuthTest, ALinkThatNeedsARecentSignInReauthenticatesWithGoogleFirst) {
    CloudRig rig(true, {"--recent-auth", "2"});
    Events events(rig.Auth());
    Outcome google;
    rig.Auth().SignInGoogle(google.Done(), google.Failed());
    rig.RunUntil([&] { return google.Finished(); });
    ASSERT_EQ(google.succeeded, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    rig.opened.clear();

    Outcome apple;
    rig.Auth().SignInApple(apple.Done(), apple.Failed());
    rig.RunUntil([&] { return apple.Finished(); });
    ASSERT_EQ(apple.succeeded, 1) << (apple.errors.empty() ? "" : apple.errors[0]);
    EXPECT_EQ(events.links, 1);
    EXPECT_TRUE(rig.Auth().AppleLinked());
    // Apple's page, then Google's quiet one for the fresh sign-in.
    ASSERT_EQ(rig.opened.size(), 2u);
    EXPECT_EQ(QueryOf(rig.opened[1]).at("prompt"), "none");
}

TEST(AccountAuthTest, ACancelledGoogleDialogSaysCanceledAndRaisesNothing) {
    CloudRig rig;
    Events events(rig.Auth());
    rig.player = CloudRig::Player::Cancels;
    Outcome google;
    rig.Auth().SignInGoogle(google.Done(), google.Failed());
    rig.RunUntil([&] { return google.Finished(); });
    EXPECT_EQ(google.errors, std::vector<std::string>{"Canceled"});
    EXPECT_EQ(google.succeeded, 0);
    EXPECT_EQ(events.signIns + events.links, 0);
    EXPECT_FALSE(rig.Auth().SignedIn());
}

TEST(AccountAuthTest, UnlinkingWhileSignedOutCallsNeitherCallback) {
    CloudRig rig;
    Outcome unlink;
    rig.Auth().UnlinkProvider(AccountAuth::GoogleProviderId, unlink.Done(), unlink.Failed());
    rig.harness.RunFor(0.5);
    EXPECT_FALSE(unlink.Finished());
}

// The debug panel's e-mail accounts: registering signs in; a second device signs in with the password;
// a wrong one is refused with the short text. Unlinking the last way in is refused too.
TEST(AccountAuthTest, EmailAccountsRegisterSignInAndRefuseAWrongPassword) {
    CloudRig rig;
    Events events(rig.Auth());
    Outcome registered;
    rig.Auth().RegisterEmail("mail@example.test", "secret-pass", registered.Done(), registered.Failed());
    rig.RunUntil([&] { return registered.Finished(); });
    ASSERT_EQ(registered.succeeded, 1);
    EXPECT_EQ(events.signIns, 1);
    EXPECT_TRUE(rig.Auth().EmailLinked());

    Outcome lastWayIn;
    rig.Auth().UnlinkEmail(lastWayIn.Done(), lastWayIn.Failed());
    rig.RunUntil([&] { return lastWayIn.Finished(); });
    EXPECT_EQ(lastWayIn.errors, std::vector<std::string>{"Unexpected error"});

    rig.Auth().SignOut();
    EXPECT_EQ(events.signOuts, 1);
    EXPECT_FALSE(rig.Auth().SignedIn());

    Outcome wrong;
    rig.Auth().SignInEmail("mail@example.test", "not-the-password", wrong.Done(), wrong.Failed());
    rig.RunUntil([&] { return wrong.Finished(); });
    EXPECT_EQ(wrong.errors, std::vector<std::string>{"Unexpected error"});
    Outcome right;
    rig.Auth().SignInEmail("mail@example.test", "secret-pass", right.Done(), right.Failed());
    rig.RunUntil([&] { return right.Finished(); });
    EXPECT_EQ(right.succeeded, 1);
    EXPECT_EQ(events.signIns, 2);
}

// An identity that already has an account of its own cannot be linked to another; the profile
// screen hears the service's "associated" text so it can say so.
TEST(AccountAuthTest, LinkingAnIdentityOfAnotherAccountReportsItAsAssociated) {
    CloudRig rig;
    rig.identity = "bob";
    Outcome first;
    rig.Auth().SignInGoogle(first.Done(), first.Failed());
    rig.RunUntil([&] { return first.Finished(); });
    ASSERT_EQ(first.succeeded, 1);
    rig.Auth().SignOut();

    Outcome registered;
    rig.Auth().RegisterEmail("other@example.test", "secret-pass", registered.Done(), registered.Failed());
    rig.RunUntil([&] { return registered.Finished(); });
    ASSERT_EQ(registered.succeeded, 1);
    Outcome link;
    rig.Auth().SignInGoogle(link.Done(), link.Failed());
    rig.RunUntil([&] { return link.Finished(); });
    ASSERT_EQ(link.errors.size(), 1u);
    EXPECT_NE(link.errors[0].find("associated"), std::string::npos) << link.errors[0];
    EXPECT_FALSE(rig.Auth().GoogleLinked());
}

} // namespace
