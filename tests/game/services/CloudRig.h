/*
 * Drives sign-in from the test thread while the server and the browser request run beside it. A
 * dialog hands its address to Browse, which records it and sends the request from a thread of its
 * own, and RunUntil runs frames until the answer has reached the account code. Tests choose the
 * outcome through player and identity, which are read when a page is opened and so must be set
 * before the sign-in starts.
 */
#pragma once
// The account services over a real bristle-server with its development issuer, on a loopback port:
// the cloud services manager as start-up makes it, a profile folder of its own, and a headless
// browser that plays the provider's sign-in page.

#include "engine/core/GameObject.h"
#include "engine/net/AuthClient.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TreeDatabase.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/testing/Harness.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/OidcSignInDialog.h"
#include "support/ServerProcess.h"
#include "support/TestProcess.h"

#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <memory>
#include <string>
#include <thread>

// The query of an address as name to value.
inline std::map<std::string, std::string> QueryOf(const std::string& url) {
    std::map<std::string, std::string> values;
    const size_t question = url.find('?');
    if (question == std::string::npos) {
        return values;
    }
    httplib::Params params;
    httplib::detail::parse_query_text(url.substr(question + 1), params);
    for (const auto& [name, value] : params) {
        // For a repeated name the last value wins.
        values[name] = value;
    }
    return values;
}

class CloudRig {
public:
    // What the player does on the provider's page.
    enum class Player { SignsIn, Cancels };

    // The order counts: the server gets its arguments before it starts, the profile override is in
    // place before the manager exists, and settings and dialogs are set before Init runs.
    explicit CloudRig(bool appleOnThisDevice = true, std::vector<std::string> serverArguments = {})
        : server("cloud-rig"), profile(servertest::TempDir("cloud-rig-profile")) {
        server.arguments = std::move(serverArguments);
        server.Start();
        engine::platform::ProfileDirectory::Override(profile);
        engine::core::GameObject& object = engine::core::GameObject::Create("CloudServices");
        cloud = &object.AddComponent<CloudServicesManager>();
        CloudSettings settings;
        settings.databaseUrl = server.Url();
        settings.signIn.googleIssuer = server.Url() + "/dev/issuer/google";
        settings.signIn.googleClientId = "bristle-dev-google";
        settings.signIn.appleIssuer = server.Url() + "/dev/issuer/apple";
        settings.signIn.appleClientId = appleOnThisDevice ? "bristle-dev-apple" : "";
        cloud->UseSettings(settings);
        google = Dialog(settings.signIn.googleIssuer, "bristle-dev-google");
        apple = Dialog(settings.signIn.appleIssuer, settings.signIn.appleClientId);
        cloud->UseDialogs(google, apple);
        Await(cloud->Init());
    }
    ~CloudRig() {
        engine::core::GameObject::Destroy(&cloud->GetGameObject());
        // Runs a frame after the destroy call while the profile folder and the server are still
        // there for whatever the manager does on its way out.
        harness.RunFrames(1);
        engine::platform::ProfileDirectory::ClearOverride();
        servertest::RemoveTree(profile);
    }
    // The dialogs' callbacks hold this rig's address, so a copy would share dialogs that still
    // call the original.
    CloudRig(const CloudRig&) = delete;
    CloudRig& operator=(const CloudRig&) = delete;

    std::shared_ptr<OidcSignInDialog> Dialog(const std::string& issuer, const std::string& clientId) {
        return std::make_shared<OidcSignInDialog>(engine::net::OidcProvider{issuer, clientId, {}},
                                                  [this](const std::string& url) { return Browse(url); });
    }

    // The provider's page: the development issuer signs `identity` in and sends the browser back.
    bool Browse(const std::string& url) {
        opened.push_back(url);
        const std::map<std::string, std::string> query = QueryOf(url);
        std::string target;
        if (player == Player::Cancels) {
            // Cancelling skips the provider and goes straight to the redirect address. The
            // request's state is sent back with the error, as OAuth uses it to match an answer to
            // its request.
            target = query.at("redirect_uri") + "?error=access_denied&state=" + query.at("state");
        } else {
            target = url + "&login_hint=" + identity;
        }
        // The request blocks until its redirects are followed, so on the test thread it would hold
        // up the frames. The thread owns a copy of the address and touches no member, so it may
        // outlive the rig.
        std::thread([target] {
            // Skips the two slashes after the scheme, so the slash found is where the path begins;
            // the client takes what stands before it and Get the rest, query included.
            const size_t slash = target.find('/', target.find("//") + 2);
            httplib::Client client(target.substr(0, slash));
            client.set_follow_location(true);
            client.Get(target.substr(slash));
        }).detach();
        return true;
    }

    // Returns quietly when the real-time limit passes, so callers must check the result
    // themselves. A condition that already holds runs no frame.
    void RunUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            harness.RunFrames(1);
        }
    }
    template <class T> T Await(engine::async::Task<T> task) {
        RunUntil([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted()) << "still waiting";
        return task.Result();
    }

    AccountAuth& Auth() { return *cloud->Auth(); }
    // The account's access token as the device holds it.
    std::string Token() { return Await(cloud->Client()->AccessToken(Auth().CurrentUser()->userId)); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::Harness harness;
    servertest::ServerProcess server;
    std::string profile;
    // Not owned here: the component lives on the game object that the destructor destroys.
    CloudServicesManager* cloud = nullptr;
    std::shared_ptr<OidcSignInDialog> google;
    std::shared_ptr<OidcSignInDialog> apple;
    Player player = Player::SignsIn;
    std::string identity = "alice";
    // Every address passed to Browse, in order, cancelled ones included; tests may clear it to
    // look at later pages alone.
    std::vector<std::string> opened;
};
