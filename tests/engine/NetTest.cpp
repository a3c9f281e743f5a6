/*
 * Runs HTTP requests against a server on the loopback interface and polls each until it is done,
 * then looks at its status, error and body. Answers, time-outs, refused connections, unsupported
 * addresses and requests dropped in mid-flight are covered. The link opener is checked through the
 * list of addresses it records and through a replaceable backend; both are static state, so its
 * test resets them at the start and at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlOpener.h"
#include "support/LoopbackServer.h"

namespace {

using engine::HttpRequest;
using engine::UrlOpener;

// Polls as a routine would, one "frame" at a time, with a generous bound.
void WaitUntilDone(const HttpRequest& request) {
    // At most 1000 waits of 10 ms, about 10 s, well beyond the time-outs of up to 3 s that the
    // waiting tests use.
    for (int frame = 0; frame < 1000 && !request.isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(request.isDone());
}

// Builds a complete response; Content-Length is taken from the body, so a client can tell where it
// ends.
std::string Reply(const std::string& statusLine, const std::string& body) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpRequestTest, AnswersAreSuccessOnlyBelowStatus400) {
    const struct {
        std::string statusLine;
        long status;
        bool succeeded;
    } cases[] = {{"200 OK", 200, true}, {"204 No Content", 204, true},
                 {"404 Not Found", 404, false}, {"503 Service Unavailable", 503, false}};
    for (const auto& c : cases) {
        // Declared before the request, so the server is still there when the request is destroyed.
        test::LoopbackServer server(Reply(c.statusLine, "Success"));
        const auto request = HttpRequest::Get(server.url(), 3.0f);
        WaitUntilDone(*request);
        EXPECT_EQ(request->status(), c.status) << c.statusLine;
        EXPECT_EQ(request->succeeded(), c.succeeded) << c.statusLine;
    }
}

TEST(HttpRequestTest, ASilentServerTimesOutAndARefusedOneFails) {
    test::LoopbackServer silent("");
    const auto timedOut = HttpRequest::Get(silent.url(), 0.3f);
    WaitUntilDone(*timedOut);
    EXPECT_FALSE(timedOut->succeeded());
    // No status line ever arrived, so the status stays 0 and the reason is found in error().
    EXPECT_EQ(timedOut->status(), 0);
    EXPECT_FALSE(timedOut->error().empty());

    // Port 9 (discard) has no listener here: the connection is refused at once.
    const auto refused = HttpRequest::Get("http://127.0.0.1:9/", 3.0f);
    WaitUntilDone(*refused);
    EXPECT_FALSE(refused->succeeded());
    EXPECT_FALSE(refused->error().empty());
}

TEST(HttpRequestTest, OnlyWebAddressesAreFetchedAndADroppedRequestStops) {
    const auto local = HttpRequest::Get("file:///etc/passwd", 3.0f);
    WaitUntilDone(*local);
    EXPECT_FALSE(local->succeeded());
    // The empty body shows that nothing of the local file was read, beyond the request merely
    // being marked as failed.
    EXPECT_TRUE(local->body().empty());

    test::LoopbackServer silent("");
    // The time-out is far longer than the test, so it cannot be what ends the request.
    auto dropped = HttpRequest::Get(silent.url(), 30.0f);
    // Connected and waiting on a server that never answers, as when the game quits.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto before = std::chrono::steady_clock::now();
    dropped.reset();
    // Neither the 30 s time-out nor a progress tick of a second: quitting never waits on it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300));
}

TEST(UrlOpenerTest, RecordsWebStoreAndMailLinksAndRefusesTheRest) {
    UrlOpener::Reset();
    engine::LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://example.org/privacy"));
    EXPECT_TRUE(UrlOpener::Open("market://details?id=game"));
    EXPECT_TRUE(UrlOpener::Open("mailto:feedback@example.org"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_FALSE(UrlOpener::Open(""));
    EXPECT_EQ(UrlOpener::recorded(),
              (std::vector<std::string>{"https://example.org/privacy", "market://details?id=game",
                                        "mailto:feedback@example.org"}));
    EXPECT_EQ(log.lines().size(), 3u);

    std::string handedOn;
    // The backend holds a reference to the local `handedOn`, so the Reset below has to come before
    // that string goes out of scope.
    UrlOpener::SetBackend([&](const std::string& url) {
        handedOn = url;
        return true;
    });
    // The scheme is matched whatever its case, and the address is handed on unchanged.
    EXPECT_TRUE(UrlOpener::Open("HTTPS://EXAMPLE.ORG"));
    EXPECT_EQ(handedOn, "HTTPS://EXAMPLE.ORG");
    UrlOpener::Reset();
}

}  // namespace
