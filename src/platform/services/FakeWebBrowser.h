/*
 * Records each address asked for and settles it at once with the outcome set beforehand;
 * LastOutcome stays None until the first Open.
 */
#pragma once
#include "platform/services/IWebBrowser.h"

#include <vector>

namespace ps {

class FakeWebBrowser final : public IWebBrowser {
  public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        last = outcome;
        return outcome != Outcome::Failed;
    }
    Outcome LastOutcome() const override { return last; }
    std::vector<std::string> opened;
    Outcome outcome = Outcome::Opened; // what every page asked for comes to
    Outcome last = Outcome::None;
};

} // namespace ps
