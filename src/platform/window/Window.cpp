#include "platform/window/Window.h"

#include "platform/render/gl/GlApi.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

#include <fmt/format.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace ps {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only. Mesa unloads its driver when the last window goes, and what the driver
// allocated for good then hangs from nothing: the leak check at exit reports it, from code no
// longer mapped, which no suppression can name. Kept loaded to the end of the process, the
// driver's globals still hold it.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> driver;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos ||
                name.find("_mesa.so") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &driver);
    // Not closed on purpose: the handle is what keeps each module.
    for (const std::string& module : driver)
        dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

void SetContextAttributes(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    if (!es) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
#ifdef __EMSCRIPTEN__
    // WebGL resolves the multisampled picture only into a screen of the same format (RGBA8).
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#endif
    // No depth: the renderer draws the 3D picture into a buffer of its own (with its depth) and
    // copies it here, 2 MB less at 540 x 960.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The renderer multisamples the 3D picture in a buffer of its own (see Multisamples()).
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

} // namespace

Window::~Window() {
    Close();
}

void Window::PreferFewSoftwareRenderThreads() {
    setenv("LP_NUM_THREADS", "4", 0); // 0: a value already set is kept
}

bool Window::Open(const WindowSettings& settings, std::string& error) {
    Close();
    // The game handles the mouse and fingers itself: no synthetic mouse from touches or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("cannot start the video system: {}", SDL_GetError());
        return false;
    }
    videoStarted = true;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

#ifdef __EMSCRIPTEN__
    // WebGL 2 is OpenGL ES 3.0; the canvas takes the size the page's CSS gives it.
    const bool openGlEs = true;
#else
    const bool openGlEs = settings.openGlEs;
#endif
    SetContextAttributes(openGlEs);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width, settings.height, flags);
    if (!window) {
        error =
            fmt::format("cannot open a {}x{} window: {}", settings.width, settings.height, SDL_GetError());
    } else if (!(context = SDL_GL_CreateContext(window))) {
        error = fmt::format("no OpenGL {} context: {}", openGlEs ? "ES 3.0" : "3.3 core", SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!window) {
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    es = openGlEs;
#if defined(__SANITIZE_ADDRESS__)
    KeepGraphicsDriverLoaded();
#endif

    const char* missing = nullptr;
    if (!gl::Load(&missing)) {
        error = fmt::format("the OpenGL driver lacks {}", missing ? missing : "an entry point");
        Close();
        return false;
    }

#ifdef __EMSCRIPTEN__
    vsync = true; // every frame waits for the browser's next one (SwapBuffers)
#else
    vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) SDL_GL_SetSwapInterval(0);
#endif

    auto text = [](GLenum name) {
        const GLubyte* s = gl::GetString(name);
        return s ? reinterpret_cast<const char*>(s) : "?";
    };
    const std::string version = text(GL_VERSION); // ES drivers put "OpenGL ES" in front themselves
    const std::string renderer = text(GL_RENDERER);
    description =
        fmt::format("{}{} on {}", version.rfind("OpenGL", 0) == 0 ? "" : "OpenGL ", version, renderer);
    software = renderer.find("llvmpipe") != std::string::npos ||
               renderer.find("softpipe") != std::string::npos ||
               renderer.find("swrast") != std::string::npos ||
               renderer.find("SwiftShader") != std::string::npos; // a browser's software WebGL
    samples = settings.multisamples > 1 && (!software || settings.multisampleInSoftware)
                  ? settings.multisamples
                  : 0;
    SDL_StopTextInput(); // until a text field is focused
    return true;
}

// The context goes before its window, and the window before the video system. Cleared handles make
// a repeated call do nothing. The description, vsync and sample values keep what the last Open
// stored.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted = false;
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

int Window::WindowWidth() const {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return w;
}

int Window::WindowHeight() const {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return h;
}

// A 2560-pixel drawable in a 1280-unit window gives 2; with no window or a zero width the ratio is
// 1.
float Window::PixelRatioX() const {
    const int w = WindowWidth();
    return w > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(w) : 1.0f;
}

float Window::PixelRatioY() const {
    const int h = WindowHeight();
    return h > 0 ? static_cast<float>(DrawableHeight()) / static_cast<float>(h) : 1.0f;
}

// Uses the display's diagonal DPI, or 96 when SDL cannot tell, scaled by the horizontal pixel
// ratio: 96 at a ratio of 2 gives 192.
float Window::Dpi() const {
    float ddpi = 0;
    if (window && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        return ddpi * PixelRatioX();
    return 96.0f * PixelRatioX();
}

unsigned long Window::X11Id() const {
#ifdef __EMSCRIPTEN__
    return 0; // a canvas, not an X11 window
#else
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<unsigned long>(info.info.x11.window);
#endif
}

void Window::SwapBuffers() {
    if (window) SDL_GL_SwapWindow(window);
#ifdef __EMSCRIPTEN__
    WebPage::WaitForNextFrame(); // the browser shows the picture when the frame gives way to it
#endif
}

// Text input is a global SDL state, not tied to this window, and Open leaves it off.
void Window::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace ps
