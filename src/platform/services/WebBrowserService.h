#pragma once
// Current browser of this thread; when none was set, one that only writes the address to the log.
#include "platform/services/DeviceServices.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

struct LoggingWebBrowser final : IWebBrowser {
    bool Open(const std::string& url) override { return DeviceWebBrowser(false).Open(url); }
};

using WebBrowserService = ServiceSlot<IWebBrowser, LoggingWebBrowser>;

} // namespace ps
