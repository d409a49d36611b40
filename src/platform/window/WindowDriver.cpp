/*
 * Joins an SDL window to the engine and runs the frame loop around it. Attach must succeed before
 * Run does anything: it hands over the screen size, fonts and renderer, and starts listening for
 * text-field focus. In Run a frame goes from SDL events through the translator into the input
 * queue, then the engine's step, then captures, then the swap. Whether to swap depends on flags
 * carried between these steps: exposed from the event pump, panelShown from the previous frame,
 * and the renderer's own word on whether its picture changed.
 */
#include "platform/window/WindowDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderState.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/text/FontService.h"
#include "platform/text/TtfFontMetrics.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

#include <ctime>
#include <fmt/format.h>
#include <limits>
#include <thread>

namespace ps {

WindowDriver::WindowDriver(Engine& engine, Window& window) : engine(engine), window(window) {}

WindowDriver::~WindowDriver() {
    // Zero means no listener was added. The listener holds this driver's address and the engine
    // outlives the driver, so it has to be taken off here.
    if (focusListener)
        if (UISystem* ui = engine.FindSystem<UISystem>()) ui->onFocusChanged.RemoveListener(focusListener);
    // The GL objects go while the window's context still exists; the engine may live on.
    if (renderer) renderer->Shutdown();
}

bool WindowDriver::Attach(std::string& error) {
    if (!window.IsOpen()) {
        error = "the window is not open";
        return false;
    }
    SyncScreenSize();
    engine.GetSystem<RenderState>().dpi = window.Dpi();

    fonts = std::make_shared<FontService>();
    std::string fontError;
    UISystem& ui = engine.GetSystem<UISystem>();
    // A failure here does not stop Attach: the UI keeps the metrics it had, and the renderer below
    // is still given the font service.
    if (fonts->Open(fontError)) {
        ui.SetFontMetrics(std::make_unique<TtfFontMetrics>(fonts));
    } else {
        Log::Warning("text will not be drawn: {}", fontError);
    }
    renderer = &engine.GetSystem<GlRenderer>();
    const auto dialect =
        window.IsOpenGlEs() ? ShaderSource::Dialect::Es300 : ShaderSource::Dialect::Desktop330;
    // A failure leaves attached false, so Run returns an empty result. The renderer pointer is
    // already set by then, and the destructor still shuts it down.
    if (!renderer->Initialize(fonts, error, dialect)) return false;
    renderer->Settings().multisamples = window.Multisamples();
    engine.GetSystem<InputSystem>();
#ifdef __EMSCRIPTEN__
    translator.SetOneFinger(true); // a phone's browser: the game is played with one finger
#endif
    // The check keeps a second Attach from adding a second listener.
    if (!focusListener)
        focusListener = ui.onFocusChanged.AddListener([this](InputField* field) {
            gameFieldFocused = field != nullptr;
            UpdateTextInput();
        });
    Log::Info("window {}x{} (drawable {}x{}), {}, vsync {}, {}", window.WindowWidth(), window.WindowHeight(),
              drawableWidth, drawableHeight, window.Description(), window.VsyncEnabled() ? "on" : "off",
              window.Multisamples() > 1     ? fmt::format("{}x multisampling", window.Multisamples())
              : window.IsSoftwareRenderer() ? std::string("no multisampling on the software renderer")
                                            : std::string("no multisampling"));
    attached = true;
    return true;
}

void WindowDriver::UpdateTextInput() {
    const bool wanted = gameFieldFocused || debugPanel.WantsTextInput();
    // The window is told only of changes, so this can be called every frame as well as from the
    // focus listener.
    if (wanted == textInputOn) return;
    textInputOn = wanted;
    window.SetTextInputActive(wanted);
}

void WindowDriver::SyncScreenSize() {
    const int w = window.DrawableWidth(), h = window.DrawableHeight();
    // Leaving early keeps the last real size, so the render state gets no zero width or height
    // from here.
    if (w <= 0 || h <= 0) return; // minimised
    // Comes before the unchanged check because the window's size in its own units can change while
    // the drawable size does not, and the translator needs both.
    translator.SetSizes(window.WindowWidth(), window.WindowHeight(), w, h);
#ifdef __EMSCRIPTEN__
    // A phone's notch and gesture bar, as the page's CSS knows them (they follow rotation).
    engine.GetSystem<UISystem>().SetSafeArea(WebPage::SafeArea());
#endif
    if (w == drawableWidth && h == drawableHeight) return;
    drawableWidth = w;
    drawableHeight = h;
    RenderState& screen = engine.GetSystem<RenderState>();
    screen.width = w;
    screen.height = h;
}

bool WindowDriver::PumpEvents() {
    events.clear();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The panel has first refusal: an event it takes skips the checks below and does not reach
        // the game.
        if (debugPanel.HandleEvent(e)) continue;
        // A close does not end the loop. The queue is emptied first, and the input that came with
        // it is still passed on before false is returned.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SyncScreenSize();
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            exposed = true; // what was shown may be gone: show it again, whole
            if (renderer) renderer->BackBufferTouched();
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat)
            screenshotKey = true;
        // Also reached by the events handled above: F12 goes to the translator as well as setting
        // its flag.
        translator.Translate(e, events);
    }
    if (!events.empty()) {
        InputSystem& input = engine.GetSystem<InputSystem>();
        for (auto& event : events)
            input.Queue(std::move(event));
    }
    return open;
}

std::string WindowDriver::ScreenshotName(std::chrono::system_clock::time_point when) {
    // The name resolves whole seconds only, so two pictures in one second share it; ScreenshotPath
    // tells them apart. Years count from 1900 and months from 0: tm_year 124 and tm_mon 2 print as
    // 202403.
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return fmt::format("screenshot-{:04}{:02}{:02}-{:02}{:02}{:02}.png", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::filesystem::path WindowDriver::ScreenshotPath(const std::filesystem::path& folder,
                                                   std::chrono::system_clock::time_point when) {
    const std::string name = ScreenshotName(when);
    std::filesystem::path path = folder / name;
    // Drops the four characters of ".png" so that the number goes before the extension.
    const std::string stem = name.substr(0, name.size() - 4);
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / fmt::format("{}-{}.png", stem, n);
    return path;
}

bool WindowDriver::Capture(const std::filesystem::path& path, Result& result) {
    std::string error;
    if (!renderer || !renderer->CaptureToPng(path, &error)) {
        Log::Error("screenshot {} not written: {}", path.string(), error);
        return false;
    }
    Log::Info("screenshot written: {}", path.string());
    result.screenshots.push_back(path);
    return true;
}

WindowDriver::Result WindowDriver::Run(const Options& options, const std::function<bool()>& stop) {
    using Clock = std::chrono::steady_clock;
    Result result;
    if (!attached) return result;
    // A requested screenshot can only shorten the run: frames 100 with a screenshot at 30 ends at
    // 30, while frames 10 ends at 10 and the picture is taken there. A screenshot frame of 0
    // counts as 1.
    std::uint64_t lastFrame = options.frames.value_or(std::numeric_limits<std::uint64_t>::max());
    if (options.screenshot.Requested())
        lastFrame = std::min(lastFrame, std::max<std::uint64_t>(options.screenshot.frames, 1));

    auto previous = Clock::now();
#ifndef __EMSCRIPTEN__
    auto next = previous; // the browser paces the frames itself
#endif
    bool first = true;
    while (result.frames < lastFrame) {
        // A closed window ends the run before the step, so this turn is not counted as a frame.
        if (!PumpEvents()) {
            engine.RequestQuit();
            result.windowClosed = true;
            break;
        }
        SyncScreenSize();
        // At least 1, because 1 / fps is the frame length below.
        const int fps = std::max(engine.GetTime().targetFrameRate, 1);
        const auto now = Clock::now();
        // A fixed length wins over the clock. The first frame has no earlier one to measure from
        // and takes the target length, 1/60 s at 60 fps.
        float delta = options.fixedFrameLength ? *options.fixedFrameLength
                      : first                  ? 1.0f / static_cast<float>(fps)
                                               : std::chrono::duration<float>(now - previous).count();
        previous = now;
        first = false;
        engine.Step(delta);
        ++result.frames;

        if (screenshotKey) {
            screenshotKey = false;
            if (!options.screenshotFolder.empty())
                Capture(ScreenshotPath(options.screenshotFolder, std::chrono::system_clock::now()), result);
        }
        // Taken only when the run gets as far as lastFrame; a quit, stop or time limit before that
        // leaves screenshotWritten false.
        if (options.screenshot.Requested() && result.frames == lastFrame)
            result.screenshotWritten = Capture(options.screenshot.file, result);
        // A picture that did not change is not shown again (the window keeps it), unless the
        // panel is drawn over it or the window lost it.
        const bool panel = debugPanel.IsOpen();
        // panelShown brings one more swap after the panel closes, which wipes it from the screen.
        const bool show = renderer->PictureChanged() || panel || panelShown || exposed;
        if (show) {
            // OpenGL does not promise what the back buffer holds after a swap, so an unchanged
            // picture is put back before the panel is drawn or the buffers are swapped.
            if (!renderer->PictureChanged()) renderer->Present();
            if (panel) {
                debugPanel.Draw();
                renderer->BackBufferTouched();
            }
            window.SwapBuffers();
            renderer->Swapped();
            ++result.framesShown;
        }
        // The focus listener covers only the game's fields; the panel's wish has to be asked for
        // each frame.
        UpdateTextInput();
        panelShown = panel;
        exposed = false;
        if (result.frames == 1 && Trace::Enabled()) {
            // Tools driving the game from outside wait for this instead of polling for the window.
            nlohmann::json shown{
                {"shown", true}, {"width", window.WindowWidth()}, {"height", window.WindowHeight()}};
            if (const unsigned long id = window.X11Id()) shown["x11Window"] = id;
            Trace::Record("window", std::move(shown));
        }

        // A quit is checked first: stop is then not asked, and stopRequested stays false.
        if (engine.QuitRequested()) break;
        if (stop && stop()) {
            result.stopRequested = true;
            break;
        }
        // The small margin catches a clock whose summed steps fall just short: 1.9999995 counts as
        // 2 seconds.
        if (options.seconds && engine.GetTime().unscaledTime + 1e-6 >= *options.seconds) break;
#ifdef __EMSCRIPTEN__
        // The browser paces every frame, shown or not: one that shows nothing still gives way to
        // it (its events, its next animation frame), where a sleep would hold the page up.
        if (!show) WebPage::WaitForNextFrame();
#else
        // With vsync the swap does the waiting, but a frame not shown has no swap, so it must
        // sleep or the loop would spin.
        if ((!window.VsyncEnabled() || !show) && !options.fixedFrameLength) {
            // Sleep to the next frame's start; a late frame resets the schedule instead of
            // hurrying to catch up.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            // The target counts from the schedule, not from now, so one long sleep does not delay
            // all later frames.
            const auto after = Clock::now();
            if (next < after)
                next = after;
            else
                std::this_thread::sleep_until(next);
        }
#endif
    }
    result.gameSeconds = engine.GetTime().time;
    if (renderer && result.frames > 0) {
        const RenderStats& s = renderer->Stats();
        Log::Info("last frame drawn: {} draw calls, {} triangles, {} mesh pieces, {} UI elements, {} glyphs, "
                  "{} pixels in {} areas; {} of {} frames drawn, {} shown",
                  s.drawCalls, s.triangles, s.meshInstances, s.uiElements, s.glyphs, s.pixelsDrawn, s.areas,
                  renderer->FramesDrawn(), result.frames, result.framesShown);
    }
    return result;
}

} // namespace ps
