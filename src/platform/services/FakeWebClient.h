#pragma once
// Test web client: answers from a table of addresses, or leaves requests pending until the test
// completes them; remembers every address asked for.
#include "platform/services/IWebClient.h"

#include <map>
#include <string>
#include <vector>

namespace ps {

class FakeWebClient final : public IWebClient {
  public:
    WebRequestPtr Get(std::string url) override {
        auto request = std::make_shared<WebRequest>(url);
        asked.push_back(url);
        if (auto it = answers.find(url); it != answers.end() && !holdRequests)
            request->Complete(it->second);
        else
            pending.push_back(request);
        return request;
    }

    void Answer(const std::string& url, long status, std::string body) {
        WebResponse r;
        r.status = status;
        r.body = std::move(body);
        if (!r.Succeeded()) r.error = "HTTP/1.1 " + std::to_string(status);
        answers[url] = std::move(r);
    }
    void Unreachable(const std::string& url, std::string error) {
        WebResponse r;
        r.networkError = true;
        r.error = std::move(error);
        answers[url] = std::move(r);
    }
    // Completes the pending requests with the answers set for them by now.
    void ReleasePending() {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& request : waiting) {
            if (auto it = answers.find(request->Url()); it != answers.end())
                request->Complete(it->second);
            else
                pending.push_back(request);
        }
    }

    bool holdRequests = false; // true: every request waits for ReleasePending
    std::map<std::string, WebResponse> answers;
    std::vector<std::string> asked;
    std::vector<WebRequestPtr> pending;
};

} // namespace ps
