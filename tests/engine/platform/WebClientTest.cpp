/*
 * Tests the web client against local HTTP services that the tests start themselves. Send passes a
 * request to a worker, and the result shows on the request only once Pump takes it over on the
 * calling thread; being offline and Shutdown are the exceptions and end a request directly.
 * PumpUntilDone stands in for the game loop. Timing here is real time, unlike in tests that step a
 * game clock, so the delays and timeouts are truly waited for.
 */
#include "engine/platform/web/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PromoService.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

class WebClientTest : public ::testing::Test {
  protected:
    ~WebClientTest() override {
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Pumps as a frame would until the request is done or `seconds` of real time pass.
    bool PumpUntilDone(WebClient& client, const WebRequest& request, double seconds = 5.0) {
        // Adding a duration in double turns this into a time point with fractional ticks, so
        // fractions of a second are kept.
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!request.isDone() && Clock::now() < end) {
            client.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request.isDone();
    }

    std::shared_ptr<WebRequest> PostList(const promo::PromoService& service, const std::string& appId) {
        return WebRequest::Post(service.address() + promo::PromoService::kListPath, {{"appId", appId}});
    }
};

TEST_F(WebClientTest, PostsTheFormAndHandsTheTextBackOnlyWhenPumped) {
    promo::PromoService service({});
    ASSERT_TRUE(service.Start());
    WebClient client;
    // Unescaped, the "&x=1" would start a second form field and the service would read a shorter
    // appId. The space and the non-ASCII letter have to survive the round trip as well.
    const std::string appId = "com.zandrel.game&x=1 ü";
    auto request = PostList(service, appId);
    client.Send(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The answer has long arrived on the worker, but the game thread has not taken it yet.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(PumpUntilDone(client, *request));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_NE(request->body().find("\"List\":["), std::string::npos);
    const auto seen = service.requests();
    // Exactly one request: the client did not send the form twice.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(promo::FormField(seen[0].body, "appId"), appId);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(WebClientTest, GetsBytesUnchanged) {
    promo::PromoService service({});
    ASSERT_TRUE(service.Start());
    WebClient client;
    auto request = WebRequest::Get(service.address() + "/Icons/Tidewatch.png");
    client.Send(request);
    ASSERT_TRUE(PumpUntilDone(client, *request));
    ASSERT_TRUE(request->succeeded()) << request->error();
    ASSERT_GT(request->body().size(), 100u);
    // The PNG signature contains a CR LF pair and a 0x1A byte, which any treatment of the body as
    // text could alter.
    EXPECT_EQ(request->body().substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(WebClientTest, FailuresAreReportedNeverSucceed) {
    promo::PromoOptions slow;
    slow.delaySeconds = 3.0;
    promo::PromoService slowService(slow);
    ASSERT_TRUE(slowService.Start());
    promo::PromoOptions huge;
    // One byte over the limit, the smallest body that must be refused.
    huge.listBody = std::string(WebClient::kMaxBodyBytes + 1, 'x');
    promo::PromoService hugeService(huge);
    ASSERT_TRUE(hugeService.Start());
    promo::PromoService closed({});
    ASSERT_TRUE(closed.Start());
    // Taken while the service runs; after Stop() it is a well-formed address where nothing
    // answers.
    const std::string closedAddress = closed.address();
    closed.Stop();
    promo::PromoService service({});
    ASSERT_TRUE(service.Start());

    struct Case {
        const char* what;
        std::shared_ptr<WebRequest> request;
        WebResult expected;
        long code;
    };
    // The code is 0 where no HTTP answer came. The oversized answer still has 200, because its
    // status was received before the body grew too large.
    std::vector<Case> cases{
        {"missing page", WebRequest::Get(service.address() + "/Icons/Nothing.png"), WebResult::ProtocolError,
         404},
        {"nobody listening", WebRequest::Get(closedAddress + "/Icons/Tidewatch.png"),
         WebResult::ConnectionError, 0},
        {"too slow", PostList(slowService, "com.zandrel.game"), WebResult::ConnectionError, 0},
        {"answer too large", PostList(hugeService, "com.zandrel.game"), WebResult::TooLarge, 200},
        {"not an address", WebRequest::Get("not an address"), WebResult::ConnectionError, 0},
        {"not the web", WebRequest::Get("file:///etc/hostname"), WebResult::ConnectionError, 0},
    };
    // The slow service would answer in full after 3 s: only the timeout makes it a failure.
    cases[2].request->timeoutSeconds = 0.4f;
    WebClient client;
    // Everything is sent before anything is waited for, so the requests overlap, and pumping for
    // one can finish others too.
    for (const Case& c : cases)
        client.Send(c.request);
    for (const Case& c : cases) {
        ASSERT_TRUE(PumpUntilDone(client, *c.request)) << c.what;
        EXPECT_EQ(c.request->result(), c.expected) << c.what;
        EXPECT_EQ(c.request->responseCode(), c.code) << c.what;
        EXPECT_FALSE(c.request->error().empty()) << c.what;
        if (c.expected == WebResult::ConnectionError) {
            EXPECT_TRUE(c.request->body().empty()) << c.what;
        }
    }
}

TEST_F(WebClientTest, SendsNothingWhileTheDeviceIsOffline) {
    promo::PromoService service({});
    ASSERT_TRUE(service.Start());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    WebClient client;
    auto request = PostList(service, "com.zandrel.game");
    client.Send(request);
    // Done inside Send, with no Pump in between.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    // Gives a request sent by mistake time to reach the service before its list is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(WebClientTest, PumpNeverWaitsForTheNetworkAndReleasedOrAbortedRequestsEndCleanly) {
    promo::PromoOptions slow;
    slow.delaySeconds = 2.0;
    promo::PromoService service(slow);
    ASSERT_TRUE(service.Start());
    WebClient client;
    auto kept = PostList(service, "kept");
    auto dropped = PostList(service, "dropped");
    client.Send(kept);
    client.Send(dropped);
    // Only the test's own handle goes; the client must still be able to finish the request without
    // it.
    dropped.reset();
    // A pump that waited for the 2-second answer would come back with the request done.
    for (int frame = 0; frame < 20; ++frame)
        client.Pump();
    EXPECT_FALSE(kept->isDone());
    // Ends open requests at once, without a Pump and well before the 2 s answer, and the dropped
    // one no longer counts as pending.
    client.Shutdown();
    ASSERT_TRUE(kept->isDone());
    EXPECT_EQ(kept->result(), WebResult::ConnectionError);
    EXPECT_EQ(kept->error(), "aborted");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(WebRequestTest, EscapesEverythingButUnreservedCharacters) {
    // Escaping works byte by byte: "ü" is C3 BC in UTF-8 and becomes two escapes. A space turns
    // into %20 and not into a plus sign.
    const std::pair<const char*, const char*> cases[] = {
        {"com.velmor.quintap", "com.velmor.quintap"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
        {"x\"><script>", "x%22%3E%3Cscript%3E"},
        {"ü", "%C3%BC"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(WebRequest::EscapeURL(text), escaped) << text;
}

}  // namespace
}  // namespace engine
