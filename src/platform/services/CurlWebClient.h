#pragma once
// The real web client: libcurl (opened with the first request) on one worker thread of its own,
// requests answered in order.
// Only https addresses go out (certificates checked); plain http is accepted for this machine
// only (127.0.0.1, ::1, localhost), which is what the tests' loopback servers speak.
#include "platform/services/IWebClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ps {

class CurlWebClient final : public IWebClient {
  public:
    struct Options {
        long connectTimeoutSeconds = 5;
        long timeoutSeconds = 10;
        std::size_t maxBodyBytes = 1 << 20; // a larger answer is cut off and reported as an error
    };

    CurlWebClient();
    explicit CurlWebClient(Options options);
    // Requests still waiting are completed as cancelled; the one in flight is stopped.
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestPtr Get(std::string url) override;

    // Why an address is refused before any request is made; empty when it may be fetched.
    static std::string RefusalOf(const std::string& url);

  private:
    void Work();
    WebResponse Fetch(const std::string& url) const;

    Options options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<WebRequestPtr> queue;
    std::atomic<bool> stopping{false}; // also read by the transfer in flight
    std::thread worker;                // started with the first request
};

} // namespace ps
