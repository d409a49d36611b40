#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace ps {
namespace {

// The page's hooks (web/page.js) are optional: the build also runs on a bare page.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_ASYNC_JS(void, ps_web_wait_frame, (), {
    const page = Module["pairsiegePage"];
    if (page && page.frameEnded) page.frameEnded();
    await new Promise(resolve => {
        const next = () => requestAnimationFrame(() => resolve());
        // A hidden page waits for its return before asking for a frame.
        if (document.hidden) {
            const shown = () => {
                if (document.hidden) return;
                document.removeEventListener("visibilitychange", shown);
                next();
            };
            document.addEventListener("visibilitychange", shown);
        } else {
            next();
        }
    });
    if (page && page.frameStarted) page.frameStarted();
});
// clang-format on

// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(double, ps_web_safe_inset, (int edge), {
    const page = Module["pairsiegePage"];
    return page && page.safeAreaInset ? page.safeAreaInset(edge) : 0;
});
// clang-format on

} // namespace

void WebPage::WaitForNextFrame() {
    ps_web_wait_frame();
}

EdgeInsets WebPage::SafeArea() {
    const double ratio = emscripten_get_device_pixel_ratio();
    auto inset = [ratio](int edge) { return static_cast<float>(ps_web_safe_inset(edge) * ratio); };
    return {inset(0), inset(1), inset(2), inset(3)};
}

} // namespace ps
