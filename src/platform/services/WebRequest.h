#pragma once
// One HTTP GET on its way: made by a web client, completed on the client's own thread (or at
// once), read by the main loop. A routine waits for it with
//     WaitUntil answered{[request] { return request->Done(); }};
//     co_await std::move(answered); // named: g++ 12 mishandles captured temporaries in co_await
#include <atomic>
#include <memory>
#include <string>

namespace ps {

struct WebResponse {
    bool networkError = false; // no answer at all: refused, unreachable, timed out, cancelled
    long status = 0;           // the HTTP status when an answer came
    std::string body;          // the answer's text
    std::string error;         // what went wrong, empty on success

    // An answer came and its status is a success (2xx).
    bool Succeeded() const { return !networkError && status >= 200 && status < 300; }
};

class WebRequest {
  public:
    explicit WebRequest(std::string url) : url(std::move(url)) {}

    const std::string& Url() const { return url; }
    bool Done() const { return done.load(std::memory_order_acquire); }
    // Valid once Done() is true.
    const WebResponse& Response() const { return response; }

    // Called once, by the client that owns the request.
    void Complete(WebResponse r) {
        response = std::move(r);
        done.store(true, std::memory_order_release);
    }

  private:
    std::string url;
    WebResponse response;
    std::atomic<bool> done{false};
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

} // namespace ps
