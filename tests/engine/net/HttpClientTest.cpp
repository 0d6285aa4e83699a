/*
 * Sends requests through the HTTP client to a real server on a loopback port. A small coroutine
 * awaits each answer and sets a flag, while the test runs frames until that flag is set, because
 * the awaiting code resumes on the main thread during a frame. Checked are the contents of an
 * answer, error statuses, failed connections, retries and URL escaping.
 */
#include "engine/net/HttpClient.h"

#include "engine/testing/Harness.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

namespace {

// A real server on a loopback port for the length of a test.
class LocalServer {
public:
    // The port is bound before the thread starts, so Url() is valid once the constructor returns.
    LocalServer() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Bound and listening already: a request sent before the loop starts waits for it.
    }
    ~LocalServer() {
        // The stop has to come before the join, since the thread stays in the listening loop until
        // then.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// The request is taken by value because the coroutine outlives the call that starts it. The
// pointers refer to the caller's variables, which must live until done is set; it is set last, so
// a caller that sees it finds the answer complete.
engine::async::Task<> Fetch(HttpClient& client, HttpRequest request, HttpResponse* out, bool* done,
                            std::thread::id* resumedOn = nullptr) {
    *out = co_await client.Send(std::move(request));
    if (resumedOn != nullptr) {
        *resumedOn = std::this_thread::get_id();
    }
    *done = true;
}

// Members are destroyed in reverse order, so the client goes first, then the server, and the
// harness last.
class HttpClientTest : public ::testing::Test {
protected:
    // Runs frames until the answer is in; false after about five seconds of real time.
    bool Exchange(HttpRequest request, HttpResponse& response) {
        bool done = false;
        // Forget lets the coroutine run on its own; the flag is the only sign that it has
        // finished.
        Fetch(client, std::move(request), &response, &done).Forget();
        for (int i = 0; i < 5000 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            harness.RunFrames(1);
        }
        return done;
    }

    engine::testing::Harness harness;
    LocalServer local;
    HttpClient client;
};

TEST_F(HttpClientTest, AnswersComeBackOnTheMainThreadWithStatusBodyAndHeaders) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id resumedOn;
    local.server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Tree-Version", "7");
        response.set_content(request.get_header_value("Authorization") + "|" + request.body, "text/plain");
    });
    HttpResponse response;
    bool done = false;
    HttpRequest echo = HttpRequest::Make("POST", local.Url("/echo"), "{\"a\":1}");
    echo.headers = {{"Authorization", "Bearer t"}};
    Fetch(client, echo, &response, &done, &resumedOn).Forget();
    // The request counts as pending at once, before any frame has run.
    EXPECT_EQ(client.Pending(), 1);
    for (int i = 0; i < 5000 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.RunFrames(1);
    }
    ASSERT_TRUE(done);
    // The network work may happen elsewhere, but the code after co_await has to be back on the
    // thread that runs the frames.
    EXPECT_EQ(resumedOn, main);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "Bearer t|{\"a\":1}");
    // The server sent X-Tree-Version; header names are looked up without regard to case.
    EXPECT_EQ(response.Header("x-tree-version"), "7");
    EXPECT_EQ(client.Pending(), 0);
}

TEST_F(HttpClientTest, ErrorsAreAnswersAndANoConnectionSaysWhy) {
    local.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("{\"error\":{}}", "application/json");
    });
    HttpResponse response;
    ASSERT_TRUE(Exchange(HttpRequest::Make("GET", local.Url("/missing")), response));
    // An error status is an ordinary answer: the await does not throw, and Ok() tells success from
    // failure.
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.Ok());

    // Nothing is expected to listen on port 1, so the connection fails. That too is an answer,
    // with status 0 and the reason in error.
    HttpRequest refused = HttpRequest::Make("GET", "http://127.0.0.1:1/nothing");
    refused.timeoutSeconds = 2.0;
    ASSERT_TRUE(Exchange(refused, response));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, ServerFailuresAreTriedAgainUpToTheRetries) {
    std::atomic<int> calls{0};
    local.server.Get("/flaky", [&](const httplib::Request&, httplib::Response& response) {
        // Calls 1 and 2 answer 503 and call 3 answers 200. The counter is atomic because the
        // handler runs on a server thread.
        response.status = ++calls < 3 ? 503 : 200;
        response.set_content("ok", "text/plain");
    });
    HttpRequest request = HttpRequest::Make("GET", local.Url("/flaky"));
    // Three retries would allow four attempts, but the client stops at the first success, so three
    // calls are made.
    request.retries = 3;
    HttpResponse response;
    ASSERT_TRUE(Exchange(request, response));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(calls.load(), 3);

    calls = -10; // fails for good
    // One retry means two attempts, taking the counter from -10 to -8. Both are below 3 and answer
    // 503, and the last answer is what the caller gets.
    request.retries = 1;
    ASSERT_TRUE(Exchange(request, response));
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(calls.load(), -8);
}

TEST(HttpClientEscape, EncodesEverythingButTheUnreservedCharacters) {
    // Escaping works on UTF-8 bytes, so é becomes two escapes, %C3%A9. The slash and the percent
    // sign are escaped as well, while the dots stay.
    EXPECT_EQ(HttpClient::Escape("a b/c%d..é"), "a%20b%2Fc%25d..%C3%A9");
}

} // namespace
