#include "platform/web/PageWebBrowser.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/WebAddress.h"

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
    if (!WebAddress::IsPage(url)) {
        Log::Error("browser: not opening '{}': only http(s) addresses are opened", url);
        return false;
    }
    if (Trace::Enabled()) Trace::Record("open_url", {{"url", url}});
    if (!launch) {
        Log::Info("browser: would open {}", url);
        return true;
    }
    ps_web_open_tab(url.c_str());
    Log::Info("browser: opened {} in a new tab", url);
    return true;
}

} // namespace ps
