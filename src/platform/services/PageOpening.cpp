/*
 * Sorts a page request into refused, only logged or to be launched; starting the browser is left
 * to the caller.
 */
#include "platform/services/PageOpening.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/WebAddress.h"

namespace ps {

PageOpening BeginPageOpening(const std::string& url, bool launch) {
    if (!WebAddress::IsPage(url)) {
        Log::Error("browser: not opening '{}': only http(s) addresses are opened", url);
        return PageOpening::Refused;
    }
    // Recorded before the launch check, so runs that only log leave a trace too.
    if (Trace::Enabled()) Trace::Record("open_url", {{"url", url}});
    if (!launch) {
        Log::Info("browser: would open {}", url);
        return PageOpening::OnlyLogged;
    }
    return PageOpening::Launch;
}

} // namespace ps
