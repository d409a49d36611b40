#include "platform/web/PageWebBrowser.h"

#include "platform/core/Log.h"
#include "platform/services/PageOpening.h"

#include <emscripten.h>

namespace ps {
namespace {

// noopener: the new tab gets no handle on the game's page (and window.open returns null then,
// opened or not, so there is nothing to check).
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, ps_web_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

} // namespace

bool PageWebBrowser::Open(const std::string& url) {
    switch (BeginPageOpening(url, launch)) {
    case PageOpening::Refused:
        return false;
    case PageOpening::OnlyLogged:
        return true;
    case PageOpening::Launch:
        break;
    }
    ps_web_open_tab(url.c_str());
    Log::Info("browser: opened {} in a new tab", url);
    return true;
}

} // namespace ps
