#pragma once
// The web client of runs that must not reach the network (headless games, the simulator):
// every request fails at once, as on a phone without a connection.
#include "platform/services/IWebClient.h"

namespace ps {

class OfflineWebClient final : public IWebClient {
  public:
    WebRequestPtr Get(std::string url) override {
        auto request = std::make_shared<WebRequest>(std::move(url));
        WebResponse response;
        response.networkError = true;
        response.error = "offline: this run does not use the network";
        request->Complete(std::move(response));
        return request;
    }
};

} // namespace ps
