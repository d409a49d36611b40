#pragma once
// The browser build opens a web page (the privacy policy) in a new tab of the player's browser,
// the game's own page staying where it is. Only http(s) addresses are opened.
#include "platform/services/IWebBrowser.h"

namespace ps {

class PageWebBrowser final : public IWebBrowser {
  public:
    // Without `launch` pages are only written to the log.
    explicit PageWebBrowser(bool launch = true) : launch(launch) {}
    bool Open(const std::string& url) override;

  private:
    bool launch;
};

} // namespace ps
