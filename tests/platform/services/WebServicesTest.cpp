/*
 * These tests drive a curl web client against a small HTTP server on the loopback address, ask a
 * browser launcher which addresses it would open, and read back the file an analytics sink writes
 * as one JSON object per line. Web requests are started first and then polled until their answer
 * is there, since a worker thread fills them in. The analytics tests send, hold, drop or switch
 * off events and then compare the counters with the lines in a file of their own temporary folder.
 */
#include "platform/services/CurlWebClient.h"
#include "platform/services/EventFileAnalytics.h"
#include "platform/services/SystemWebBrowser.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace ps::test {
namespace {

// Waits for the worker thread's answer (bounded, so a broken client fails instead of hanging).
bool AnswerArrives(const WebRequestPtr& request) {
    // The steady clock keeps the bound at twenty seconds even if the system time is changed
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request->Done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Asked once more after the loop, so an answer that came just at the deadline still counts.
    return request->Done();
}

// Serves three fixed routes from a thread of its own. The constructor returns once the server is
// running and the destructor waits for the thread, so requests may start as soon as the object
// exists and the port is closed once it is gone.
class LoopbackServer {
  public:
    LoopbackServer() {
        server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":"success","countryCode":"FR"})", "application/json");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // 65536 bytes, four times the 16384 the client below accepts.
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        // Binding before the thread starts makes the port known to Url() at once; a free port
        // picked by the system keeps parallel test runs apart.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield(); // listens as soon as the thread runs
    }
    ~LoopbackServer() {
        // The order matters: listen_after_bind() returns only after stop(), so joining first would
        // wait for ever, and destroying an unjoined thread ends the process.
        server.stop();
        thread.join();
    }
    // The path brings its own leading slash; with no path the result ends in the port number,
    // which the closed port test relies on.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

  private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST(CurlWebClientTest, AnswersErrorsAndRefusalsArriveOnTheRequest) {
    LoopbackServer server;
    CurlWebClient::Options options;
    options.maxBodyBytes = 16 * 1024;
    CurlWebClient client(options);

    // All three are under way before the first is waited for, so each answer has to land on its
    // own request.
    WebRequestPtr ok = client.Get(server.Url("/json"));
    WebRequestPtr missing = client.Get(server.Url("/missing"));
    WebRequestPtr huge = client.Get(server.Url("/huge"));
    ASSERT_TRUE(AnswerArrives(ok));
    EXPECT_TRUE(ok->Response().Succeeded());
    EXPECT_EQ(ok->Response().body, R"({"status":"success","countryCode":"FR"})");

    ASSERT_TRUE(AnswerArrives(missing));
    // A 404 is an answer from the server, so it is no network error, though the status still
    // appears as error text.
    EXPECT_FALSE(missing->Response().networkError);
    EXPECT_EQ(missing->Response().status, 404);
    EXPECT_EQ(missing->Response().error, "HTTP/1.1 404");

    ASSERT_TRUE(AnswerArrives(huge));
    // A body over the limit is reported as a network error, unlike the 404, and the text says why.
    EXPECT_TRUE(huge->Response().networkError);
    EXPECT_NE(huge->Response().error.find("larger than"), std::string::npos);

    // Plain http leaves this machine never; nothing is sent, the refusal is immediate.
    for (const char* refused :
         {"http://example.org/json", "ftp://127.0.0.1/x", "file:///etc/passwd", "nonsense"}) {
        WebRequestPtr r = client.Get(refused);
        // Done() is asserted without AnswerArrives(): a refused address must be settled by the
        // time Get() returns.
        ASSERT_TRUE(r->Done()) << refused;
        EXPECT_TRUE(r->Response().networkError);
        EXPECT_FALSE(r->Response().error.empty());
    }
    EXPECT_EQ(CurlWebClient::RefusalOf("https://geo.example/json"), "");
}

TEST(CurlWebClientTest, AClosedPortIsANetworkError) {
    int port = 0;
    {
        LoopbackServer closed; // a port that was just free, now closed again
        port = std::stoi(closed.Url("").substr(std::string("http://127.0.0.1:").size()));
    }
    CurlWebClient client;
    WebRequestPtr r = client.Get("http://127.0.0.1:" + std::to_string(port) + "/json");
    ASSERT_TRUE(AnswerArrives(r));
    EXPECT_TRUE(r->Response().networkError);
    EXPECT_FALSE(r->Response().Succeeded());
}

TEST(SystemWebBrowserTest, OnlyWebAddressesAreHandedToTheBrowser) {
    // The scheme is compared without regard to case and needs something after it; text starting
    // with dashes could be taken for an option by a command.
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://pairsiege.test/privacy", true},
        {"HTTP://pairsiege.test/privacy", true},
        {"file:///etc/passwd", false},
        {"https://pairsiege.test/a b", false}, // no blanks: one argument, one address
        {"--help", false},
        {"https://", false},
    };
    SystemWebBrowser browser(false); // no browser is started in a test
    for (const Case& c : cases)
        EXPECT_EQ(browser.Open(c.url), c.opened) << c.url;
}

TEST(EventFileAnalyticsTest, EventsSentAreAppendedAsJsonLinesAndDroppedWhileSendingIsOff) {
    TempFolder folder;
    const auto file = folder.Path() / EventFileAnalytics::FileName;
    {
        EventFileAnalytics analytics(file);
        analytics.Initialize();
        analytics.DesignEvent("Win_Game:Meduim");
        // Events sent while submission is off are lost, not kept for later: switching it on again
        // does not bring "dropped" back.
        analytics.SetEventSubmission(false);
        analytics.DesignEvent("dropped");
        analytics.SetEventSubmission(true);
        analytics.ProgressionEvent(ProgressionStatus::Fail, "Loose_Game");
        EXPECT_EQ(analytics.SentCount(), 2);
    }
    // A second object on the same file must append after the two lines already there.
    EventFileAnalytics(file).AdEvent(AdAction::Show, AdType::Interstitial, "house", "inter-1");

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Whole lines can be compared because the keys come in alphabetical order.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"id":"Win_Game:Meduim","kind":"design"})",
            R"({"id":"Loose_Game","kind":"progression","status":"Fail"})",
            R"({"action":"Show","adType":"Interstitial","kind":"ad","network":"house","unit":"inter-1"})"}));
}

// Events held for the consent answer are neither written nor traced while they wait; then they
// go out in their order, or are forgotten, and a long wait keeps only the first few hundred.
TEST(EventFileAnalyticsTest, HeldEventsWaitUnwrittenThenGoOutInOrderOrAreForgotten) {
    TempFolder folder;
    CapturedLog log;
    const auto file = folder.Path() / EventFileAnalytics::FileName;
    EventFileAnalytics analytics(file);
    analytics.HoldEvents();
    analytics.ProgressionEvent(ProgressionStatus::Start, "Start_Game");
    analytics.DesignEvent("Win_Game:Tutorial");
    EXPECT_EQ(analytics.SentCount(), 0);
    // Neither the constructor nor a held event creates the file.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Sending also ends the holding: the next event is written at once, else the drop below would
    // take it along and the count would be 2.
    analytics.SendHeldEvents();
    analytics.DesignEvent("after the yes");

    analytics.HoldEvents();
    analytics.DesignEvent("before a no");
    analytics.DropHeldEvents();
    analytics.SetEventSubmission(false);
    analytics.DesignEvent("after the no");
    // Start_Game, Win_Game:Tutorial and "after the yes"; the event dropped and the one sent while
    // off do not count.
    EXPECT_EQ(analytics.SentCount(), 3);

    analytics.SetEventSubmission(true);
    analytics.HoldEvents();
    // Twenty events more than fit. The first ones stay and the late ones are lost, so the last
    // line ends in HoldCapacity - 1.
    for (std::size_t i = 0; i < IAnalytics::HoldCapacity + 20; ++i)
        analytics.DesignEvent("wait " + std::to_string(i));
    EXPECT_EQ(analytics.HeldCount(), IAnalytics::HoldCapacity);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the overflow is said once";
    analytics.SendHeldEvents();
    EXPECT_EQ(analytics.SentCount(), 3 + static_cast<int>(IAnalytics::HoldCapacity));

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3 + IAnalytics::HoldCapacity);
    EXPECT_EQ(lines[0], R"({"id":"Start_Game","kind":"progression","status":"Start"})");
    EXPECT_EQ(lines[1], R"({"id":"Win_Game:Tutorial","kind":"design"})");
    EXPECT_EQ(lines[2], R"({"id":"after the yes","kind":"design"})");
    EXPECT_EQ(lines[3], R"({"id":"wait 0","kind":"design"})");
    EXPECT_EQ(lines.back(),
              R"({"id":"wait )" + std::to_string(IAnalytics::HoldCapacity - 1) + R"(","kind":"design"})");
}

TEST(EventFileAnalyticsTest, TextThatIsNotUtf8IsReplacedInTheLine) {
    TempFolder folder;
    const auto file = folder.Path() / EventFileAnalytics::FileName;
    // The byte FF cannot occur in UTF-8; it becomes U+FFFD, the bytes EF BF BD, and the rest of
    // the name is kept.
    EventFileAnalytics(file).DesignEvent("Win_Game:Pl\xffyer");
    EXPECT_EQ(TempFolder::ReadBytes(file), "{\"id\":\"Win_Game:Pl\xEF\xBF\xBDyer\",\"kind\":\"design\"}\n");
}

} // namespace
} // namespace ps::test
