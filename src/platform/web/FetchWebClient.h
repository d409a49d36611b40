#pragma once
// The browser build's web client: the browser's own fetch (its certificate checks, proxies and
// timeouts), answered on the main loop between frames, as the page has no threads. The same
// addresses as on the desktop are fetched (WebAddress): https, plain http on this machine only.
#include "platform/services/IWebClient.h"

#include <cstddef>
#include <vector>

struct emscripten_fetch_t;

namespace ps {

class FetchWebClient final : public IWebClient {
  public:
    struct Options {
        unsigned timeoutMilliseconds = 10000;
        std::size_t maxBodyBytes = 1 << 20; // a larger answer is reported as an error
    };

    FetchWebClient();
    explicit FetchWebClient(Options options);
    // Requests in flight are completed as cancelled and stopped.
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    WebRequestPtr Get(std::string url) override;

  private:
    struct InFlight;
    static void Answered(emscripten_fetch_t* fetch);

    Options options;
    std::vector<InFlight*> inFlight;
};

} // namespace ps
