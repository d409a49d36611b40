/*
 * Watch starts a timer and hides any earlier note; Update then polls the browser service's last
 * outcome until it fails, settles or outlasts watchSeconds. A negative watchedFor means idle, and
 * Say sets it at once, so one failure is reported once.
 */
#include "app/ui/BrowserNote.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/WebBrowserService.h"
#include "platform/ui/Text.h"

namespace ps {

void BrowserNote::Watch(const std::string& page, bool handedOver) {
    url = page;
    watchedFor = 0;
    if (note) note->GameObject().SetActive(false);
    if (!handedOver) Say();
}

void BrowserNote::Update() {
    if (watchedFor < 0) return;
    // Unscaled, so a slowed or stopped game clock does not stretch the wait.
    watchedFor += Time::UnscaledDeltaTime();
    switch (WebBrowserService::Current().LastOutcome()) {
    case IWebBrowser::Outcome::Failed:
        Say();
        break;
    case IWebBrowser::Outcome::Opening:
        if (watchedFor > watchSeconds) watchedFor = -1;
        break;
    default:
        watchedFor = -1; // shown, or nothing to tell
        break;
    }
}

void BrowserNote::Say() {
    watchedFor = -1;
    Log::Error("browser: no browser could open {}", url);
    if (!note) return;
    note->text = words + " " + url;
    note->GameObject().SetActive(true);
}

} // namespace ps
