#pragma once
// The services a run of the game on this device gets: the desktop's (log-and-trace haptics,
// libcurl, xdg-open) or, in the browser build, the browser's (vibration, fetch, a new tab).
#ifdef __EMSCRIPTEN__
#include "platform/web/FetchWebClient.h"
#include "platform/web/PageWebBrowser.h"
#include "platform/web/VibrationHaptics.h"
#else
#include "platform/services/CurlWebClient.h"
#include "platform/services/DesktopHaptics.h"
#include "platform/services/SystemWebBrowser.h"
#endif

namespace ps {

#ifdef __EMSCRIPTEN__
using DeviceHaptics = VibrationHaptics;
using DeviceWebClient = FetchWebClient;
using DeviceWebBrowser = PageWebBrowser;
#else
using DeviceHaptics = DesktopHaptics;
using DeviceWebClient = CurlWebClient;
using DeviceWebBrowser = SystemWebBrowser;
#endif

} // namespace ps
