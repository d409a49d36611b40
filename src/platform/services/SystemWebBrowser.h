#pragma once
// The desktop's browser, started with xdg-open. The address goes to it as one argument of its
// own (posix_spawn, no shell), and only http(s) addresses are opened.
#include "platform/services/IWebBrowser.h"

namespace ps {

class SystemWebBrowser final : public IWebBrowser {
  public:
    bool Open(const std::string& url) override;
    // Without a display (headless runs) pages are only written to the log.
    explicit SystemWebBrowser(bool launch = true) : launch(launch) {}
    static bool IsWebAddress(const std::string& url);

  private:
    bool launch;
};

} // namespace ps
