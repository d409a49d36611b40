#pragma once
// Opens a web page in the device's browser.
#include <string>

namespace ps {

class IWebBrowser {
  public:
    // How the last page asked for went: a desktop browser is started and only tells a moment
    // later whether it could show anything.
    enum class Outcome { None, Opening, Opened, Failed };

    virtual ~IWebBrowser() = default;
    // False when the page could not be handed to a browser (the reason is logged).
    virtual bool Open(const std::string& url) = 0;
    virtual Outcome LastOutcome() const { return Outcome::None; }
};

} // namespace ps
