#pragma once
// The desktop's browser, started with xdg-open. The address goes to it as one argument of its
// own (posix_spawn, no shell), and only http(s) addresses are opened. xdg-open's exit status,
// collected in the background, tells whether a browser took the page.
#include "platform/services/IWebBrowser.h"

#include <atomic>
#include <memory>

namespace ps {

class SystemWebBrowser final : public IWebBrowser {
  public:
    bool Open(const std::string& url) override;
    Outcome LastOutcome() const override { return *outcome; }
    // Without a display (headless runs) pages are only written to the log.
    explicit SystemWebBrowser(bool launch = true) : launch(launch) {}
    static bool IsWebAddress(const std::string& url);

  private:
    bool launch;
    // Shared with the thread that waits for xdg-open, which may outlive this browser.
    std::shared_ptr<std::atomic<Outcome>> outcome = std::make_shared<std::atomic<Outcome>>(Outcome::None);
};

} // namespace ps
