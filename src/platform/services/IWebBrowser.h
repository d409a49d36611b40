#pragma once
// Opens a web page in the device's browser.
#include <string>

namespace ps {

class IWebBrowser {
  public:
    virtual ~IWebBrowser() = default;
    // False when the page could not be handed to a browser (the reason is logged).
    virtual bool Open(const std::string& url) = 0;
};

} // namespace ps
