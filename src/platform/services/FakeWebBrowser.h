/*
 * Records each address it is asked to open, in order, and reports success without opening
 * anything.
 */
#pragma once
#include "platform/services/IWebBrowser.h"

#include <vector>

namespace ps {

class FakeWebBrowser final : public IWebBrowser {
  public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace ps
